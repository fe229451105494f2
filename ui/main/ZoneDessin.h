#pragma once
// The drawing area of the main window (Img_Dessin): a grey surface that shows
// the beam views and holds the option frames and the progress panel. It hands
// its mouse input to the window as signals, except while the window is locked.

#include <QPointF>
#include <QWidget>

namespace zel {

class ZoneDessin : public QWidget {
    Q_OBJECT

public:
    explicit ZoneDessin(QWidget* parent = nullptr);

    // While locked the area takes no mouse input at all.
    void setVerrouillee(bool verrouillee) { verrouillee_ = verrouillee; }
    bool verrouillee() const { return verrouillee_; }

signals:
    void sourisEnfoncee(QPointF position, Qt::MouseButton bouton);
    void sourisDeplacee(QPointF position, Qt::MouseButtons boutons);
    void sourisRelachee(QPointF position, Qt::MouseButton bouton);
    void doubleClic();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool verrouillee_ = false;
};

}  // namespace zel
