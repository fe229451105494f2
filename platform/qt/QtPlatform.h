#pragma once
// The platform of the interactive program: real Qt windows.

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
    std::optional<std::string> inputValue(const std::string& caption, const std::string& label,
                           const std::string& comment, const std::string& initial,
                           int maxLength) override;
    // Plain stand-ins; the application's own forms override them.
    bool showTermsOfUse(std::string& langue) override;
    bool askFirstRunFolders(FirstRunFolders& folders,
                            const std::function<bool(FirstRunFolders&)>& check) override;

    // The main window hands over its progress bar and caption label once built.
    void attachProgress(QProgressBar* bar, QLabel* caption);

private:
    QProgressBar* progressBar_ = nullptr;
    QLabel* captionLabel_ = nullptr;
    bool busy_ = false;
};

}  // namespace zel
