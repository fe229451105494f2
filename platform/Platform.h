#pragma once
// What the calculation and file code asks of the user interface. The program
// installs the Qt implementation; unattended runs and tests install the
// headless one, which never blocks.

#include <functional>
#include <optional>
#include <string>

namespace zel {

// What the first-run folders-and-company dialog edits.
struct FirstRunFolders {
    std::string RepInstallation;  // shown, not edited
    std::string RepTravail;
    std::string RepCatalogues;
    std::string Societe;
    std::string Utilisateur;
};

// Standard message-box style values: an icon value plus a button set.
namespace MessageStyle {
constexpr int Ok = 0;
constexpr int OkCancel = 1;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
}  // namespace MessageStyle

// Standard answer codes of a message box.
namespace Answer {
constexpr int None = 0;  // no box could be shown
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace Answer

class Platform {
public:
    virtual ~Platform() = default;

    // A modal message box; returns the answer code of the button pressed.
    virtual int messageBox(const std::string& text, int style, const std::string& title) = 0;
    virtual void beep() = 0;
    // Lets the window system handle pending events during long work.
    virtual void processEvents() = 0;

    // Progress bar and caption of the main window; a negative percent hides the bar.
    virtual void setProgress(int percent) = 0;
    virtual void setCaption(const std::string& text) = 0;
    virtual void setBusyPointer(bool busy) = 0;

    // Opens a document with the program the desktop associates with it.
    virtual bool openDocument(const std::string& path) = 0;

    // The value-entry box: returns the typed text, nothing when cancelled (so
    // that a typed text, whatever it says, is never taken for a Cancel).
    virtual std::optional<std::string> inputValue(const std::string& caption, const std::string& label,
                                   const std::string& comment, const std::string& initial,
                                   int maxLength) = 0;

    // The terms-of-use notice, modal. Returns false when the user quits; the
    // notice's language tabs may change the language code.
    virtual bool showTermsOfUse(std::string& langue) = 0;
    // The first-run folders-and-company dialog, modal, on the proposed values.
    // Returns false when cancelled; `check` is asked on OK and keeps the dialog
    // open while it returns false (a folder that could not be created).
    virtual bool askFirstRunFolders(FirstRunFolders& folders,
                                    const std::function<bool(FirstRunFolders&)>& check) = 0;
};

// The implementation in force for this process. Until one is installed, a
// headless one answers, so that no code path ever dereferences nothing.
Platform& platform();
// Installs an implementation (not owned); nullptr goes back to the default.
void setPlatform(Platform* implementation);

// Installs an implementation for the lifetime of this object (tests).
class ScopedPlatform {
public:
    explicit ScopedPlatform(Platform& implementation);
    ~ScopedPlatform();
    ScopedPlatform(const ScopedPlatform&) = delete;
    ScopedPlatform& operator=(const ScopedPlatform&) = delete;

private:
    Platform* previous_;
};

}  // namespace zel
