#include "output/WheelCtl.h"

#include <QCoreApplication>
#include <QWheelEvent>

namespace zel {

namespace {
constexpr int Notch = 120;
}

WheelCtl::WheelCtl(WheelRotate handler, QObject* parent) : QObject(parent), handler_(std::move(handler)) {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
        hooked_ = true;
    }
}

WheelCtl::~WheelCtl() { unHook(); }

void WheelCtl::unHook() {
    if (!hooked_)
        return;
    hooked_ = false;
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void WheelCtl::WheelMoved(int delta, int shift, int x, int y) {
    if (handler_)
        handler_(delta, shift, x, y);
}

bool WheelCtl::eventFilter(QObject* watched, QEvent* event) {
    // The window system's window gets the event before the widget under the
    // pointer does: only deliveries to widgets count.
    if (event->type() == QEvent::Wheel && watched->isWidgetType())
        relay(*static_cast<QWheelEvent*>(event));
    return false;  // the event goes on unchanged
}

void WheelCtl::relay(const QWheelEvent& wheel) {
    if (wheel.timestamp() == lastTimestamp_ && wheel.angleDelta() == lastDelta_ &&
        wheel.globalPosition() == lastPlace_)
        return;
    lastTimestamp_ = wheel.timestamp();
    lastDelta_ = wheel.angleDelta();
    lastPlace_ = wheel.globalPosition();
    accumulated_ += wheel.angleDelta().y();
    const QPoint at = wheel.globalPosition().toPoint();
    while (accumulated_ >= Notch || accumulated_ <= -Notch) {
        const int delta = accumulated_ > 0 ? Notch : -Notch;
        accumulated_ -= delta;
        WheelMoved(delta, 0, at.x(), at.y());
    }
}

}  // namespace zel
