#include "core/Text.h"

#include <algorithm>

namespace zel {

std::string LTrim(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
    size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trim(std::string_view text) { return LTrim(RTrim(text)); }

std::string TrimField(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::string();
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

std::string UCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

std::string replaceFirst(std::string_view text, std::string_view what, std::string_view with) {
    std::string result(text);
    if (what.empty())
        return result;
    size_t at = result.find(what);
    if (at != std::string::npos)
        result.replace(at, what.size(), with);
    return result;
}

bool isControlCharacter(char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; }

bool holdsControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), isControlCharacter);
}

std::string controlCharactersShown(std::string_view text) {
    std::string shown(text);
    std::replace_if(shown.begin(), shown.end(), isControlCharacter, '?');
    return shown;
}

}  // namespace zel
