#pragma once
// A picture box of a form: a persistent picture that the form draws into
// through the drawing surface (output/DrawTarget.h), in twips, and that the
// widget shows until the next drawing.

#include "output/DrawTarget.h"
#include "output/QPainterTarget.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace zel {

class BoiteImage : public QWidget {
    Q_OBJECT

public:
    explicit BoiteImage(QWidget* parent = nullptr);

    // Clears the picture to the box's size and lets `dessin` draw on it; a
    // font named as `polices.symbole` draws Greek letters.
    void dessiner(const std::function<void(DrawTarget&)>& dessin, const NoteFonts& polices = {});
    // An empty picture.
    void effacer();

    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

}  // namespace zel
