#pragma once
// Text files of lines. Lines are written ending in CR LF and read ending in
// CR LF or LF. Text is written in UTF-8; it is read as UTF-8, or as
// Windows-1252 when the bytes are not valid UTF-8 (files of the Windows
// program), and always handed back in UTF-8. A UTF-8 byte-order mark at the
// start of a file is dropped.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

bool isValidUtf8(std::string_view bytes);
// The bytes as UTF-8 text: unchanged when valid UTF-8, else read as Windows-1252.
std::string decodeText(std::string_view bytes);
// UTF-8 text as Windows-1252 bytes, one byte per character; a character the
// code page lacks, or a byte that is not valid UTF-8, becomes "?".
std::string encodeWindows1252(std::string_view text);
// Splits text at LF, dropping the CR before it; a last line without line end
// is a line, and a final line end makes no extra empty line.
std::vector<std::string> splitLines(std::string_view text);

// The lines of a text file; raises "File not found" when it cannot be read.
std::vector<std::string> readTextLines(const std::string& path);

// Reads a text file line by line, as the old platform's line input did.
class TextReader {
public:
    // Reads the whole file at once; raises "File not found".
    explicit TextReader(const std::string& path);
    // A reader over lines already in memory.
    explicit TextReader(std::vector<std::string> lines);

    bool atEnd() const { return next_ >= lines_.size(); }
    // The next line; raises "Input past end of file" after the last one.
    std::string readLine();
    // Number of lines read so far.
    size_t linesRead() const { return next_; }

private:
    std::vector<std::string> lines_;
    size_t next_ = 0;
};

// Writes a text file: lines are gathered in memory and commit() replaces the
// file as one step (see core/Files.h), so the old file survives any failure.
// A writer destroyed without commit() leaves the file untouched.
class TextWriter {
public:
    explicit TextWriter(std::string path);

    // Text without line end: the next write continues the same line.
    void write(std::string_view text);
    // Text followed by CR LF.
    void writeLine(std::string_view text = {});
    // Replaces the file; raises "Path/File access error" on failure.
    void commit();

    const std::string& contents() const { return contents_; }

private:
    std::string path_;
    std::string contents_;
};

// Replaces a file with these lines, each ended by CR LF.
void writeTextLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace zel
