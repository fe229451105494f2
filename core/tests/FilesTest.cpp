#include "core/BinaryFile.h"
#include "core/Files.h"
#include "core/RuntimeError.h"
#include "core/TextFile.h"

#include "core/tests/ProcessWrites.h"
#include "core/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The bytes of a text and the lines read from them.
struct LinesCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

TEST(TextFile, ReadsCrLfOrLfAndFallsBackToWindows1252) {
    const LinesCase cases[] = {
        {"empty", "", {}},
        {"crlf", "a\r\nb\r\n", {"a", "b"}},
        {"lf", "a\nb\n", {"a", "b"}},
        {"mixed, last line without end", "a\r\nb\nc", {"a", "b", "c"}},
        {"empty lines kept", "\r\n\r\nx\r\n", {"", "", "x"}},
        // Older editors end lines with a CR alone: it ends a line as CR LF and LF do.
        {"lone CR ends a line", "a\rb\n", {"a", "b"}},
        {"CR only", "a\rb\r\rc", {"a", "b", "", "c"}},
        {"CR, then CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"UTF-8", "caf\xC3\xA9\r\n", {"caf\xC3\xA9"}},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBFok\r\n", {"ok"}},
        {"doubled byte-order mark", "\xEF\xBB\xBF\xEF\xBB\xBF" "12\r\n", {"12"}},
        // 0xE9 is e acute and 0x80 the euro sign in Windows-1252.
        {"Windows-1252", "caf\xE9 \x80\r\n", {"caf\xC3\xA9 \xE2\x82\xAC"}},
        {"overlong UTF-8 is not UTF-8", "\xC0\xAF\n", {"\xC3\x80\xC2\xAF"}},
        {"truncated UTF-8 sequence", "ab\xC3", {"ab\xC3\x83"}},
        // Each line on its own: one Windows-1252 line leaves the UTF-8 lines as they are.
        {"one Windows-1252 line among UTF-8 lines", "caf\xC3\xA9\r\nth\xE9\r\n\xC3\xA0 l'\xC3\xA9tage\r\n",
         {"caf\xC3\xA9", "th\xC3\xA9", "\xC3\xA0 l'\xC3\xA9tage"}},
        {"byte-order mark only at the start", "a\r\n\xEF\xBB\xBF" "b\r\n", {"a", "\xEF\xBB\xBF" "b"}},
        // A line end inside a UTF-8 sequence cuts it: each half is Windows-1252.
        {"UTF-8 sequence cut by a line end", "\xC3\r\n\xA9", {"\xC3\x83", "\xC2\xA9"}},
        {"lone CR at the very end", "a\r", {"a"}},
        {"ASCII line after a Windows-1252 one", "\xE9\nx\n", {"\xC3\xA9", "x"}},
    };
    test::ScratchFolder scratch;
    for (const auto& c : cases) {
        std::string path = scratch.file("in.txt");
        writeRaw(path, c.bytes);
        EXPECT_EQ(readTextLines(path), c.lines) << c.name;
    }
}

// Lines ended as the file ends them: in a file of LF or CR LF line ends a
// lone CR is a character of its line (a title "Title<CR>with CR" is one
// line), and CRs just before an LF belong to the line end (CR CR LF of a
// text converted twice); a file without LF ends its lines with CR. The
// bytes of each line come back as they stand.
TEST(TextFile, LinesEndedAsTheFileEndsThem) {
    const LinesCase cases[] = {
        {"empty", "", {}},
        {"lone CR inside a CR LF line", "Title\rwith CR\r\n1\r\n", {"Title\rwith CR", "1"}},
        {"lone CR inside an LF line", "a\rb\nc\n", {"a\rb", "c"}},
        {"CR at the start of a line", "\ra\r\n", {"\ra"}},
        {"CR CR LF", "a\r\r\nb\r\r\n", {"a", "b"}},
        {"CR only", "a\rb\r\rc", {"a", "b", "", "c"}},
        {"last line without end", "a\r\nb", {"a", "b"}},
        {"CRs at the very end", "a\nb\r\r", {"a", "b"}},
        {"empty lines kept", "\r\n\n\r\nx", {"", "", "", "x"}},
        {"byte-order marks dropped", "\xEF\xBB\xBF\xEF\xBB\xBF" "a\r\n\xE9\r\n", {"a", "\xE9"}},
    };
    auto lignes = [](std::string_view bytes, LineEnds ends) {
        std::vector<std::string> lines;
        forEachLine(bytes, ends, [&](std::string_view l) { lines.emplace_back(l); });
        return lines;
    };
    for (const auto& c : cases)
        EXPECT_EQ(lignes(c.bytes, LineEnds::OfTheText), c.lines) << c.name;
    // Every line end of the text files of the program stays one.
    EXPECT_EQ(lignes("a\rb\r\r\nc", LineEnds::Any),
              (std::vector<std::string>{"a", "b", "", "c"}));
}

// A file of two or four bytes a character is named by its encoding, with or
// without its byte-order mark: without one, by the NULs beside each of its
// first two characters. A file of bytes (UTF-8, Windows-1252) holds no NUL
// and is never taken for one. Once UTF-32 without its mark was read as bytes.
TEST(TextFile, AFileOfWideCharactersIsNamedByItsEncoding) {
    const auto wide = [](int width, bool bigEndian, bool mark) {
        return test::wideText("Orvelle", width, bigEndian, mark);
    };
    const struct {
        std::string bytes;
        const char* encoding;  // nullptr: a file of bytes
    } cases[] = {
        {wide(2, false, true), "UTF-16 LE"},  {wide(2, true, true), "UTF-16 BE"},
        {wide(2, false, false), "UTF-16 LE"}, {wide(2, true, false), "UTF-16 BE"},
        {wide(4, false, true), "UTF-32 LE"},  {wide(4, true, true), "UTF-32 BE"},
        {wide(4, false, false), "UTF-32 LE"}, {wide(4, true, false), "UTF-32 BE"},
        {"Orvelle - v3.65\r\n", nullptr},
        {"\xEF\xBB\xBFOrvelle", nullptr},               // UTF-8 with its mark
        {"\xC3\xA0 l'\xC3\xA9tage\xC2\xA0", nullptr},    // UTF-8 letters and a no-break space
        {"\xE0 l'\xE9tage\xA0\x80", nullptr},             // Windows-1252
        {"", nullptr},
        {"O", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        const char* found = wideEncoding(c.bytes);
        EXPECT_EQ(std::string(found ? found : "bytes"), std::string(c.encoding ? c.encoding : "bytes"));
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

// A fixed-width field is cut between characters: a cut inside a UTF-8
// character would save a byte that is no text, and the next reading would
// take its whole line for Windows-1252.
TEST(TextFile, FixedWidthFieldsAreCutBetweenCharacters) {
    struct Case {
        const char* text;
        size_t width;
        const char* left;   // leftCharacters
        const char* field;  // fixedWidthText
    } cases[] = {
        {"2011.01", 7, "2011.01", "2011.01"},
        {"2011.0123", 7, "2011.01", "2011.01"},
        {"v1", 7, "v1", "v1     "},
        {"", 1, "", " "},
        {"\xC3\xA9t\xC3\xA9", 1, "\xC3\xA9", "\xC3\xA9"},            // "été": its first character
        {"2011.\xC3\xA9\xC3\xA9x", 7, "2011.\xC3\xA9\xC3\xA9", "2011.\xC3\xA9\xC3\xA9"},
        {"\xE2\x82\xAC", 2, "\xE2\x82\xAC", "\xE2\x82\xAC "},           // the euro sign takes 3 bytes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(leftCharacters(c.text, c.width), c.left) << c.text;
        EXPECT_EQ(fixedWidthText(c.text, c.width), c.field) << c.text;
        EXPECT_TRUE(isValidUtf8(fixedWidthText(c.text, c.width))) << c.text;
    }
}

// A file larger than the bound is refused before anything is read, naming
// the file and its size. The files are sparse: nothing is written to disk.
TEST(TextFile, AFileLargerThanTheBoundIsRefusedUnread) {
    test::ScratchFolder scratch;
    struct rusage before {};
    ::getrusage(RUSAGE_SELF, &before);
    for (uint64_t size : {MaxTextFileBytes + 1, uint64_t{100} * 1024 * 1024}) {
        const std::string path = scratch.file("big.ZEL");
        writeRaw(path, "");
        std::filesystem::resize_file(path, size);
        try {
            readTextFile(path);
            ADD_FAILURE() << "a file of " << size << " bytes was read";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::PathFileAccessError);
            const std::string text = e.what();
            EXPECT_NE(text.find(path), std::string::npos) << text;
            EXPECT_NE(text.find(std::to_string(size) + " bytes"), std::string::npos) << text;
        }
    }
    // Little memory: the 100 MB were never loaded.
    struct rusage after {};
    ::getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 32 * 1024);  // kB
}

// Lines are held in one buffer: a bound-sized file of empty lines is read in
// a fraction of the memory one string per line took.
TEST(TextFile, ManyEmptyLinesCostLittleMemory) {
    test::ScratchFolder scratch;
    writeRaw(scratch.file("empty-lines.txt"), std::string(4 * 1024 * 1024, '\n'));
    struct rusage before {};
    ::getrusage(RUSAGE_SELF, &before);
    TextLines lines = readTextFile(scratch.file("empty-lines.txt"));
    struct rusage after {};
    ::getrusage(RUSAGE_SELF, &after);
    ASSERT_EQ(lines.size(), 4u * 1024 * 1024);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[lines.size() - 1], "");
    // A string per line took at least 32 bytes a line, 128 MB here.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 80 * 1024);  // kB
}

// A file that is there but cannot be read says which and why.
TEST(TextFile, AnUnreadableFileIsNamedWithTheReason) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser";
    test::ScratchFolder scratch;
    const std::string path = scratch.file("WQT365.INI");
    writeRaw(path, "x\r\n");
    ::chmod(path.c_str(), 0);
    try {
        readTextFile(path);
        ADD_FAILURE() << "an unreadable file was read";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(std::string(e.what()), "Path/File access error: " + path + ": Permission denied");
    }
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

// A save that fails says which file and why.
TEST(TextFile, AFailedSaveNamesTheFileAndTheReason) {
    test::ScratchFolder scratch;
    const std::string readOnly = scratch.file("signed.ZEL");
    writeRaw(readOnly, "x");
    ::chmod(readOnly.c_str(), 0444);
    struct Case {
        std::string path, text;
    } cases[] = {
        {readOnly, "Path/File access error: " + readOnly + ": the file is read-only"},
        {scratch.file("no/such/folder.ZEL"),
         "Path/File access error: " + scratch.file("no/such/folder.ZEL") +
             ": no file can be made in its folder " + scratch.file("no/such") +
             ": No such file or directory"},
    };
    for (const auto& c : cases) {
        try {
            writeTextLines(c.path, {"x"});
            ADD_FAILURE() << c.path << " was written";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::PathFileAccessError);
            EXPECT_EQ(std::string(e.what()), c.text);
        }
    }
    ::chmod(readOnly.c_str(), 0644);
}

// Saving through a symbolic link keeps the link: the file it names is
// replaced, in its own folder, and holds the new data.
TEST(TextFile, ASaveThroughASymbolicLinkReplacesTheFileItNames) {
    test::ScratchFolder scratch;
    namespace fs = std::filesystem;
    fs::create_directories(scratch.file("store"));
    fs::create_directories(scratch.file("desk"));
    const std::string target = scratch.file("store/beam.ZEL");
    writeRaw(target, "old\r\n");
    ::chmod(target.c_str(), 0640);
    struct Case {
        const char* what;
        std::string link;
        std::string pointsTo;  // as written in the link
    } cases[] = {
        {"absolute link", scratch.file("desk/beam.ZEL"), target},
        {"relative link", scratch.file("desk/relative.ZEL"), "../store/beam.ZEL"},
        {"link to a link", scratch.file("desk/twice.ZEL"), "beam.ZEL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_symlink(c.pointsTo, c.link);
        writeTextLines(c.link, {c.what});
        EXPECT_TRUE(fs::is_symlink(c.link));
        EXPECT_EQ(fs::read_symlink(c.link).string(), c.pointsTo);
        EXPECT_EQ(readRaw(target), std::string(c.what) + "\r\n");
        EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
    EXPECT_EQ(entriesIn(scratch.file("store")), 1u);  // no temporary file left
    EXPECT_EQ(entriesIn(scratch.file("desk")), 3u);

    // A link that names no file yet: the file is created where it points.
    fs::create_symlink("new.ZEL", scratch.file("desk/dangling.ZEL"));
    writeTextLines(scratch.file("desk/dangling.ZEL"), {"first save"});
    EXPECT_TRUE(fs::is_symlink(scratch.file("desk/dangling.ZEL")));
    EXPECT_EQ(readRaw(scratch.file("desk/new.ZEL")), "first save\r\n");
}

// An output the program makes of its own accord replaces a link at its path
// with a plain file, whatever the link names: the file linked to (a read-only
// one, a folder, the run's own input, nothing at all) stays as it was.
TEST(TextFile, AnOutputInPlaceOfALinkLeavesWhatItNames) {
    test::ScratchFolder scratch;
    namespace fs = std::filesystem;
    fs::create_directories(scratch.file("other"));
    fs::create_directories(scratch.file("out"));
    const std::string victim = scratch.file("other/victim.txt");
    writeRaw(victim, "precious");
    const std::string readOnly = scratch.file("other/signed.txt");
    writeRaw(readOnly, "signed");
    ::chmod(readOnly.c_str(), 0444);
    const std::string input = scratch.file("out/VDX_IN.TXT");
    writeRaw(input, "input");
    struct Case {
        const char* what;
        std::string pointsTo;
    } cases[] = {
        {"absolute link", victim},
        {"relative link", "../other/victim.txt"},
        {"link to the input beside it", "VDX_IN.TXT"},
        {"link to a read-only file", readOnly},
        {"link to a folder", scratch.file("other")},
        {"dangling link", "missing.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string output = scratch.file("out/VDX_OUT.TXT");
        fs::remove(output);
        fs::create_symlink(c.pointsTo, output);
        TextWriter writer(output, AtLink::ReplaceLink);
        writer.writeLine(c.what);
        writer.commit();
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(output)));
        EXPECT_EQ(readRaw(output), std::string(c.what) + "\r\n");
        EXPECT_EQ(readRaw(victim), "precious");
        EXPECT_EQ(readRaw(readOnly), "signed");
        EXPECT_EQ(readRaw(input), "input");
        EXPECT_FALSE(fs::exists(scratch.file("out/missing.txt")));
    }
    EXPECT_EQ(entriesIn(scratch.file("other")), 2u);
    EXPECT_EQ(entriesIn(scratch.file("out")), 2u);  // no temporary file left
    // The diagram copy beside a project does the same without waiting for the disk.
    const std::string diagrams = scratch.file("out/beam.RST");
    fs::create_symlink(victim, diagrams);
    writeScratchBytes(diagrams, {'R', 'S', 'T'}, AtLink::ReplaceLink);
    EXPECT_EQ(readRaw(diagrams), "RST");
    EXPECT_EQ(readRaw(victim), "precious");
    // A plain file in place keeps its own rules: a read-only one is kept.
    ::chmod(diagrams.c_str(), 0444);
    EXPECT_EQ(errorNumberOf([&] {
                  writeAllBytes(diagrams, std::string("again"), AtLink::ReplaceLink);
              }),
              ErrorNumber::PathFileAccessError);
    EXPECT_EQ(readRaw(diagrams), "RST");
    ::chmod(diagrams.c_str(), 0644);
    ::chmod(readOnly.c_str(), 0644);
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

TEST(BinaryFile, AScratchFileIsReplacedWholeAndAReadOnlyOneKept) {
    test::ScratchFolder scratch;
    std::string path = scratch.file("resultat.rst");
    BinaryWriter w;
    w.writeInteger(7);
    w.saveScratch(path);
    w.writeInteger(8);
    w.saveScratch(path);
    EXPECT_EQ(readAllBytes(path), (std::vector<uint8_t>{7, 0, 8, 0}));
    ::chmod(path.c_str(), 0444);
    EXPECT_EQ(errorNumberOf([&] { BinaryWriter().saveScratch(path); }),
              ErrorNumber::PathFileAccessError);
    EXPECT_EQ(readAllBytes(path).size(), 4u);
    EXPECT_EQ(entriesIn(scratch.folder()), 1u);  // no temporary file left
    ::chmod(path.c_str(), 0644);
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

TEST(SafeSave, ANameOfTheLongestLengthIsSavedAndAFailureNamesTheFile) {
    // A file name may have 255 bytes; the passing file's name must not add to it.
    test::ScratchFolder scratch;
    for (size_t length : {251u, 252u, 255u}) {
        const std::string name = std::string(length - 4, 'p') + ".ZEL";
        const std::string path = scratch.file(name);
        writeAllBytes(path, std::string("first"));
        writeAllBytes(path, std::string("second"));
        EXPECT_EQ(readRaw(path), "second") << length;
        EXPECT_EQ(entriesIn(scratch.folder()), 1u) << length;  // no passing file left
        std::filesystem::remove(path);
    }
    const std::string missing = scratch.file("missing/beam.ZEL");
    try {
        writeAllBytes(missing, std::string("x"));
        FAIL() << "saved into a missing folder";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::PathFileAccessError);
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(scratch.file("missing")), std::string::npos) << e.what();
    }
}

namespace {

// A folder in memory where the system has one: there a flush to disk costs
// nothing, and the bytes written are the same.
std::filesystem::path quickFolder() {
    return ::access("/dev/shm", W_OK) == 0 ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
}

// Record k of a file of 30-line records, as long as any other: a title and
// 29 rows of one number.
std::string recordText(int k) {
    char title[16];
    std::snprintf(title, sizeof title, "Record %05d", k);
    std::string text = std::string(title) + "\r\n";
    for (int row = 1; row < 30; ++row)
        text += "       0.125\r\n";
    return text;
}

void writeRecord(TextWriter& writer, int k) {
    const std::vector<std::string> lines = splitLines(recordText(k));
    for (const std::string& line : lines)
        writer.writeLine(line);
    writer.commit();
}

}  // namespace

// A file saved in records (the batch output) costs the bytes of its records
// once each, in one write call each, however many there are: 1,000 records
// write per record what 100 do. Saved whole after every record, it once
// wrote k records again for record k.
TEST(RecordFile, EachRecordIsWrittenOnceInOneCallWhateverTheirNumber) {
    const auto start = test::writesOf();
    if (!start)
        GTEST_SKIP() << "the system does not count the writes of a process";
    test::ScratchFolder scratch(quickFolder());
    for (const int records : {100, 1000}) {
        SCOPED_TRACE(records);
        const std::string path = scratch.file("VDX_OUT.TXT");
        TextWriter writer(path, AtLink::WriteTarget, Saving::InRecords);
        writer.writeLine("12/31/99 23:59:59");
        writer.commit();
        std::string expected = "12/31/99 23:59:59\r\n";
        const test::Writes before = *test::writesOf();
        for (int k = 1; k <= records; ++k)
            writeRecord(writer, k);
        const test::Writes after = *test::writesOf();
        for (int k = 1; k <= records; ++k)
            expected += recordText(k);
        EXPECT_TRUE(readRaw(path) == expected);
        EXPECT_EQ(after.bytes - before.bytes, records * recordText(1).size());
        EXPECT_EQ(after.calls - before.calls, static_cast<uint64_t>(records));
        EXPECT_TRUE(writer.contents().empty());
    }
    EXPECT_EQ(entriesIn(scratch.folder()), 1u);  // no temporary file left
}

// A record that goes in only in part (the disk full half-way through it) is
// cut off again: the file ends with its last whole record, the failure names
// the file and the reason, and the record is appended whole when it can be.
TEST(RecordFile, ARecordWrittenInPartIsCutOffAndTheFileKeepsItsWholeRecords) {
    test::ScratchFolder scratch;
    const std::string path = scratch.file("VDX_OUT.TXT");
    TextWriter writer(path, AtLink::WriteTarget, Saving::InRecords);
    writer.commit();
    writeRecord(writer, 1);
    writeRecord(writer, 2);
    const std::string whole = recordText(1) + recordText(2);
    std::string failure;
    {
        test::FileSizeLimit limit(whole.size() + recordText(3).size() / 2);
        try {
            writeRecord(writer, 3);
        } catch (const RuntimeError& e) {
            failure = std::to_string(static_cast<int>(e.number())) + " " + e.what();
        }
    }
    EXPECT_EQ(failure, std::to_string(static_cast<int>(ErrorNumber::PathFileAccessError)) +
                           " Path/File access error: " + path + ": " + std::strerror(EFBIG));
    EXPECT_TRUE(readRaw(path) == whole);
    writer.commit();
    writeRecord(writer, 4);
    EXPECT_TRUE(readRaw(path) == whole + recordText(3) + recordText(4));
}
