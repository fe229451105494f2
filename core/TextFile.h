#pragma once
// Text files of lines. Lines are written ending in CR LF and read ending in
// CR LF, LF or a lone CR (older editors). Text is written in UTF-8 and handed
// back in UTF-8; it is read line by line: a line that is valid UTF-8 is
// UTF-8, any other line is Windows-1252 (files of the Windows program), so
// one stray byte never converts the rest of a file. A UTF-8 byte-order mark
// at the start of a file is dropped.
//
// A text file the program reads (project, settings, language, note) is at
// most MaxTextFileBytes long: a real project is tens of kB, and a larger file
// is refused before it is read, with its name and size.

#include "core/Files.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

// Upper bound of a text file read by the program, with a wide margin.
constexpr uint64_t MaxTextFileBytes = 16u * 1024u * 1024u;

bool isValidUtf8(std::string_view bytes);
// The encoding of a file of two or four bytes a character, which no line of
// bytes can be read from (every other byte of a Latin text is a NUL): by its
// byte-order mark, or without one by the NULs beside each of its first two
// characters ("UTF-16 LE", "UTF-32 BE"...). nullptr for a file of bytes.
const char* wideEncoding(std::string_view bytes);
// The bytes of one line as UTF-8 text: unchanged when valid UTF-8, else read
// as Windows-1252.
std::string decodeText(std::string_view bytes);
// Windows-1252 bytes as UTF-8 text, whatever they look like (a binary file
// whose texts are stored in that code page).
std::string decodeWindows1252(std::string_view bytes);
// UTF-8 text as Windows-1252 bytes, one byte per character; a character the
// code page lacks, or a byte that is not valid UTF-8, becomes "?".
std::string encodeWindows1252(std::string_view text);

// The first `count` characters of UTF-8 text (all of it when shorter): a
// fixed-width field is cut between characters, never inside one.
std::string leftCharacters(std::string_view text, size_t count);
// The text cut to `width` characters and filled with blanks up to `width`.
std::string fixedWidthText(std::string_view text, size_t width);

// Where the lines of a text end.
enum class LineEnds {
    Any,        // CR LF, LF and a lone CR each end a line
    OfTheText,  // LF in a text that holds one, the CRs just before it part of
                // the line end (CR CR LF of a text converted twice); CR in a
                // text without LF. A lone CR inside a line is a character of it.
};

// Calls `line` with the bytes of each line of a text, without its line end;
// UTF-8 byte-order marks at the start are dropped, a last line without line
// end is a line and a final line end makes no extra empty line.
void forEachLine(std::string_view bytes, LineEnds ends,
                 const std::function<void(std::string_view)>& line);

// The lines of a text, held in one buffer with the end offset of each line,
// so that a file of many short lines costs little more than its bytes.
class TextLines {
public:
    TextLines() = default;
    // The lines of a file's bytes, split at CR LF, LF or a lone CR and decoded
    // line by line; a last line without line end is a line, and a final line
    // end makes no extra empty line.
    static TextLines fromBytes(std::string_view bytes);
    static TextLines fromLines(const std::vector<std::string>& lines);

    size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](size_t i) const;
    std::vector<std::string> toVector() const;

    void append(std::string_view line);

private:
    std::string text_;            // the lines end to end, without line ends
    std::vector<uint32_t> ends_;  // offset in text_ of the end of each line
};

// Splits text into lines as TextLines::fromBytes does.
std::vector<std::string> splitLines(std::string_view text);

// The lines of a text file. Raises "File not found" when there is no file at
// the path, and an error naming the file with the system's reason when it
// exists but cannot be read, or with its size when it is larger than
// MaxTextFileBytes.
TextLines readTextFile(const std::string& path);
// The same lines as separate strings, for small files.
std::vector<std::string> readTextLines(const std::string& path);

// Reads a text file line by line, as the old platform's line input did.
class TextReader {
public:
    // Reads the whole file at once; raises as readTextFile.
    explicit TextReader(const std::string& path);
    // A reader over lines already in memory.
    explicit TextReader(TextLines lines);
    explicit TextReader(const std::vector<std::string>& lines);

    bool atEnd() const { return next_ >= lines_.size(); }
    // The next line; raises "Input past end of file" after the last one.
    std::string readLine();
    // Number of lines read so far.
    size_t linesRead() const { return next_; }

private:
    TextLines lines_;
    size_t next_ = 0;
};

// What a commit of a TextWriter saves.
enum class Saving {
    Whole,      // the file again, with everything written so far
    InRecords,  // the first commit the file with what was written so far,
                // each later one what was written since, appended as one
                // record (RecordFile of core/Files.h): a file that grows
                // record by record costs the bytes of its records once
};

// Writes a text file: lines are gathered in memory and commit() replaces the
// file as one step (see core/Files.h), so the old file survives any failure.
// A writer destroyed without commit() leaves the file untouched. `atLink`
// says what a symbolic link at the path gets (core/Files.h). Saving in
// records, the first commit replaces the file and each later one appends a
// record flushed to disk, the file holding whole records only; a writer
// destroyed leaves out only what was written since its last commit.
class TextWriter {
public:
    explicit TextWriter(std::string path, AtLink atLink = AtLink::WriteTarget,
                        Saving saving = Saving::Whole);

    // Text without line end: the next write continues the same line.
    void write(std::string_view text);
    // Text followed by CR LF.
    void writeLine(std::string_view text = {});
    // Replaces the file, or appends the record; raises "Path/File access
    // error" with the file and the system's reason on failure, the text kept
    // for the next commit.
    void commit();

    // The text not saved yet: all of it when saving whole.
    const std::string& contents() const { return contents_; }

private:
    std::string path_;
    AtLink atLink_;
    Saving saving_;
    std::string contents_;
    std::unique_ptr<RecordFile> records_;  // saving in records, after the first commit
};

// Replaces a file with these lines, each ended by CR LF.
void writeTextLines(const std::string& path, const std::vector<std::string>& lines);
void writeTextLines(const std::string& path, const TextLines& lines, size_t first = 0);

}  // namespace zel
