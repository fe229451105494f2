#include "checks/NoteTexts.h"

#include "core/Messages.h"
#include "core/TextFile.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace zel {
namespace {

// A language file "ZEL_UK.MSG" in a scratch folder, removed with it.
class NoteTextsFile : public ::testing::Test {
protected:
    void write(const std::string& contents) {
        std::ofstream(folder_ + "ZEL_UK.MSG", std::ios::binary) << contents;
    }
    std::string folder_ = std::filesystem::temp_directory_path().string() + "/zel-notetexts-" +
                          std::to_string(::getpid()) + "/";
    void SetUp() override { std::filesystem::create_directories(folder_); }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    HeadlessPlatform platform_;
    ScopedPlatform installed_{platform_};
};

std::string numberedSection(const std::string& marker, int count) {
    std::string text = "#OTHER\r\nx\r\n" + marker + "\r\n";
    for (int n = 1; n <= count; ++n)
        text += "T" + std::to_string(n) + "\r\n";
    return text;
}

TEST_F(NoteTextsFile, MarkerMustEqualTheTrimmedLineWithItsCase) {
    struct Case {
        const char* marker;
        bool found;
    } cases[] = {{"#NOTEDECALCULS", true},
                 {"  #NOTEDECALCULS  ", true},
                 {"#NoteDeCalculs", false},
                 {"#NOTEDECALCULS2", false}};
    for (const Case& c : cases) {
        write(numberedSection(c.marker, 339));
        ScopedLanguageFiles language(folder_, "UK");
        TextesNote textes;
        textes.Textes[5] = "old";
        const LectureTextesNote lecture = LireMSG(textes);
        EXPECT_EQ(lecture.found, c.found) << c.marker;
        EXPECT_EQ(lecture.complete, c.found) << c.marker;
        // A reading starts from an empty store: nothing of an earlier one stays.
        EXPECT_EQ(textes[5], c.found ? "T5" : "") << c.marker;
        if (c.found) {
            EXPECT_EQ(textes[339], "T339");
            EXPECT_EQ(textes.TextesDispositions(3), "T154");
            EXPECT_EQ(textes.TextesCisaillementLongitudinal(1), "T267");
        }
    }
}

}  // namespace
}  // namespace zel
