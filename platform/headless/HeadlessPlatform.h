#pragma once
// The platform of unattended runs and tests: never blocks, answers message
// boxes and value-entry boxes from a script, records all that was asked.

#include "platform/Platform.h"

#include <deque>
#include <string>
#include <vector>

namespace zel {

struct RecordedMessage {
    std::string text;
    int style = 0;
    std::string title;
};

class HeadlessPlatform : public Platform {
public:
    int messageBox(const std::string& text, int style, const std::string& title) override;
    void beep() override { ++beeps; }
    void processEvents() override { ++eventPumps; }
    void setProgress(int percent) override { progress.push_back(percent); }
    void setCaption(const std::string& text) override { captions.push_back(text); }
    void setBusyPointer(bool busy) override { busyPointer = busy; }
    bool openDocument(const std::string& path) override;
    std::optional<std::string> inputValue(const std::string& caption, const std::string& label,
                           const std::string& comment, const std::string& initial,
                           int maxLength) override;
    bool showTermsOfUse(std::string& langue) override;
    bool askFirstRunFolders(FirstRunFolders& folders,
                            const std::function<bool(FirstRunFolders&)>& check) override;

    // Answers given, in order, to the next message boxes. Without a scripted
    // answer a box gets the default of its button set: OK, or Cancel where the
    // set has one, else No, so that an unattended run never confirms anything
    // destructive on its own.
    std::deque<int> scriptedAnswers;
    // Texts typed, in order, into the next value-entry boxes (nothing: the
    // box is cancelled); without one the box is cancelled.
    std::deque<std::optional<std::string>> scriptedInputs;
    // The terms of use are accepted and the proposed folders taken unless a
    // test says otherwise.
    bool acceptTermsOfUse = true;
    bool acceptFirstRunFolders = true;
    // Whether a document asked for opens (false: a machine where no program
    // is set to open it); recorded either way.
    bool documentsOpen = true;
    // Echo each message box to the standard error stream (unattended runs of
    // the program, where nobody reads the record).
    bool echoMessages = false;

    std::vector<RecordedMessage> messages;
    std::vector<std::string> openedDocuments;
    std::vector<int> progress;
    std::vector<std::string> captions;
    int termsOfUseShown = 0;
    int firstRunFoldersShown = 0;
    int beeps = 0;
    int eventPumps = 0;
    bool busyPointer = false;
};

}  // namespace zel
