#include "core/BinaryFile.h"
#include "core/Files.h"
#include "core/RuntimeError.h"
#include "core/TextFile.h"

#include "core/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <random>
#include <sys/stat.h>

using namespace zel;
using zel::test::errorNumberOf;

namespace {

void writeRaw(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

size_t entriesIn(const std::string& folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                             std::filesystem::directory_iterator()));
}

}  // namespace

TEST(TextFile, WritesCrLfAndUtf8) {
    test::ScratchFolder scratch;
    std::string path = scratch.file("out.txt");
    TextWriter writer(path);
    writer.write("Poutre ");
    writer.writeLine("mixte");
    writer.writeLine();
    writer.writeLine("Résistance à l'effort tranchant");
    writer.commit();
    EXPECT_EQ(readRaw(path), "Poutre mixte\r\n\r\nR\xC3\xA9sistance \xC3\xA0 l'effort tranchant\r\n");
    EXPECT_EQ(entriesIn(scratch.folder()), 1u);  // no temporary file left
}

TEST(TextFile, ReadsCrLfOrLfAndFallsBackToWindows1252) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"empty", "", {}},
        {"crlf", "a\r\nb\r\n", {"a", "b"}},
        {"lf", "a\nb\n", {"a", "b"}},
        {"mixed, last line without end", "a\r\nb\nc", {"a", "b", "c"}},
        {"empty lines kept", "\r\n\r\nx\r\n", {"", "", "x"}},
        {"lone CR stays in the line", "a\rb\n", {"a\rb"}},
        {"UTF-8", "caf\xC3\xA9\r\n", {"caf\xC3\xA9"}},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBFok\r\n", {"ok"}},
        // 0xE9 is e acute and 0x80 the euro sign in Windows-1252.
        {"Windows-1252", "caf\xE9 \x80\r\n", {"caf\xC3\xA9 \xE2\x82\xAC"}},
        {"overlong UTF-8 is not UTF-8", "\xC0\xAF\n", {"\xC3\x80\xC2\xAF"}},
        {"truncated UTF-8 sequence", "ab\xC3", {"ab\xC3\x83"}},
    };
    test::ScratchFolder scratch;
    for (const auto& c : cases) {
        std::string path = scratch.file("in.txt");
        writeRaw(path, c.bytes);
        EXPECT_EQ(readTextLines(path), c.lines) << c.name;
    }
}

TEST(TextFile, EncodesWindows1252OneBytePerCharacter) {
    struct Case {
        const char* name;
        std::string text;
        std::string bytes;
    } cases[] = {
        {"ASCII", "G + Q", "G + Q"},
        {"Latin-1 range: e acute, degree", "\xC3\xA9 n\xC2\xB0", "\xE9 n\xB0"},
        {"0x80-0x9F: euro, OE, Y diaeresis", "\xE2\x82\xAC\xC5\x92\xC5\xB8", "\x80\x8C\x9F"},
        {"undefined byte keeps its C1 value", "\xC2\x81", "\x81"},
        {"C1 code point the page maps elsewhere", "\xC2\x80", "?"},
        {"outside the page: CJK, emoji", "\xE4\xB8\xAD\xF0\x9F\x98\x80", "??"},
        {"bytes that are not UTF-8", "a\xFF\xC3", "a??"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(encodeWindows1252(c.text), c.bytes) << c.name;
}

TEST(TextFile, ReaderRaisesTheOldErrors) {
    test::ScratchFolder scratch;
    EXPECT_EQ(errorNumberOf([&] { TextReader r(scratch.file("missing.txt")); }),
              ErrorNumber::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { TextReader r(scratch.folder()); }), ErrorNumber::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { TextReader r(""); }), ErrorNumber::FileNotFound);

    TextReader reader(std::vector<std::string>{"one", "two"});
    EXPECT_EQ(reader.readLine(), "one");
    EXPECT_EQ(reader.readLine(), "two");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(errorNumberOf([&] { reader.readLine(); }), ErrorNumber::InputPastEndOfFile);
}

TEST(TextFile, GarbageReadsAsLinesWithoutFault) {
    std::mt19937 random(12345);
    std::string bytes;
    for (int i = 0; i < 100000; ++i)
        bytes += static_cast<char>(random() & 0xFF);
    test::ScratchFolder scratch;
    writeRaw(scratch.file("garbage"), bytes);
    std::vector<std::string> lines = readTextLines(scratch.file("garbage"));
    EXPECT_GT(lines.size(), 100u);  // about one LF in 256 bytes
    for (const auto& line : lines)
        EXPECT_TRUE(isValidUtf8(line));
}

TEST(TextFile, AFailedSaveLeavesTheOldFile) {
    test::ScratchFolder scratch;
    std::string path = scratch.file("project.ZEL");
    writeRaw(path, "old contents\r\n");
    ::chmod(path.c_str(), 0640);

    writeTextLines(path, {"new contents"});
    EXPECT_EQ(readRaw(path), "new contents\r\n");
    struct stat info {};
    ::stat(path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);  // the replaced file keeps its permissions

    {
        TextWriter abandoned(path);
        abandoned.writeLine("never saved");
    }
    EXPECT_EQ(readRaw(path), "new contents\r\n");

    // A folder in the way of the rename: the save fails, no temporary file stays.
    std::filesystem::create_directory(scratch.file("busy"));
    writeRaw(scratch.file("busy/inside"), "x");
    EXPECT_EQ(errorNumberOf([&] { writeTextLines(scratch.file("busy"), {"x"}); }),
              ErrorNumber::PathFileAccessError);
    EXPECT_EQ(errorNumberOf([&] { writeTextLines(scratch.file("no/such/folder.txt"), {"x"}); }),
              ErrorNumber::PathFileAccessError);
    EXPECT_EQ(entriesIn(scratch.folder()), 2u);
    EXPECT_EQ(readRaw(scratch.file("busy/inside")), "x");
}

TEST(TextFile, AReadOnlyFileIsNeverReplaced) {
    // Writing into a read-only file failed on the old platform ("Path/File
    // access error"); a rename over it must not bypass that protection, even
    // for a user whose rights would allow it.
    test::ScratchFolder scratch;
    std::string path = scratch.file("signed.ZEL");
    writeRaw(path, "signed design\r\n");
    ::chmod(path.c_str(), 0444);
    EXPECT_EQ(errorNumberOf([&] { writeTextLines(path, {"changed"}); }),
              ErrorNumber::PathFileAccessError);
    EXPECT_EQ(errorNumberOf([&] { appendToBinaryFile(path, {1, 2}); }),
              ErrorNumber::PathFileAccessError);
    EXPECT_EQ(readRaw(path), "signed design\r\n");
    EXPECT_EQ(entriesIn(scratch.folder()), 1u);  // no temporary file left
    ::chmod(path.c_str(), 0644);
}

TEST(BinaryFile, LittleEndianLayoutOfEachType) {
    BinaryWriter w;
    w.writeInteger(-2);                // FE FF
    w.writeLong(0x01020304);           // 04 03 02 01
    w.writeSingle(1.0f);               // IEEE 754: 3F800000
    w.writeDouble(-2.0);               // IEEE 754: C000000000000000
    w.writeString("AB", 4);            // padded with blanks
    w.writeString("ABCDEF", 3);        // cut to its length
    w.writeString("x", 2, '\0');
    const std::vector<uint8_t> expected = {
        0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x80, 0x3F,
        0, 0, 0, 0, 0, 0, 0x00, 0xC0, 'A', 'B', ' ', ' ', 'A', 'B', 'C', 'x', 0};
    EXPECT_EQ(w.bytes(), expected);

    BinaryReader r(w.bytes());
    EXPECT_EQ(r.readInteger(), -2);
    EXPECT_EQ(r.readLong(), 0x01020304);
    EXPECT_EQ(r.readSingle(), 1.0f);
    EXPECT_EQ(r.readDouble(), -2.0);
    EXPECT_EQ(r.readString(4), "AB  ");
    EXPECT_EQ(r.position(), 23);
    r.seek(3);
    EXPECT_EQ(r.readByte(), 0x04);
    EXPECT_FALSE(r.atEnd());
}

TEST(BinaryFile, PositionsCountFromOneAndGapsFillWithZeros) {
    BinaryWriter w;
    w.seek(5);
    w.writeInteger(7);
    w.seek(1);
    w.writeByte(9);
    EXPECT_EQ(w.bytes(), (std::vector<uint8_t>{9, 0, 0, 0, 7, 0}));
    EXPECT_EQ(errorNumberOf([&] { w.seek(0); }), ErrorNumber::InvalidCall);
}

TEST(BinaryFile, ReadingPastTheEndRaisesAndNeverCrashes) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::function<void(BinaryReader&)> read;
    } cases[] = {
        {"empty file, Integer", {}, [](BinaryReader& r) { r.readInteger(); }},
        {"one byte, Integer", {1}, [](BinaryReader& r) { r.readInteger(); }},
        {"three bytes, Long", {1, 2, 3}, [](BinaryReader& r) { r.readLong(); }},
        {"seven bytes, Double", {1, 2, 3, 4, 5, 6, 7}, [](BinaryReader& r) { r.readDouble(); }},
        {"string longer than the rest", {'a', 'b'}, [](BinaryReader& r) { r.readString(3); }},
        {"position beyond the end", {1, 2}, [](BinaryReader& r) { r.seek(10); r.readByte(); }},
        {"huge length", {1}, [](BinaryReader& r) { r.readBytes(SIZE_MAX); }},
    };
    for (auto& c : cases) {
        BinaryReader r(c.bytes);
        EXPECT_EQ(errorNumberOf([&] { c.read(r); }), ErrorNumber::InputPastEndOfFile) << c.name;
    }
}

TEST(BinaryFile, SaveAndAppend) {
    test::ScratchFolder scratch;
    std::string path = scratch.file("resultat.rst");
    EXPECT_EQ(errorNumberOf([&] { BinaryReader::fromFile(path); }), ErrorNumber::FileNotFound);
    appendToBinaryFile(path, {1, 2});
    appendToBinaryFile(path, {3});
    BinaryReader r = BinaryReader::fromFile(path);
    EXPECT_EQ(r.size(), 3);
    EXPECT_EQ(r.readBytes(3), (std::vector<uint8_t>{1, 2, 3}));

    BinaryWriter w(readAllBytes(path));
    w.seek(2);
    w.writeByte(9);
    w.save(path);
    EXPECT_EQ(readAllBytes(path), (std::vector<uint8_t>{1, 9, 3}));
}

TEST(Files, ExistenceTestsAndDeletion) {
    test::ScratchFolder scratch;
    writeRaw(scratch.file("a.ZEL"), "x");
    std::filesystem::create_directory(scratch.file("folder"));
    std::filesystem::create_directory(scratch.file("readonly"));
    ::chmod(scratch.file("readonly").c_str(), 0555);

    struct Case { std::string path; bool file, path_; } cases[] = {
        {"", false, false},
        {scratch.file("missing"), false, false},
        {scratch.file("a.ZEL"), true, true},
        {scratch.file("folder"), false, true},     // a folder alone is no file
        {scratch.file("readonly"), true, true},    // a folder with a further attribute is
        {scratch.file("a.ZEL/inside"), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FichierExiste(c.path), c.file) << '"' << c.path << '"';
        EXPECT_EQ(CheminExiste(c.path), c.path_) << '"' << c.path << '"';
    }

    EXPECT_NO_THROW(SupprimerFichier(scratch.file("missing")));
    EXPECT_NO_THROW(SupprimerFichier(scratch.file("folder")));
    EXPECT_TRUE(CheminExiste(scratch.file("folder")));
    SupprimerFichier(scratch.file("a.ZEL"));
    EXPECT_FALSE(CheminExiste(scratch.file("a.ZEL")));
    // The old platform's deletion refuses a folder: the error reaches the caller.
    EXPECT_EQ(errorNumberOf([&] { SupprimerFichier(scratch.file("readonly")); }),
              ErrorNumber::PathFileAccessError);
    ::chmod(scratch.file("readonly").c_str(), 0755);
}
