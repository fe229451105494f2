#pragma once
// Helpers of the tests that read the program's own sources: the calls of a
// function with their arguments, and the string literals among them.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace zel::test {

struct Call {
    std::string where;  // file:line
    std::vector<std::string> arguments;
};

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The text with comments blanked out (string literals kept), lines kept in place.
inline std::string withoutComments(const std::string& text) {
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

inline bool identifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The calls of `name` in a source, each with its top-level arguments trimmed.
inline std::vector<Call> callsOf(const std::string& name, const std::string& code, const std::string& file) {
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

inline std::optional<std::string> stringLiteral(const std::string& argument) {
    if (argument.size() < 2 || argument.front() != '"' || argument.back() != '"')
        return std::nullopt;
    std::string inside = argument.substr(1, argument.size() - 2);
    if (inside.find_first_of("\"\\") != std::string::npos)
        return std::nullopt;
    return inside;
}

// Calls f(path relative to the root, text) for every source (.cpp, .h) of
// the program under the root: folders build, tests, data and hidden ones are
// left out.
template <class F>
void forEachProgramSource(const std::filesystem::path& root, F&& f) {
    namespace fs = std::filesystem;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory()) {
            if (name == "build" || name == "tests" || name == "data" || name.starts_with("."))
                it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (ext == ".cpp" || ext == ".h")
            f(fs::relative(it->path(), root).string(), readFile(it->path()));
    }
}

}  // namespace zel::test
