#include "data/generator/SourceTable.h"

#include "core/Text.h"
#include "core/TextFile.h"

#include <charconv>
#include <cmath>

namespace zel::catalogues {

std::vector<std::string> splitTrimmed(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(Trim(text.substr(start, end == std::string::npos ? end : end - start)));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

SourceTable SourceTable::read(const std::string& path) {
    std::vector<std::string> lines;
    try {
        lines = readTextLines(path);
    } catch (const std::exception& e) {
        throw SourceError(path + ": " + e.what());
    }
    return parse(path, lines);
}

SourceTable SourceTable::parse(const std::string& path, const std::vector<std::string>& lines) {
    SourceTable table;
    table.path_ = path;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string text = Trim(lines[i]);
        if (text.empty() || text[0] == '#')
            continue;
        SourceLine line;
        line.number = static_cast<int>(i + 1);
        const size_t colon = text.find(':');
        const size_t bar = text.find('|');
        if (colon != std::string::npos && (bar == std::string::npos || colon < bar)) {
            line.key = Trim(text.substr(0, colon));
            line.value = Trim(text.substr(colon + 1));
            if (line.key.empty() || line.key.find(' ') != std::string::npos)
                table.fail(line, "a key is one word before \":\"");
            line.fields = splitTrimmed(line.value, '|');
        } else {
            line.fields = splitTrimmed(text, '|');
        }
        table.lines_.push_back(std::move(line));
    }
    if (table.sources().empty())
        throw SourceError(path + ": the table does not say its source (\"source:\" lines)");
    return table;
}

std::vector<std::string> SourceTable::sources() const {
    std::vector<std::string> found;
    for (const SourceLine& line : lines_)
        if (line.key == "source")
            found.push_back(line.value);
    return found;
}

std::string SourceTable::single(const std::string& key) const {
    const SourceLine* found = nullptr;
    for (const SourceLine& line : lines_) {
        if (line.key != key)
            continue;
        if (found)
            fail(line, "\"" + key + ":\" given twice");
        found = &line;
    }
    if (!found)
        throw SourceError(path_ + ": no \"" + key + ":\" line");
    return found->value;
}

void SourceTable::fail(const SourceLine& line, const std::string& what) const {
    throw SourceError(path_ + ":" + std::to_string(line.number) + ": " + what);
}

double SourceTable::number(const SourceLine& line, const std::string& text) const {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
        fail(line, "\"" + text + "\" is not a number");
    return value;
}

const std::vector<std::string>& SourceTable::fields(const SourceLine& line, size_t count) const {
    if (line.fields.size() != count)
        fail(line, "expected " + std::to_string(count) + " fields, found " +
                       std::to_string(line.fields.size()));
    return line.fields;
}

}  // namespace zel::catalogues
