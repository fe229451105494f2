#pragma once
// The platform of the interactive program: real Qt windows. The program
// installs it with its own forms added (ui/main/ProgramPlatform.h).

#include "platform/Platform.h"

#include <QUrl>

class QProgressBar;
class QLabel;

namespace zel {

// What openDocument hands to the desktop: a web address (http, https) or a
// mail link as it stands, an existing regular file as a local file; an empty
// address for anything else (another scheme, a missing path, a folder), which
// is refused. Nothing passes through a shell.
QUrl adresseDocument(const std::string& path);

class QtPlatform : public Platform {
public:
    int messageBox(const std::string& text, int style, const std::string& title) override;
    void beep() override;
    void processEvents() override;
    void setProgress(int percent) override;
    void setCaption(const std::string& text) override;
    void setBusyPointer(bool busy) override;
    // Opens adresseDocument(path); a refused path opens nothing and says
    // nothing.
    bool openDocument(const std::string& path) override;
    // The value input box, the terms-of-use notice and the first-run folders
    // dialog are the program's own forms (ui/main/ProgramPlatform.h).

    // The main window hands over its progress bar and caption label once built.
    void attachProgress(QProgressBar* bar, QLabel* caption);

private:
    QProgressBar* progressBar_ = nullptr;
    QLabel* captionLabel_ = nullptr;
    bool busy_ = false;
};

}  // namespace zel
