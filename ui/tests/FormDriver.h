#pragma once
// Helpers of the window tests: a robot that answers the modal windows the
// code under test shows, a window saved as a PNG picture for people to look
// at, controls found by name, and the program's forms on the headless
// platform (keyed messages answered from a script).

#include "platform/headless/HeadlessPlatform.h"
#include "ui/main/ProgramPlatform.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace zel::test {

using FormsOnHeadless = WithProgramForms<HeadlessPlatform>;

// While it lives, looks every few milliseconds at the modal window in front
// and hands each new one, once, to the first handler of its type. A modal
// window that no handler takes is rejected (closed as by Escape), so that an
// unexpected window fails its test instead of hanging it. Each tick is a
// timer of its own, so a handler may open a further modal window and the
// robot answers that one too.
class Robot {
public:
    Robot() { planifier(); }
    Robot(const Robot&) = delete;
    Robot& operator=(const Robot&) = delete;

    template <class T>
    void sur(std::function<void(T&)> handler) {
        handlers_.push_back([handler](QWidget* window) {
            T* typed = qobject_cast<T*>(window);
            if (typed)
                handler(*typed);
            return typed != nullptr;
        });
    }

    // How many modal windows of that object name were shown.
    int vus(const std::string& objectName) const {
        auto found = seen_.find(objectName);
        return found == seen_.end() ? 0 : found->second;
    }

private:
    void planifier() { QTimer::singleShot(5, &context_, [this] { tick(); }); }
    void tick() {
        planifier();
        QWidget* window = QApplication::activeModalWidget();
        if (!window || window->property("zelTestSeen").toBool())
            return;
        window->setProperty("zelTestSeen", true);
        ++seen_[window->objectName().toStdString()];
        for (auto& handler : handlers_)
            if (handler(window))
                return;
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
    }

    QObject context_;  // its destruction cancels the pending tick
    std::vector<std::function<bool(QWidget*)>> handlers_;
    std::map<std::string, int> seen_;
};

// The window as a PNG file of the test build folder, named after it.
inline void photographier(QWidget& window, const std::string& name) {
    window.grab().save(QString::fromStdString(std::string(ZEL_TEST_OUTPUT_DIR) + name + ".png"));
}

// A child control of a window by its name; a missing one throws, which
// fails the test with the name.
template <class T>
T* controle(QWidget& window, const std::string& name) {
    T* found = window.findChild<T*>(QString::fromStdString(name));
    if (!found)
        throw std::runtime_error("no control " + name);
    return found;
}

}  // namespace zel::test
