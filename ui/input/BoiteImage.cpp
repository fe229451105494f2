#include "ui/input/BoiteImage.h"

#include "output/QPainterTarget.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace zel {

namespace {

int largeurEcran() {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->size().width() : 1024;
}

}  // namespace

BoiteImage::BoiteImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoiteImage::dessiner(const std::function<void(DrawTarget&)>& dessin, const NoteFonts& polices) {
    image_ = pageImage(std::max(1, width()), std::max(1, height()), logicalDpiX());
    {
        QPainterTarget cible(image_, largeurEcran());
        cible.setNoteFonts(polices);
        cible.clear();
        dessin(cible);
    }
    update();
}

void BoiteImage::effacer() {
    dessiner([](DrawTarget&) {});
}

void BoiteImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!image_.isNull())
        painter.drawImage(0, 0, image_);
}

}  // namespace zel
