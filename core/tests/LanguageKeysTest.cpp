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
#include "core/Text.h"
#include "core/TextFile.h"
#include "core/TextWrap.h"
#include "core/tests/SourceScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace {

using namespace zel::test;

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
    forEachProgramSource(ZEL_SOURCE_DIR, [&](const std::string& file, const std::string& text) {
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
    });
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

TEST(LanguageFiles, NoFileHoldsAKeyTwice) {
    // Message takes the first line of a key: a second line of the same key
    // is text nobody sees, and a translator editing it changes nothing.
    const auto cleDe = [](const std::string& line) -> std::optional<std::string> {
        const size_t colon = line.find(':');
        if (colon == std::string::npos || colon == 0)
            return std::nullopt;
        const std::string key = zel::Trim(line.substr(0, colon));
        const bool keyShaped = !key.empty() && std::isupper(static_cast<unsigned char>(key[0])) &&
                               std::all_of(key.begin(), key.end(), [](unsigned char c) {
                                   return std::isupper(c) || std::isdigit(c) || c == '_';
                               });
        return keyShaped ? std::optional(key) : std::nullopt;
    };
    for (const char* code : Languages) {
        std::map<std::string, size_t> firstLine;
        const std::vector<std::string> lines = zel::readTextLines(languageFile(code));
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::optional<std::string> key = cleDe(lines[i]);
            if (!key)
                continue;
            const auto [at, isNew] = firstLine.emplace(*key, i + 1);
            EXPECT_TRUE(isNew) << "ZEL_" << code << ".MSG holds " << *key << " at lines "
                               << at->second << " and " << i + 1;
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

TEST(LanguageFiles, AnInsertIsNeverPartedFromItsUnit) {
    // "$ cm" lets a wrapped note line end with "55.0" and the next begin with
    // "cm": the blank between an insert and its unit is a non-breaking one.
    const char* units[] = {"cm", "mm", "m", "\u00b0C", "min", "kN", "N/mm2"};
    for (const char* code : Languages) {
        const std::vector<std::string> lines = zel::readTextLines(languageFile(code));
        for (size_t i = 0; i < lines.size(); ++i)
            for (const char* unit : units) {
                const std::string parted = std::string("$ ") + unit;
                for (size_t at = lines[i].find(parted); at != std::string::npos;
                     at = lines[i].find(parted, at + 1)) {
                    const size_t after = at + parted.size();
                    const bool word = after < lines[i].size() &&
                                      std::isalpha(static_cast<unsigned char>(lines[i][after]));
                    EXPECT_TRUE(word) << "ZEL_" << code << ".MSG line " << i + 1 << ": " << lines[i];
                }
            }
    }
    // The wrap of the note keeps the two together.
    for (const std::string& line : zel::wrapText("width of the thermal model (55.0\u00a0cm): the", 32))
        EXPECT_FALSE(line.starts_with("cm")) << line;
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
