#pragma once
// The mouse-wheel relay of the note viewer: while it exists, every turn of the
// wheel anywhere in the program raises WheelRotate, whatever window has the
// focus, and the event still goes on to the window it is for. A turn is one
// notch of 120 (angle delta in eighths of a degree); the small steps of a fine
// wheel or a touch pad are added up until they make a notch. An event that Qt
// hands on from a widget to its parent is counted once.

#include <QObject>
#include <QPoint>
#include <QPointF>

#include <functional>

class QWheelEvent;

namespace zel {

class WheelCtl : public QObject {
public:
    // The handler receives +120 for a notch away from the user, -120 towards
    // the user; shift is always 0; x and y are the pointer on the screen.
    using WheelRotate = std::function<void(int delta, int shift, int x, int y)>;

    explicit WheelCtl(WheelRotate handler, QObject* parent = nullptr);
    ~WheelCtl() override;
    WheelCtl(const WheelCtl&) = delete;
    WheelCtl& operator=(const WheelCtl&) = delete;

    // Raises WheelRotate once with these values.
    void WheelMoved(int delta, int shift, int x, int y);
    // Stops relaying (also done when the relay is destroyed).
    void unHook();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void relay(const QWheelEvent& wheel);

    WheelRotate handler_;
    bool hooked_ = false;
    int accumulated_ = 0;
    // The last event relayed, so that its deliveries to the parents of its
    // widget (copies with the same time, delta and place) are not counted again.
    quint64 lastTimestamp_ = 0;
    QPoint lastDelta_;
    QPointF lastPlace_;
};

}  // namespace zel
