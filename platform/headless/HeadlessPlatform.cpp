#include "platform/headless/HeadlessPlatform.h"

#include <cstdio>

namespace zel {

namespace {

int defaultAnswer(int style) {
    switch (style & 0x0F) {
    case MessageStyle::OkCancel:
    case MessageStyle::YesNoCancel:
        return Answer::Cancel;
    case MessageStyle::YesNo:
        return Answer::No;
    default:
        return Answer::Ok;
    }
}

}  // namespace

int HeadlessPlatform::messageBox(const std::string& text, int style, const std::string& title) {
    messages.push_back({text, style, title});
    if (echoMessages)
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    if (scriptedAnswers.empty())
        return defaultAnswer(style);
    int answer = scriptedAnswers.front();
    scriptedAnswers.pop_front();
    return answer;
}

bool HeadlessPlatform::openDocument(const std::string& path) {
    openedDocuments.push_back(path);
    return documentsOpen;
}

std::optional<std::string> HeadlessPlatform::inputValue(const std::string&, const std::string&,
                                                        const std::string&, const std::string&,
                                                        int) {
    if (scriptedInputs.empty())
        return std::nullopt;
    std::optional<std::string> typed = scriptedInputs.front();
    scriptedInputs.pop_front();
    return typed;
}

bool HeadlessPlatform::showTermsOfUse(std::string&) {
    ++termsOfUseShown;
    return acceptTermsOfUse;
}

bool HeadlessPlatform::askFirstRunFolders(FirstRunFolders& folders,
                                          const std::function<bool(FirstRunFolders&)>& check) {
    ++firstRunFoldersShown;
    // Nobody can correct a refused folder here: one try, then the dialog is
    // taken as cancelled.
    return acceptFirstRunFolders && check(folders);
}

}  // namespace zel
