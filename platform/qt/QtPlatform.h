#pragma once
// The platform of the interactive program: real Qt windows. The program
// installs it with its own forms added (ui/main/ProgramPlatform.h).

#include "platform/Platform.h"

class QProgressBar;
class QLabel;

namespace zel {

class QtPlatform : public Platform {
public:
    int messageBox(const std::string& text, int style, const std::string& title) override;
    void beep() override;
    void processEvents() override;
    void setProgress(int percent) override;
    void setCaption(const std::string& text) override;
    void setBusyPointer(bool busy) override;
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
