#include "core/TextFile.h"

#include "core/Files.h"
#include "core/RuntimeError.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <functional>

namespace zel {

namespace {

// Windows-1252 code points of the bytes 0x80 to 0x9F; the five bytes the code
// page leaves undefined keep their C1 control value, as Windows maps them.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The code point of the UTF-8 sequence that starts at bytes[i] and its
// length in bytes; length 0 when no valid sequence starts there (overlong
// forms, surrogates and code points beyond U+10FFFF are not valid).
struct CodePoint {
    char32_t value = 0;
    size_t length = 0;
};

CodePoint codePointAt(std::string_view bytes, size_t i) {
    auto b = static_cast<uint8_t>(bytes[i]);
    size_t length;
    char32_t c;
    if (b < 0x80)
        return {b, 1};
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        c = b & 0x07;
    } else {
        return {};
    }
    if (i + length > bytes.size())
        return {};
    for (size_t k = 1; k < length; ++k) {
        auto t = static_cast<uint8_t>(bytes[i + k]);
        if ((t & 0xC0) != 0x80)
            return {};
        c = (c << 6) | (t & 0x3F);
    }
    if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
        (c >= 0xD800 && c <= 0xDFFF))
        return {};
    return {c, length};
}

// The Windows-1252 byte of a code point, or "?" when the code page lacks it.
char windows1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (size_t k = 0; k < 32; ++k)
        if (Cp1252High[k] == c)
            return static_cast<char>(0x80 + k);
    return '?';
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const CodePoint c = codePointAt(bytes, i);
        if (c.length == 0)
            return false;
        i += c.length;
    }
    return true;
}

std::string encodeWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const CodePoint c = codePointAt(text, i);
        out += c.length == 0 ? '?' : windows1252Byte(c.value);
        i += c.length == 0 ? 1 : c.length;
    }
    return out;
}

std::string decodeText(std::string_view bytes) {
    if (isValidUtf8(bytes))
        return std::string(bytes);
    return decodeWindows1252(bytes);
}

std::string decodeWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        auto b = static_cast<uint8_t>(ch);
        appendUtf8(out, b >= 0x80 && b <= 0x9F ? Cp1252High[b - 0x80] : char32_t{b});
    }
    return out;
}

std::string leftCharacters(std::string_view text, size_t count) {
    size_t end = 0;
    for (size_t characters = 0; end < text.size() && characters < count; ++characters) {
        ++end;
        // Continuation bytes belong to the character they follow.
        while (end < text.size() && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    return std::string(text.substr(0, end));
}

std::string fixedWidthText(std::string_view text, size_t width) {
    std::string cut = leftCharacters(text, width);
    size_t characters = 0;
    for (char c : cut)
        characters += (static_cast<uint8_t>(c) & 0xC0) != 0x80;
    cut.append(width - characters, ' ');
    return cut;
}

std::string_view TextLines::operator[](size_t i) const {
    assert(i < ends_.size());
    const size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(text_).substr(begin, ends_[i] - begin);
}

std::vector<std::string> TextLines::toVector() const {
    std::vector<std::string> lines;
    lines.reserve(size());
    for (size_t i = 0; i < size(); ++i)
        lines.emplace_back((*this)[i]);
    return lines;
}

void TextLines::append(std::string_view line) {
    if (isValidUtf8(line))
        text_ += line;
    else
        text_ += decodeWindows1252(line);
    if (text_.size() > UINT32_MAX)
        raiseError(ErrorNumber::Overflow);
    ends_.push_back(static_cast<uint32_t>(text_.size()));
}

const char* wideEncoding(std::string_view o) {
    using namespace std::string_view_literals;
    if (o.starts_with("\xFF\xFE\0\0"sv))
        return "UTF-32 LE";
    if (o.starts_with("\0\0\xFE\xFF"sv))
        return "UTF-32 BE";
    if (o.starts_with("\xFF\xFE"sv))
        return "UTF-16 LE";
    if (o.starts_with("\xFE\xFF"sv))
        return "UTF-16 BE";
    // Without a mark, the NULs of the first two characters of a Latin text:
    // one beside each in 2-byte units, three in 4-byte ones. No file of
    // bytes holds a NUL there, and the two patterns never meet (the third
    // byte of a UTF-16 text is its second character).
    const auto startsLike = [o](std::string_view pattern) {  // 'x' a byte not NUL, '0' a NUL
        if (o.size() < pattern.size())
            return false;
        for (size_t i = 0; i < pattern.size(); ++i)
            if ((o[i] == 0) != (pattern[i] == '0'))
                return false;
        return true;
    };
    if (startsLike("x0x0"))
        return "UTF-16 LE";
    if (startsLike("0x0x"))
        return "UTF-16 BE";
    if (startsLike("x000x000"))
        return "UTF-32 LE";
    if (startsLike("000x000x"))
        return "UTF-32 BE";
    return nullptr;
}

void forEachLine(std::string_view bytes, LineEnds ends,
                 const std::function<void(std::string_view)>& line) {
    // A file saved twice by an editor that adds a byte-order mark can start
    // with two; none of them is text, and the writer writes none, so a read
    // after a write gives the same lines.
    while (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    if (ends == LineEnds::OfTheText && bytes.find('\n') != std::string_view::npos) {
        for (size_t start = 0; start < bytes.size();) {
            size_t end = bytes.find('\n', start);
            const size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
            end = std::min(end, bytes.size());
            while (end > start && bytes[end - 1] == '\r')
                --end;
            line(bytes.substr(start, end - start));
            start = next;
        }
        return;
    }
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        line(bytes.substr(start, i - start));
        // CR LF is one line end; a CR or an LF alone is one too.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        line(bytes.substr(start));
}

TextLines TextLines::fromBytes(std::string_view bytes) {
    TextLines lines;
    lines.text_.reserve(bytes.size());
    forEachLine(bytes, LineEnds::Any, [&](std::string_view line) { lines.append(line); });
    return lines;
}

TextLines TextLines::fromLines(const std::vector<std::string>& lines) {
    TextLines text;
    for (const std::string& line : lines)
        text.append(line);
    return text;
}

std::vector<std::string> splitLines(std::string_view text) {
    return TextLines::fromBytes(text).toVector();
}

TextLines readTextFile(const std::string& path) {
    std::vector<uint8_t> bytes = readAllBytes(path, MaxTextFileBytes);
    return TextLines::fromBytes(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<std::string> readTextLines(const std::string& path) {
    return readTextFile(path).toVector();
}

TextReader::TextReader(const std::string& path) : lines_(readTextFile(path)) {}

TextReader::TextReader(TextLines lines) : lines_(std::move(lines)) {}

TextReader::TextReader(const std::vector<std::string>& lines)
    : lines_(TextLines::fromLines(lines)) {}

std::string TextReader::readLine() {
    if (atEnd())
        raiseError(ErrorNumber::InputPastEndOfFile);
    return std::string(lines_[next_++]);
}

TextWriter::TextWriter(std::string path, AtLink atLink, Saving saving)
    : path_(std::move(path)), atLink_(atLink), saving_(saving) {}

void TextWriter::write(std::string_view text) { contents_ += text; }

void TextWriter::writeLine(std::string_view text) {
    contents_ += text;
    contents_ += "\r\n";
}

void TextWriter::commit() {
    if (saving_ == Saving::Whole) {
        writeAllBytes(path_, contents_, atLink_);
        return;
    }
    if (records_)
        records_->append(contents_);
    else
        records_ = std::make_unique<RecordFile>(path_, contents_, atLink_);
    contents_.clear();
}

void writeTextLines(const std::string& path, const std::vector<std::string>& lines) {
    TextWriter writer(path);
    for (const auto& line : lines)
        writer.writeLine(line);
    writer.commit();
}

void writeTextLines(const std::string& path, const TextLines& lines, size_t first) {
    TextWriter writer(path);
    for (size_t i = first; i < lines.size(); ++i)
        writer.writeLine(lines[i]);
    writer.commit();
}

}  // namespace zel
