#pragma once
// The drawing area of the main window (Img_Dessin): a grey surface that shows
// the beam views and holds the option frames and the progress panel. It keeps
// the last drawing as a persistent picture, which the copy and print commands
// take as it is shown, and the zoom band `Shp_Zoom` drawn over it. It hands
// its mouse input to the window as signals, except while the window is locked.
//
// The picture is laid out at 96 dots per inch: one pixel is 15 twips, the
// unit of the views and of the zoom band.

#include "drawing/ViewFrame.h"
#include "output/DrawTarget.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <functional>

namespace zel {

class ZoneDessin : public QWidget {
    Q_OBJECT

public:
    static constexpr double TwipsParPixel = 15;

    explicit ZoneDessin(QWidget* parent = nullptr);

    // While locked the area takes no mouse input at all.
    void setVerrouillee(bool verrouillee) { verrouillee_ = verrouillee; }
    bool verrouillee() const { return verrouillee_; }

    // Lets `dessin` draw on the persistent picture, sized to the area (a
    // picture of another size starts afresh in the background colour); the
    // area shows the result. The surface clears to the background colour.
    void dessiner(const std::function<void(DrawTarget&)>& dessin);
    const QImage& image() const { return image_; }

    QColor BackColor() const { return fond_; }
    void setBackColor(QColor couleur);

    // Inner width and height of the area, twips.
    double largeurInterieure() const { return width() * TwipsParPixel; }
    double hauteurInterieure() const { return height() * TwipsParPixel; }

    // The zoom band, twips; the area draws it while it is visible.
    BandeZoom Shp_Zoom;

signals:
    void sourisEnfoncee(QPointF position, Qt::MouseButton bouton);
    void sourisDeplacee(QPointF position, Qt::MouseButtons boutons);
    void sourisRelachee(QPointF position, Qt::MouseButton bouton);
    void doubleClic();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool verrouillee_ = false;
    QColor fond_{224, 224, 224};
    QImage image_;
};

}  // namespace zel
