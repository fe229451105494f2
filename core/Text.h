#pragma once
// Small text helpers with the old platform's rules: Trim removes blanks
// (character 32) only, UCase upper-cases the ASCII letters of a copy.

#include <cstddef>
#include <string>
#include <string_view>

namespace zel {

std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);
std::string Trim(std::string_view text);
// A text field read from a file (a grade, a class, a catalogue name, a file
// or folder name) without the blanks, tabs and no-break spaces (U+00A0) at
// either end: editors, spreadsheets and word processors leave any of them,
// and none is part of a name ("S355" and a no-break space is S355). Inner
// ones stay: a path or a product name may hold them. The one rule wherever
// such a field is compared, stored or used as a name, and a number field
// read from a file is trimmed alike (a number followed by a no-break space is
// that number).
std::string TrimField(std::string_view text);
// The length in bytes of the blank of a field that begins text at `at` (a
// blank or a tab: 1, a no-break space: 2), 0 for any other character: where
// blanks separate the fields of a line, a no-break space separates them too.
size_t fieldBlankAt(std::string_view text, size_t at);
// A compared text as a message shows it: trimmed as compared, and '' when
// that leaves nothing, so that an empty grade or class is seen as empty and
// never leaves the message's "$" in place.
std::string FieldShown(std::string_view text);
std::string UCase(std::string_view text);
// text with the first occurrence of `what` replaced by `with` (unchanged when absent or empty).
std::string replaceFirst(std::string_view text, std::string_view what, std::string_view with);

// A control character: one below the blank other than the tab (a NUL, a line
// feed, an escape...). No line of a file the program writes holds one: a NUL
// ends the text a message box or a C string shows, a line end splits a line.
bool isControlCharacter(char c);
bool holdsControlCharacter(std::string_view text);
// The text with each control character shown as "?", for a message.
std::string controlCharactersShown(std::string_view text);

}  // namespace zel
