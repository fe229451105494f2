#include "core/Messages.h"
#include "core/RunState.h"
#include "platform/headless/HeadlessPlatform.h"

#include "core/tests/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace zel;

namespace {

// A language file of the test's own, in a scratch installation folder.
class MessageFixture : public ::testing::Test {
protected:
    void writeLanguageFile(const std::string& code, const std::string& contents) {
        std::ofstream(scratch.file("ZEL_" + code + ".MSG"), std::ios::binary) << contents;
    }

    test::ScratchFolder scratch;
    ScopedLanguageFiles files{scratch.folder(), "F"};
    HeadlessPlatform headless;
    ScopedPlatform scopedPlatform{headless};
};

const char* const KeyedLines =
    "#SECTION\r\n"
    "Une ligne : avec deux-points, dans une section\r\n"
    ":CONFIRMERQUITTER : never matches, the colon is the first character\r\n"
    "confirmerquitter : small letters do not answer the capitalised key\r\n"
    "CONFIRMERQUITTER     :   Enregistrer avant de quitter ?  \r\n"
    "CONFIRMERQUITTER : second line of the same key, never read\r\n"
    "PORTEEINCORRECTE : La portée $ est hors des limites ($ maxi)\r\n"
    "SANSDETAIL : Texte sans détail\r\n"
    "HEURE : Il est 10:30 : trop tard\r\n";

}  // namespace

TEST_F(MessageFixture, KeyedTextsFollowTheFileRules) {
    writeLanguageFile("F", KeyedLines);
    struct Case {
        const char* key;
        const char* detail;
        const char* text;
    } cases[] = {
        {"CONFIRMERQUITTER", "", "Enregistrer avant de quitter ?"},
        {"PORTEEINCORRECTE", "  12 m ", "La portée 12 m est hors des limites ($ maxi)"},
        {"PORTEEINCORRECTE", "   ", "La portée $ est hors des limites ($ maxi)"},
        {"SANSDETAIL", "ignored", "Texte sans détail"},
        {"HEURE", "", "Il est 10:30 : trop tard"},
        {"ABSENTE", "x", ""},     // a key the file lacks: an empty box
        {"Une ligne", "", "avec deux-points, dans une section"},
    };
    for (const auto& c : cases) {
        headless.messages.clear();
        Message("i", MessageStyle::Ok, c.key, c.detail);
        ASSERT_EQ(headless.messages.size(), 1u) << c.key;
        EXPECT_EQ(headless.messages[0].text, c.text) << c.key;
        EXPECT_EQ(headless.messages[0].title, "Orvelle");
    }
    EXPECT_EQ(headless.beeps, 0);
}

// A text of several values fills its places in order; a detail holding "$"
// is no place of its own.
TEST_F(MessageFixture, EachPlaceOfATextTakesItsDetailInOrder) {
    writeLanguageFile("F", KeyedLines);
    EXPECT_EQ(TexteMessageDetails("PORTEEINCORRECTE", {" 12 m", "$40 m"}),
              "La portée 12 m est hors des limites ($40 m maxi)");
    EXPECT_EQ(TexteMessageDetails("PORTEEINCORRECTE", {"12 m"}),
              "La portée 12 m est hors des limites ($ maxi)");
    EXPECT_EQ(TexteMessageDetails("SANSDETAIL", {"ignored"}), "Texte sans détail");
    EXPECT_EQ(TexteMessageDetails("ABSENTE", {"line 3", "F"}), "ABSENTE : line 3 ; F");
}

TEST_F(MessageFixture, KindAndButtonsMakeTheStyleAndTheAnswerComesBack) {
    writeLanguageFile("F", KeyedLines);
    struct Case { const char* kind; int buttons; int style; } cases[] = {
        {"S", MessageStyle::Ok, 16}, {"?", MessageStyle::YesNoCancel, 35},
        {"!", MessageStyle::OkCancel, 49}, {"i", MessageStyle::YesNo, 68}, {"x", 0, 0}, {"", 4, 4}};
    for (const auto& c : cases) {
        headless.messages.clear();
        headless.scriptedAnswers = {Answer::Yes};
        headless.busyPointer = true;
        EXPECT_EQ(Message(c.kind, c.buttons, "CONFIRMERQUITTER"), Answer::Yes) << c.kind;
        EXPECT_EQ(headless.messages.at(0).style, c.style) << c.kind;
        EXPECT_FALSE(headless.busyPointer);
    }
    // A missing key still asks with the buttons; its answer is returned.
    headless.scriptedAnswers = {Answer::No};
    EXPECT_EQ(Message("?", MessageStyle::YesNo, "ABSENTE"), Answer::No);
}

TEST_F(MessageFixture, AMissingFileStillAsksTheQuestion) {
    languageFiles().Langue = " UK ";  // trimmed for the file name of a message
    headless.scriptedAnswers = {Answer::Cancel};
    EXPECT_EQ(Message("?", MessageStyle::YesNoCancel, "CONFIRMERQUITTER", "projet.ZEL"),
              Answer::Cancel);
    ASSERT_EQ(headless.messages.size(), 1u);
    const RecordedMessage& box = headless.messages[0];
    EXPECT_NE(box.text.find("Problème rencontré lors de la lecture du fichier " +
                            scratch.folder() + "ZEL_UK.MSG"),
              std::string::npos);
    EXPECT_NE(box.text.find("CONFIRMERQUITTER : projet.ZEL"), std::string::npos);
    EXPECT_EQ(box.style, MessageStyle::Question + MessageStyle::YesNoCancel);
    EXPECT_EQ(headless.beeps, 1);

    // Unattended, with no answer given: the safe default of the button set.
    headless.messages.clear();
    EXPECT_EQ(Message("?", MessageStyle::YesNo, "CONFIRMERNOUVEAU"), Answer::No);
}

// A start on a broken installation still says what went wrong: the messages
// of the start-up road are told in the built-in English text, never as a key.
TEST_F(MessageFixture, StartUpMessagesWithoutALanguageFileAreToldInEnglish) {
    const std::string header =
        "Problème rencontré lors de la lecture du fichier " + scratch.folder() + "ZEL_F.MSG\n\n";
    struct Case {
        const char* key;
        const char* detail;
        std::string text;
    } cases[] = {
        {"PBINITIALISATION", "",
         header + "The program settings could not be read. The program will close."},
        {"CREERREPERTOIRE", "/home/u/Projets", header + "The folder /home/u/Projets does not exist. Create it?"},
        {"PROJETSANSNOTE", "/p/x.ZEL",
         header + "The project /p/x.ZEL holds no calculation note yet: open it in the program and "
                  "run the calculation."},
        {"CONFIRMERQUITTER", "x.ZEL", header + "CONFIRMERQUITTER : x.ZEL"},
    };
    for (const auto& c : cases) {
        headless.messages.clear();
        Message("!", MessageStyle::Ok, c.key, c.detail);
        ASSERT_EQ(headless.messages.size(), 1u) << c.key;
        EXPECT_EQ(headless.messages[0].text, c.text);
    }
}

TEST_F(MessageFixture, PageFrameTextsOfACompleteSection) {
    std::string file = "#PAGENOTE with text after the marker\r\n";
    for (int i = 1; i <= 13; ++i)
        file += "line " + std::to_string(i) + "\r\n";
    file += "#ZEL\r\nnot read\r\n";
    writeLanguageFile("F", file);
    RunState state;
    LireMSGGlobal(state);
    EXPECT_EQ(state.EtiquetteDate, "line 1");
    EXPECT_EQ(state.EtiquettePage, "line 2");
    EXPECT_EQ(state.EtiquetteNomAffaire, "line 4");
    EXPECT_EQ(state.EtiquetteReferenceAffaire, "line 5");
    EXPECT_EQ(state.EtiquetteReferenceElement, "line 6");
    EXPECT_EQ(state.EtiquetteNomCalculateur, "line 7");
    EXPECT_EQ(state.TexteRepere, "line 9");
    EXPECT_EQ(state.TitreCadre, "line 13");
    EXPECT_EQ(state.LanguePageNote, "F");
    EXPECT_TRUE(headless.messages.empty());
}

TEST_F(MessageFixture, PageFrameTextsOfAShortMissingOrAbsentSection) {
    RunState state;
    state.TitreCadre = "old title";
    state.LanguePageNote = "UK";

    // No file: an error box, nothing changes.
    LireMSGGlobal(state);
    ASSERT_EQ(headless.messages.size(), 1u);
    EXPECT_EQ(headless.messages[0].text, "[LireMSGGlobal]:File not found");
    EXPECT_EQ(headless.beeps, 1);

    // No section: silence, nothing changes.
    headless.messages.clear();
    writeLanguageFile("F", "#ZEL\r\nFichier\r\n#PAGENOT\r\n");
    LireMSGGlobal(state);
    EXPECT_TRUE(headless.messages.empty());
    EXPECT_EQ(state.TitreCadre, "old title");

    // A section cut short at the end of the file: the lines read are new.
    writeLanguageFile("F", "#PAGENOTE\r\nLe\r\nPage\r\nx\r\nAffaire\r\n");
    LireMSGGlobal(state);
    ASSERT_EQ(headless.messages.size(), 1u);
    EXPECT_EQ(headless.messages[0].text, "[LireMSGGlobal]:Input past end of file");
    EXPECT_EQ(state.EtiquetteDate, "Le");
    EXPECT_EQ(state.EtiquetteNomAffaire, "Affaire");
    EXPECT_EQ(state.TitreCadre, "old title");
    EXPECT_EQ(state.LanguePageNote, "UK");
}

TEST_F(MessageFixture, SectionReaderFindsTheFirstMarkerAndReadsLinesWhole) {
    writeLanguageFile("F", "#ZELX\r\n  first  \r\n\r\nthird : not a key here\r\n#ZEL\r\nother\r\n");
    SectionLines section = LireSectionMSG("#ZEL", 3);
    EXPECT_TRUE(section.found);
    EXPECT_TRUE(section.complete);
    EXPECT_EQ(section.lines, (std::vector<std::string>{"  first  ", "", "third : not a key here"}));

    SectionLines tooLong = LireSectionMSG("#ZEL", 7);
    EXPECT_FALSE(tooLong.complete);
    EXPECT_EQ(tooLong.lines.size(), 5u);
    ASSERT_EQ(headless.messages.size(), 1u);
    EXPECT_EQ(headless.messages[0].text, "[LireMSG]:Input past end of file");

    EXPECT_FALSE(LireSectionMSG("#zel", 1).found);  // markers count their case
}

// The file is read once and kept: a language change, or a file written anew
// under the same name (an installation updated while the program runs), is
// read again; a file gone is an error again, not the texts kept.
TEST_F(MessageFixture, ALanguageChangeOrARewrittenFileIsReadAgain) {
    writeLanguageFile("F", "CLE : premier\r\n#ZEL\r\nune\r\n");
    writeLanguageFile("UK", "CLE : first\r\n#ZEL\r\none\r\n");
    const auto shown = [&] {
        headless.messages.clear();
        Message("i", MessageStyle::Ok, "CLE");
        return headless.messages.at(0).text;
    };
    EXPECT_EQ(shown(), "premier");
    EXPECT_EQ(languageFileLines(languageFiles().path()), languageFileLines(languageFiles().path()));

    languageFiles().Langue = "UK";
    EXPECT_EQ(shown(), "first");
    EXPECT_EQ(LireSectionMSG("#ZEL", 1).lines, std::vector<std::string>{"one"});

    writeLanguageFile("UK", "CLE : second text\r\n#ZEL\r\ntwo\r\n");
    EXPECT_EQ(shown(), "second text");
    EXPECT_EQ(LireSectionMSG("#ZEL", 1).lines, std::vector<std::string>{"two"});
    EXPECT_EQ(languageText("CLE"), "second text");

    std::filesystem::remove(scratch.file("ZEL_UK.MSG"));
    EXPECT_THROW(languageText("CLE"), std::exception);
    headless.messages.clear();
    EXPECT_FALSE(LireSectionMSG("#ZEL", 1).complete);
    EXPECT_EQ(headless.messages.at(0).text, "[LireMSG]:File not found");
}

TEST(LanguageFilesShipped, EveryLanguageHasItsPageFrameTexts) {
    HeadlessPlatform headless;
    ScopedPlatform scoped(headless);
    for (const char* code : {"F", "UK", "D", "E"}) {
        ScopedLanguageFiles files(ZEL_TEST_SHARE_DIR, code);
        RunState state;
        LireMSGGlobal(state);
        EXPECT_EQ(state.LanguePageNote, code);
        EXPECT_FALSE(state.TitreCadre.empty()) << code;
        EXPECT_FALSE(state.EtiquetteDate.empty()) << code;
    }
    EXPECT_TRUE(headless.messages.empty());
}
