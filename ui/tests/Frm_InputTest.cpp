// The value input box behind SaisirValeur, driven as a user would.

#include "core/Helpers.h"
#include "core/Messages.h"
#include "ui/main/Frm_Input.h"
#include "ui/tests/FormDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace zel;
using namespace zel::test;

namespace {

class ValueBox : public ::testing::Test {
protected:
    FormsOnHeadless ui;
    ScopedPlatform scope{ui};
    ScopedLanguageFiles language{ZEL_TEST_SHARE_DIR, "UK"};
};

// Types into the entry of the next box, then ends it as `end` does.
void taper(Robot& robot, const std::string& typed, std::function<void(Frm_Input&)> end) {
    robot.sur<Frm_Input>([typed, end](Frm_Input& box) {
        auto* entry = controle<QLineEdit>(box, "Txt_Saisie");
        entry->clear();
        QTest::keyClicks(entry, QString::fromStdString(typed));
        end(box);
    });
}

void ok(Frm_Input& box) { controle<QPushButton>(box, "Cmd_OK")->click(); }
void annuler(Frm_Input& box) { controle<QPushButton>(box, "Cmd_Annuler")->click(); }
void entree(Frm_Input& box) { QTest::keyClick(controle<QLineEdit>(box, "Txt_Saisie"), Qt::Key_Return); }
void echap(Frm_Input& box) { QTest::keyClick(&box, Qt::Key_Escape); }
void fermer(Frm_Input& box) { box.close(); }

}  // namespace

TEST_F(ValueBox, AnswersOfEachWayOfEndingTheEntry) {
    struct Case {
        const char* what;
        std::string typed;
        std::function<void(Frm_Input&)> end;
        std::optional<std::string> answer;  // nothing: cancelled
    } cases[] = {
        {"OK trims", "  12.5  ", ok, "12.5"},
        {"Enter is OK", " 3 ", entree, "3"},
        {"Cancel answers nothing", "99", annuler, std::nullopt},
        {"Escape is Cancel", "99", echap, std::nullopt},
        {"the close button is Cancel", "99", fermer, std::nullopt},
        {"ANNULER typed is a text", "  ANNULER ", ok, "ANNULER"},
        {"annuler in lower case is a text", "annuler", ok, "annuler"},
        {"an empty entry", "", ok, ""},
        {"blanks alone", "   ", ok, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Robot robot;
        taper(robot, c.typed, c.end);
        EXPECT_EQ(SaisirValeur("Orvelle", "e = ", "(5 cm < e < 80 cm)", " 7,5 ", 50), c.answer);
    }
}

TEST_F(ValueBox, EntryTakesNoMoreThanTheMaximumLength) {
    Robot robot;
    taper(robot, "123456", ok);
    EXPECT_EQ(SaisirValeur("t", "l", "c", "", 4), "1234");
}

TEST_F(ValueBox, ShowsTheCallersTextsAndTheButtonsOfTheLanguage) {
    Frm_Input box("Orvelle", "F (kN) =", "(0 < F < 1000 kN)", "12", 50);
    EXPECT_EQ(box.windowTitle(), "Orvelle");
    EXPECT_EQ(controle<QLabel>(box, "Etq_Saisie")->text(), "F (kN) =");
    EXPECT_EQ(controle<QLabel>(box, "Etq_Comment")->text(), "(0 < F < 1000 kN)");
    EXPECT_EQ(controle<QLineEdit>(box, "Txt_Saisie")->text(), "12");
    EXPECT_EQ(controle<QLineEdit>(box, "Txt_Saisie")->maxLength(), 50);
    EXPECT_EQ(controle<QPushButton>(box, "Cmd_OK")->text(), "OK");
    EXPECT_EQ(controle<QPushButton>(box, "Cmd_Annuler")->text(), "Cancel");
    EXPECT_TRUE(controle<QPushButton>(box, "Cmd_OK")->isDefault());
    photographier(box, "Frm_Input");
}

// The box carries the caller's caption, and the program's title where the
// caller gives none (the lateral restraints' distance): never the name of the
// executable, which the window system shows for an untitled window.
TEST_F(ValueBox, WindowTitleIsTheCallersCaptionOrTheProgramsTitle) {
    const struct {
        const char* caption;
        const char* title;
    } cases[] = {{"", "Orvelle"}, {"   ", "Orvelle"}, {"Zone length", "Zone length"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.caption + "\"");
        Robot robot;
        QString shown;
        robot.sur<Frm_Input>([&shown](Frm_Input& box) {
            shown = box.windowTitle();
            annuler(box);
        });
        SaisirValeur(c.caption, "d = ", "(1 m < d < 5 m)", "2", 10000);
        EXPECT_EQ(shown, c.title);
    }
}

TEST_F(ValueBox, ButtonsKeepTheirBuiltInCaptionsWithoutTheLanguageFile) {
    ScopedLanguageFiles nowhere("/nonexistent/", "UK");
    Frm_Input box("t", "l", "c", "", 10);
    EXPECT_EQ(controle<QPushButton>(box, "Cmd_OK")->text(), "OK");
    EXPECT_EQ(controle<QPushButton>(box, "Cmd_Annuler")->text(), "Annuler");
    // The missing file is reported once, with a beep.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.rfind("[LireMSG]:", 0), 0u);
    EXPECT_EQ(ui.beeps, 1);
}

TEST_F(ValueBox, EntryIsYellowAndSelectedWhileItHasTheFocus) {
    Frm_Input box("t", "e = ", "c", "250", 10);
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    auto* entry = controle<QLineEdit>(box, "Txt_Saisie");
    auto* ok = controle<QPushButton>(box, "Cmd_OK");
    ok->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(entry->palette().color(QPalette::Base), QColor(Qt::white));

    // A click on the label gives the focus to the entry, which selects its text.
    QTest::mouseClick(controle<QLabel>(box, "Etq_Saisie"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(entry->hasFocus());
    EXPECT_EQ(entry->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(entry->selectedText(), "250");

    ok->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(entry->palette().color(QPalette::Base), QColor(Qt::white));
}
