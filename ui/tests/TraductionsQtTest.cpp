// Qt's own texts follow the program's language: the buttons of a message box
// and the file dialogs are not left in English in the French, German and
// Spanish program.

#include "core/Messages.h"
#include "ui/main/TraductionsQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(TraductionsQt, StandardButtonsInTheLanguageOfTheProgram) {
    TraductionsQt traductions;
    ASSERT_FALSE(traductions.isEmpty()) << "Qt's translations are not installed";
    QApplication::installTranslator(&traductions);
    // Qt's translations of its base module (qtbase_fr, _de, _es): "Cancel".
    struct Cas {
        const char* langue;
        const char* annuler;
    } const cas[] = {{"F", "Annuler"}, {"D", "Abbrechen"}, {"E", "Cancelar"}, {"UK", "Cancel"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langue);
        ScopedLanguageFiles langue(languageFiles().RepInstallation, c.langue);
        QMessageBox boite(QMessageBox::Question, "t", "q", QMessageBox::Cancel);
        EXPECT_EQ(boite.button(QMessageBox::Cancel)->text().remove('&').toStdString(), c.annuler);
    }
    QApplication::removeTranslator(&traductions);
}

}  // namespace
}  // namespace zel
