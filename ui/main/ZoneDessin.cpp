#include "ui/main/ZoneDessin.h"

#include <QMouseEvent>

namespace zel {

ZoneDessin::ZoneDessin(QWidget* parent) : QWidget(parent) {
    setObjectName("Img_Dessin");
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(palette);
    setAutoFillBackground(true);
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
