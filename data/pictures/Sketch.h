#pragma once
// Drawing helpers of the picture generator: blank canvases, steel sections
// outlined from their dimensions, arrows and word marks.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdint>
#include <vector>

namespace zel::pictures {

// Background of the toolbar pictures: the image list shows this colour as
// transparent, so no drawing of a toolbar picture uses it.
inline const QColor ToolbarMask(192, 192, 192);
inline const QColor Steel(62, 96, 156);
inline const QColor SteelEdge(20, 36, 70);
inline const QColor Concrete(206, 206, 200);
inline const QColor ConcreteEdge(110, 110, 104);
inline const QColor Ink(24, 24, 32);

// A canvas of the size filled with the colour, and a painter on it with
// antialiasing on.
QImage canvas(int width, int height, QColor background = Qt::white);
void beginPainting(QPainter& painter, QImage& image);

// The bytes of a complete bitmap file of the image.
std::vector<uint8_t> bmpBytes(const QImage& image);

// Dimensions of a rolled or welded section, in cm, and of its drawing: the
// picture units per cm, and the middle of the top edge of the section.
struct SectionDims {
    double h;            // height
    double bTop;         // top flange width (the web thickness for no top flange)
    double bBottom;      // bottom flange width (the web thickness for no bottom flange)
    double tw;           // web thickness
    double tf;           // flange thickness
    double r;            // root fillet radius
};

// The outline of an I-section (or a T when one flange width equals the web
// thickness) with its root fillets, top edge centred on `top`, scaled.
QPainterPath steelSection(const SectionDims& d, QPointF top, double scale);
// A rectangle given by its top-left corner and size in cm, scaled around `origin`.
QRectF scaledRect(QPointF origin, double scale, double x, double y, double w, double h);

// Fills and outlines a path in a material's colours.
void fillSteel(QPainter& painter, const QPainterPath& path);
void fillConcrete(QPainter& painter, const QPainterPath& path);

// An arrow from `from` to `to`, its head at `to`.
void arrow(QPainter& painter, QPointF from, QPointF to, double head);
// A dimension line between two points with heads at both ends and a label
// centred above it.
void dimension(QPainter& painter, QPointF a, QPointF b, const QString& label);

// A word drawn as large as the box allows, in bold, centred.
void wordMark(QPainter& painter, const QRectF& box, const QString& word, QColor colour);

}  // namespace zel::pictures
