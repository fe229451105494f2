#pragma once
// Small text helpers with the old platform's rules: Trim removes blanks
// (character 32) only, UCase upper-cases the ASCII letters of a copy.

#include <string>
#include <string_view>

namespace zel {

std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);
std::string Trim(std::string_view text);
// A field read from a file (a grade, a class, a name, a number) without the
// blanks, tabs and no-break spaces (U+00A0) at either end, as fieldBlankAt
// (core/Tokenizer.h) knows them: editors, spreadsheets and word processors
// leave any of them, and none is part of a name or a number. Inner ones
// stay: a path or a product name may hold them. The one rule wherever such
// a field is compared, stored, read as a number or used as a name.
std::string TrimField(std::string_view text);
// A compared text as a message shows it: trimmed as compared, and '' when
// that leaves nothing, so that an empty grade or class is seen as empty and
// never leaves the message's "$" in place.
std::string FieldShown(std::string_view text);
std::string UCase(std::string_view text);
// text with the first occurrence of `what` replaced by `with` (unchanged when absent or empty).
std::string replaceFirst(std::string_view text, std::string_view what, std::string_view with);

// A control character: one below the blank other than the tab (a NUL, a line
// feed, an escape...), and DEL (0x7F), which ASCII counts among them. No line
// of a file the program writes holds one but DEL, which a text pasted into a
// dialog may hold: a NUL ends the text a message box or a C string shows, a
// line end splits a line.
bool isControlCharacter(char c);
bool holdsControlCharacter(std::string_view text);
// The text with each control character shown as "?", for a message.
std::string controlCharactersShown(std::string_view text);

}  // namespace zel
