/*
 * Text helpers for fields and messages: space-only trims, a field trim that also knows tabs and
 * no-break spaces, ASCII upper-casing, one replacement, and a screen for control characters.
 * TrimField walks inward from both ends with blankAt, which looks forward with fieldBlankAt or,
 * from the end, looks back one or two bytes for a blank that ends exactly there.
 */
#include "core/Text.h"

#include "core/Tokenizer.h"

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

namespace {

// The length of the blank (fieldBlankAt) that text begins with at `at`, 0
// when none; `fromEnd` looks at the blank that ends text[0, at).
size_t blankAt(std::string_view text, size_t at, bool fromEnd) {
    if (!fromEnd)
        return fieldBlankAt(text, at);
    // A blank of n bytes ends at `at` only when fieldBlankAt, started n bytes back, measures
    // exactly n. One and two bytes are tried, and n <= at keeps the start inside the text.
    for (size_t n = 1; n <= 2 && n <= at; ++n)
        if (fieldBlankAt(text, at - n) == n)
            return n;
    return 0;
}

}  // namespace

std::string TrimField(std::string_view text) {
    size_t first = 0, end = text.size();
    for (size_t n; (n = blankAt(text, first, false)) > 0;)
        first += n;
    // end > first stops the backward walk at the leading trim, so an all-blank field gives an
    // empty string.
    for (size_t n; end > first && (n = blankAt(text, end, true)) > 0;)
        end -= n;
    return std::string(text.substr(first, end - first));
}

std::string FieldShown(std::string_view text) {
    const std::string field = TrimField(text);
    return field.empty() ? "''" : field;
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
    // An empty `what` would match at position 0 and put `with` in front, so the copy is returned
    // unchanged.
    if (what.empty())
        return result;
    size_t at = result.find(what);
    if (at != std::string::npos)
        result.replace(at, what.size(), with);
    return result;
}

bool isControlCharacter(char c) {
    // As unsigned, bytes of 0x80 and above, such as the UTF-8 byte 0xC2 (194), never count as
    // control characters.
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && c != '\t') || u == 0x7F;
}

bool holdsControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), isControlCharacter);
}

std::string controlCharactersShown(std::string_view text) {
    std::string shown(text);
    std::replace_if(shown.begin(), shown.end(), isControlCharacter, '?');
    return shown;
}

}  // namespace zel
