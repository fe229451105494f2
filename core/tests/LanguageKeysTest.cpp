// Every key the program asks Message for, and every section it reads, must be
// in each of the four language files. The keys and sections are found in the
// sources themselves, so a new caller needs no registration:
//   Message(kind, buttons, "KEY", ...)      the key, when written as a literal;
//   LireSectionMSG("#MARKER", 12, ...)      the marker and its number of lines.
// A key or a section that the code builds at run time is declared in a
// comment of the same source file, which this test reads as well:
//   // message keys: KEY1 KEY2
//   // message section: #MARKER 12

#include "core/Messages.h"
#include "core/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct Call {
    std::string where;  // file:line
    std::vector<std::string> arguments;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The text with comments blanked out (string literals kept), lines kept in place.
std::string withoutComments(const std::string& text) {
    std::string out = text;
    enum { Code, String, Char, Line, Block } state = Code;
    for (size_t i = 0; i < out.size(); ++i) {
        char c = out[i], next = i + 1 < out.size() ? out[i + 1] : '\0';
        switch (state) {
        case Code:
            if (c == '"') state = String;
            else if (c == '\'') state = Char;
            else if (c == '/' && next == '/') state = Line, out[i] = ' ';
            else if (c == '/' && next == '*') state = Block, out[i] = ' ';
            break;
        case String:
        case Char:
            if (c == '\\') ++i;
            else if (c == (state == String ? '"' : '\'')) state = Code;
            break;
        case Line:
            if (c == '\n') state = Code;
            else out[i] = ' ';
            break;
        case Block:
            if (c == '*' && next == '/') out[i] = out[i + 1] = ' ', ++i, state = Code;
            else if (c != '\n') out[i] = ' ';
            break;
        }
    }
    return out;
}

bool identifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The calls of `name` in a source, each with its top-level arguments trimmed.
std::vector<Call> callsOf(const std::string& name, const std::string& code, const std::string& file) {
    std::vector<Call> calls;
    for (size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
        if (at > 0 && identifierChar(code[at - 1]))
            continue;
        size_t p = at + name.size();
        while (p < code.size() && std::isspace(static_cast<unsigned char>(code[p])))
            ++p;
        if (p >= code.size() || code[p] != '(')
            continue;
        Call call;
        call.where = file + ":" + std::to_string(1 + std::count(code.begin(), code.begin() + static_cast<long>(at), '\n'));
        std::string argument;
        int depth = 0;
        for (++p; p < code.size(); ++p) {
            char c = code[p];
            if (c == '"' || c == '\'') {
                size_t q = p + 1;
                while (q < code.size() && code[q] != c)
                    q += code[q] == '\\' ? 2 : 1;
                argument += code.substr(p, q - p + 1);
                p = q;
                continue;
            }
            if (c == '(' || c == '[' || c == '{') ++depth;
            if ((c == ')' || c == ']' || c == '}') && depth-- == 0) break;
            if (c == ',' && depth == 0) {
                call.arguments.push_back(argument);
                argument.clear();
                continue;
            }
            argument += c;
        }
        call.arguments.push_back(argument);
        for (auto& a : call.arguments) {
            a.erase(0, a.find_first_not_of(" \t\r\n"));
            a.erase(a.find_last_not_of(" \t\r\n") + 1);
        }
        calls.push_back(call);
    }
    return calls;
}

std::optional<std::string> stringLiteral(const std::string& argument) {
    if (argument.size() < 2 || argument.front() != '"' || argument.back() != '"')
        return std::nullopt;
    std::string inside = argument.substr(1, argument.size() - 2);
    if (inside.find_first_of("\"\\") != std::string::npos)
        return std::nullopt;
    return inside;
}

// The rest of each line that follows a declaration comment such as "// message keys:".
std::vector<std::string> declarations(const std::string& text, const std::string& tag) {
    std::vector<std::string> found;
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1)) {
        size_t slashes = text.rfind("//", at);
        size_t lineStart = text.rfind('\n', at);
        if (slashes == std::string::npos || (lineStart != std::string::npos && slashes < lineStart))
            continue;
        size_t end = text.find('\n', at);
        found.push_back(text.substr(at + tag.size(), end == std::string::npos ? std::string::npos : end - at - tag.size()));
    }
    return found;
}

struct Wanted {
    std::map<std::string, std::string> keys;                     // key -> first place asking
    std::map<std::string, std::pair<int, std::string>> sections;  // marker -> lines, place
    std::vector<std::string> unreadable;                         // calls the test cannot check
};

void wantSection(Wanted& wanted, const std::string& marker, int lines, const std::string& where) {
    auto& entry = wanted.sections[marker];
    if (lines > entry.first)
        entry = {lines, where};
}

Wanted wantedBySources() {
    Wanted wanted;
    const fs::path root = ZEL_SOURCE_DIR;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory()) {
            if (name == "build" || name == "tests" || name == "data" || name.starts_with("."))
                it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (ext != ".cpp" && ext != ".h")
            continue;
        const std::string file = fs::relative(it->path(), root).string();
        const std::string text = readFile(it->path());
        for (const std::string& list : declarations(text, "message keys:")) {
            std::istringstream keys(list);
            for (std::string key; keys >> key;)
                wanted.keys.emplace(key, file);
        }
        for (const std::string& declared : declarations(text, "message section:")) {
            std::istringstream words(declared);
            std::string marker;
            int lines = 0;
            if (words >> marker >> lines)
                wantSection(wanted, marker, lines, file);
        }

        const std::string code = withoutComments(text);
        for (const Call& call : callsOf("Message", code, file)) {
            if (call.arguments.size() < 3)
                continue;
            if (auto key = stringLiteral(call.arguments[2]))
                wanted.keys.emplace(*key, call.where);
        }
        for (const Call& call : callsOf("LireSectionMSG", code, file)) {
            auto marker = call.arguments.empty() ? std::nullopt : stringLiteral(call.arguments[0]);
            bool countLiteral = call.arguments.size() >= 2 && !call.arguments[1].empty() &&
                                std::all_of(call.arguments[1].begin(), call.arguments[1].end(), ::isdigit);
            if (marker && countLiteral)
                wantSection(wanted, *marker, std::stoi(call.arguments[1]), call.where);
            else if (text.find("message section:") == std::string::npos &&
                     call.arguments.size() >= 2 && call.arguments[0].find("std::string") == std::string::npos)
                wanted.unreadable.push_back(call.where);
        }
    }
    return wanted;
}

const char* const Languages[] = {"F", "UK", "D", "E"};

std::string languageFile(const std::string& code) {
    return std::string(ZEL_TEST_SHARE_DIR) + "ZEL_" + code + ".MSG";
}

}  // namespace

TEST(LanguageFiles, TheScanFindsTheReadersOfThisFolder) {
    // The scan itself must see the page-frame reader, or it sees nothing.
    Wanted wanted = wantedBySources();
    ASSERT_TRUE(wanted.sections.count("#PAGENOTE"));
    EXPECT_EQ(wanted.sections["#PAGENOTE"].first, 13);
    EXPECT_TRUE(wanted.unreadable.empty())
        << "LireSectionMSG call with a marker or count that is not a literal, at "
        << wanted.unreadable.front() << ": write a literal or a \"// message section:\" comment";
}

TEST(LanguageFiles, EveryKeyAskedForIsInEveryLanguage) {
    Wanted wanted = wantedBySources();
    for (const char* code : Languages) {
        std::vector<std::string> lines = zel::readTextLines(languageFile(code));
        for (const auto& [key, where] : wanted.keys)
            EXPECT_FALSE(zel::textOfKey(lines, key).empty())
                << "ZEL_" << code << ".MSG has no text for " << key << " (asked at " << where << ")";
    }
}

TEST(LanguageFiles, EverySectionHasTheLinesItsReaderReads) {
    Wanted wanted = wantedBySources();
    for (const char* code : Languages) {
        std::vector<std::string> lines = zel::readTextLines(languageFile(code));
        for (const auto& [marker, need] : wanted.sections) {
            auto start = std::find_if(lines.begin(), lines.end(),
                                      [&](const std::string& l) { return l.starts_with(marker); });
            if (start == lines.end()) {
                ADD_FAILURE() << "ZEL_" << code << ".MSG has no section " << marker
                              << " (read at " << need.second << ")";
                continue;
            }
            // The lines read must not run into the next section.
            int available = 0;
            for (auto l = start + 1; l != lines.end() && available < need.first; ++l, ++available)
                if (l->size() > 1 && (*l)[0] == '#' && std::isupper(static_cast<unsigned char>((*l)[1])))
                    break;
            EXPECT_GE(available, need.first)
                << "section " << marker << " of ZEL_" << code << ".MSG has " << available
                << " lines; its reader at " << need.second << " reads " << need.first;
        }
    }
}

TEST(LanguageFiles, AreUtf8WithCrLfLineEnds) {
    for (const char* code : Languages) {
        std::string bytes = readFile(languageFile(code));
        ASSERT_FALSE(bytes.empty()) << code;
        EXPECT_TRUE(zel::isValidUtf8(bytes)) << code;
        EXPECT_TRUE(bytes.ends_with("\r\n")) << code;
        for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
            ASSERT_TRUE(at > 0 && bytes[at - 1] == '\r') << "LF without CR in ZEL_" << code << ".MSG";
    }
}

TEST(LanguageFiles, TheScanReadsKeysAcrossLinesButNotInComments) {
    std::string code = withoutComments(
        "int a = zel::Message(\"?\",\n    MessageStyle::YesNo | f(1, 2), \"CONFIRMERQUITTER\",\n"
        "    Format(x, \"0,00\"));  // Message(\"!\", 0, \"COMMENTED\")\n"
        "/* Message(\"!\", 0, \"BLOCK\") */ showMessage(\"i\", 0, \"OTHER\");\n");
    std::vector<Call> calls = callsOf("Message", code, "f.cpp");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].where, "f.cpp:1");
    ASSERT_EQ(calls[0].arguments.size(), 4u);
    EXPECT_EQ(stringLiteral(calls[0].arguments[2]), "CONFIRMERQUITTER");
    EXPECT_EQ(calls[0].arguments[3], "Format(x, \"0,00\")");
}
