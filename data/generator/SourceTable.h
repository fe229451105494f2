#pragma once
// The readable source tables of data/catalogues/, from which the catalogues
// the program reads are generated. A table is text: blank lines and lines
// beginning with "#" are comments; a line "key: value" sets something (the
// key is a word before the first ":", and no "|" comes before it); any other
// line is a row of fields separated by "|". Every field is trimmed. A table
// opens with its "source:" lines, the standards its values come from.

#include <stdexcept>
#include <string>
#include <vector>

namespace zel::catalogues {

struct SourceLine {
    int number = 0;    // line number in the file, from 1
    std::string key;   // "" for a row
    std::string value; // a directive's text after the ":", trimmed
    std::vector<std::string> fields;  // the value (or the row) split at "|"
};

// A fault in a source table: "path:line: what".
class SourceError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SourceTable {
public:
    // Reads and splits the file; raises SourceError on a missing file.
    static SourceTable read(const std::string& path);
    static SourceTable parse(const std::string& path, const std::vector<std::string>& lines);

    const std::string& path() const { return path_; }
    const std::vector<SourceLine>& lines() const { return lines_; }
    // The "source:" lines in order; a table without one is refused.
    std::vector<std::string> sources() const;
    // The value of the one line with that key; refused when absent or repeated.
    std::string single(const std::string& key) const;

    [[noreturn]] void fail(const SourceLine& line, const std::string& what) const;
    // A field read as a plain decimal number ("." as decimal mark).
    double number(const SourceLine& line, const std::string& text) const;
    // A row's fields, refused unless there are exactly `count`.
    const std::vector<std::string>& fields(const SourceLine& line, size_t count) const;

private:
    std::string path_;
    std::vector<SourceLine> lines_;
};

// The text split at the separator, every part trimmed of blanks.
std::vector<std::string> splitTrimmed(const std::string& text, char separator);

}  // namespace zel::catalogues
