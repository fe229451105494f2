#include "ui/main/ZoneDessin.h"

#include "output/QPainterTarget.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace zel {

namespace {

constexpr int PointsParPouce = 96;

int largeurEcran() {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->size().width() : 1024;
}

}  // namespace

ZoneDessin::ZoneDessin(QWidget* parent) : QWidget(parent) {
    setObjectName("Img_Dessin");
    setBackColor(fond_);
    setAutoFillBackground(true);
}

void ZoneDessin::setBackColor(QColor couleur) {
    fond_ = couleur;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, couleur);
    setPalette(palette);
}

void ZoneDessin::dessiner(const std::function<void(DrawTarget&)>& dessin) {
    const int w = std::max(1, width()), h = std::max(1, height());
    if (image_.size() != QSize(w, h)) {
        image_ = pageImage(w, h, PointsParPouce);
        image_.fill(fond_);
    }
    {
        QPainterTarget cible(image_, largeurEcran());
        cible.setBackColor(fond_);
        dessin(cible);
    }
    update();
}

void ZoneDessin::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), fond_);
    if (!image_.isNull())
        painter.drawImage(QPoint(0, 0), image_);
    if (Shp_Zoom.Visible) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(Shp_Zoom.Left / TwipsParPixel, Shp_Zoom.Top / TwipsParPixel,
                                Shp_Zoom.Width / TwipsParPixel, Shp_Zoom.Height / TwipsParPixel));
    }
}

void ZoneDessin::mousePressEvent(QMouseEvent* event) {
    if (!verrouillee_)
        emit sourisEnfoncee(event->position(), event->button());
    event->accept();
}

void ZoneDessin::mouseMoveEvent(QMouseEvent* event) {
    if (!verrouillee_)
        emit sourisDeplacee(event->position(), event->buttons());
    event->accept();
}

void ZoneDessin::mouseReleaseEvent(QMouseEvent* event) {
    if (!verrouillee_)
        emit sourisRelachee(event->position(), event->button());
    event->accept();
}

void ZoneDessin::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!verrouillee_)
        emit doubleClic();
    event->accept();
}

}  // namespace zel
