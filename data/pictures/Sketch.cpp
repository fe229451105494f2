#include "data/pictures/Sketch.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>

#include <cmath>
#include <stdexcept>

namespace zel::pictures {

QImage canvas(int width, int height, QColor background) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(background);
    return image;
}

void beginPainting(QPainter& painter, QImage& image) {
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

std::vector<uint8_t> bmpBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP"))
        throw std::runtime_error("a picture could not be written as a bitmap");
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

QRectF scaledRect(QPointF origin, double scale, double x, double y, double w, double h) {
    return QRectF(origin.x() + scale * x, origin.y() + scale * y, scale * w, scale * h);
}

namespace {

// The fillet between a face of the web and a face of a flange: the square of
// side r in the corner less the quarter circle centred r away from both faces.
QPainterPath fillet(double cornerX, double cornerY, double r, double sx, double sy) {
    QPainterPath square;
    square.addRect(QRectF(QPointF(cornerX, cornerY), QPointF(cornerX + sx * r, cornerY + sy * r))
                       .normalized());
    QPainterPath circle;
    circle.addEllipse(QPointF(cornerX + sx * r, cornerY + sy * r), r, r);
    return square.subtracted(circle);
}

}  // namespace

QPainterPath steelSection(const SectionDims& d, QPointF top, double scale) {
    const double h = d.h * scale, tw = d.tw * scale, tf = d.tf * scale, r = d.r * scale;
    const double x = top.x(), y = top.y();
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const bool topFlange = d.bTop > d.tw, bottomFlange = d.bBottom > d.tw;
    const double webTop = topFlange ? y + tf : y;
    const double webBottom = bottomFlange ? y + h - tf : y + h;
    if (topFlange)
        path.addRect(QRectF(x - d.bTop * scale / 2, y, d.bTop * scale, tf));
    if (bottomFlange)
        path.addRect(QRectF(x - d.bBottom * scale / 2, y + h - tf, d.bBottom * scale, tf));
    path.addRect(QRectF(x - tw / 2, webTop, tw, webBottom - webTop));
    for (double side : {-1.0, 1.0}) {
        const double face = x + side * tw / 2;
        if (topFlange)
            path.addPath(fillet(face, webTop, r, side, 1));
        if (bottomFlange)
            path.addPath(fillet(face, webBottom, r, side, -1));
    }
    return path.simplified();
}

void fillSteel(QPainter& painter, const QPainterPath& path) {
    painter.setPen(QPen(SteelEdge, 1));
    painter.setBrush(Steel);
    painter.drawPath(path);
}

void fillConcrete(QPainter& painter, const QPainterPath& path) {
    painter.setPen(QPen(ConcreteEdge, 1));
    painter.setBrush(Concrete);
    painter.drawPath(path);
}

void arrow(QPainter& painter, QPointF from, QPointF to, double head) {
    painter.drawLine(from, to);
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    for (double side : {-1.0, 1.0}) {
        const double a = angle + M_PI + side * M_PI / 7;
        painter.drawLine(to, to + QPointF(head * std::cos(a), head * std::sin(a)));
    }
}

void dimension(QPainter& painter, QPointF a, QPointF b, const QString& label) {
    arrow(painter, (a + b) / 2, a, 5);
    arrow(painter, (a + b) / 2, b, 5);
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    painter.setFont(font);
    const QPointF middle = (a + b) / 2;
    painter.drawText(QRectF(middle.x() - 30, middle.y() - 15, 60, 13), Qt::AlignCenter, label);
}

void wordMark(QPainter& painter, const QRectF& box, const QString& word, QColor colour) {
    QFont font("Liberation Sans");
    font.setBold(true);
    font.setPixelSize(100);
    const QRectF natural = QFontMetricsF(font).tightBoundingRect(word);
    const double fit = std::min(box.width() / natural.width(), box.height() / natural.height());
    font.setPixelSize(std::max(1, static_cast<int>(100 * fit)));
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, word);
}

}  // namespace zel::pictures
