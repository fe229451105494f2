#include "platform/headless/HeadlessPlatform.h"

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
    if (scriptedAnswers.empty())
        return defaultAnswer(style);
    int answer = scriptedAnswers.front();
    scriptedAnswers.pop_front();
    return answer;
}

bool HeadlessPlatform::openDocument(const std::string& path) {
    openedDocuments.push_back(path);
    return true;
}

std::string HeadlessPlatform::inputValue(const std::string&, const std::string&,
                                         const std::string&, const std::string&, int) {
    if (scriptedInputs.empty())
        return "ANNULER";
    std::string typed = scriptedInputs.front();
    scriptedInputs.pop_front();
    return typed;
}

}  // namespace zel
