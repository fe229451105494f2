#pragma once
// Small text helpers with the old platform's rules: Trim removes blanks
// (character 32) only, UCase upper-cases the ASCII letters of a copy.

#include <string>
#include <string_view>

namespace zel {

std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);
std::string Trim(std::string_view text);
std::string UCase(std::string_view text);
// text with the first occurrence of `what` replaced by `with` (unchanged when absent or empty).
std::string replaceFirst(std::string_view text, std::string_view what, std::string_view with);

}  // namespace zel
