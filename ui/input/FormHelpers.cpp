#include "ui/input/FormHelpers.h"

#include "core/Messages.h"
#include "output/LireBMP.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace zel {

namespace {

// Runs a function on the events of the object it watches; owned by that object.
class EventHook : public QObject {
public:
    EventHook(QObject* watched, std::function<void(QEvent*)> onEvent)
        : QObject(watched), onEvent_(std::move(onEvent)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        onEvent_(event);
        return false;
    }

private:
    std::function<void(QEvent*)> onEvent_;
};

}  // namespace

void placer(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(pixels(left), pixels(top), pixels(width), pixels(height));
}

void fixerTaille(QWidget* window, int width, int height) {
    window->setFixedSize(pixels(width), pixels(height));
}

void appliquerLegendes(const SectionLines& section, const std::vector<Legende>& legendes) {
    for (size_t i = 0; i < section.lines.size() && i < legendes.size(); ++i)
        legendes[i](qtexte(section.lines[i]));
}

void surClic(QWidget* control, std::function<void()> action) {
    new EventHook(control, [action = std::move(action)](QEvent* event) {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            action();
    });
}

void surEvenement(QWidget* control, std::function<void(QEvent*)> action) {
    new EventHook(control, std::move(action));
}

void donnerFocusAuClic(QLabel* label, QWidget* box) {
    surClic(label, [box] { box->setFocus(Qt::MouseFocusReason); });
}

void selectionnerAuFocus(QLineEdit* box) {
    new EventHook(box, [box](QEvent* event) {
        // After the event: a click that gave the focus would move the cursor
        // and drop a selection made at once.
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    });
}

QImage imageBanque(const std::string& nom) {
    QImage picture;
    LireBMP(picture, nom);
    return picture;
}

QImage reduite(const QImage& picture, double width, double height) {
    if (picture.isNull() || (picture.width() <= width && picture.height() <= height))
        return picture;
    if (width < 1 || height < 1)
        return QImage();
    return picture.scaled(QSize(static_cast<int>(width), static_cast<int>(height)),
                          Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QFont arial(double points, bool bold) {
    QFont font("Liberation Sans");
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace zel
