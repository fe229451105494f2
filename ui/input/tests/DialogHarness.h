#pragma once
// What a test of an input dialog starts from: the application's data of a new
// project (or of a project file), the installed language files and
// catalogues, and the headless platform, whose message boxes answer from a
// script and are recorded. The dialogs are driven with Qt Test on the
// offscreen platform, and each form a test shows can be saved as a picture
// under <build>/ui-snapshots/.

#include "core/Application.h"
#include "core/Messages.h"
#include "platform/headless/HeadlessPlatform.h"

#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>
#include <vector>

namespace zel::test {

class DialogHarness {
public:
    // A new project as the program makes one, with the language files and
    // catalogues of the test build's installation folder.
    explicit DialogHarness(const std::string& langue = "F");

    // Replaces the project by the project file read as the program reads it;
    // false when the file was refused.
    bool lireProjet(const std::string& path);

    // The bytes of the project file as it would be saved now, without a note;
    // the state flags are left as they are.
    std::string octetsDuProjet() const;

    // The texts of the message boxes shown so far.
    std::vector<std::string> messages() const;
    // True when a box whose text begins with `debut` was shown.
    bool aMontre(const std::string& debut) const;

    HeadlessPlatform headless;
    Application app;

private:
    ScopedPlatform installed_{headless};
    ScopedLanguageFiles langue_;
};

// The text of the message key in the test build's language file.
std::string texteCle(const std::string& cle, const std::string& langue = "F");
// Line n after the section marker in the test build's French language file.
std::string texteLigne(const std::string& marqueur, int n);

// Lets the form settle (deferred events, layout) before it is looked at.
void laisserPasser();

// Saves what the widget shows as <build>/ui-snapshots/<name>.png and returns
// the path.
std::string enregistrerImage(QWidget& widget, const std::string& name);

// A control of the dialog by its name; a missing one throws, which fails the
// test with the name.
template <class T>
T* controleNomme(QWidget& forme, const QString& nom) {
    T* c = forme.findChild<T*>(nom);
    if (!c)
        throw std::runtime_error("no control " + nom.toStdString());
    return c;
}

}  // namespace zel::test
