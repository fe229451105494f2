#include "data/pictures/SlabPictures.h"

#include "data/pictures/Sketch.h"

#include <QPolygonF>

#include <cmath>
#include <functional>
#include <utility>

namespace zel::pictures {

namespace {

// The pictures are drawn at 4 pixels per cm of the sketched slab.
constexpr double Scale = 4;
constexpr int Width = 200, Height = 120;
constexpr double SlabWidth = 46;  // cm shown across the beam
const QPointF Origin(8, 16);      // top-left corner of the slab
const QColor Planks(176, 176, 168);

// EN 10365 dimensions (cm) of an IPE 300, an HEB 280, the T cut from an HEB
// 300 (flange up, and inverted), and a welded section with a narrow top flange.
constexpr SectionDims Ipe300{30, 15, 15, 0.71, 1.07, 1.5};
constexpr SectionDims Heb280{28, 28, 28, 1.05, 1.8, 2.4};
constexpr SectionDims TeeHeb300{15, 30, 1.1, 1.1, 1.9, 2.7};
constexpr SectionDims InvertedTeeHeb300{15, 1.1, 30, 1.1, 1.9, 2.7};
constexpr SectionDims Ylm{28, 15, 30, 1.05, 1.8, 2.4};

QPointF at(double x, double y) { return {Origin.x() + Scale * x, Origin.y() + Scale * y}; }
double middle() { return SlabWidth / 2; }

QImage drawing(const std::function<void(QPainter&)>& draw, int w = Width, int h = Height) {
    QImage image = canvas(w, h);
    QPainter p;
    beginPainting(p, image);
    draw(p);
    p.end();
    return image;
}

void concreteRect(QPainter& p, double x, double y, double w, double h, QColor colour = Concrete) {
    QPainterPath path;
    path.addRect(scaledRect(Origin, Scale, x, y, w, h));
    fillConcrete(p, path);
    if (colour != Concrete) {
        p.setBrush(colour);
        p.drawPath(path);
    }
}

// Two headed studs on the top flange of a composite beam whose top is at y.
void studs(QPainter& p, double y) {
    p.setPen(QPen(SteelEdge, 1));
    p.setBrush(QColor(140, 140, 150));
    for (double dx : {-3.0, 3.0}) {
        p.drawRect(scaledRect(Origin, Scale, middle() + dx - 0.5, y - 7, 1, 7));
        p.drawRect(scaledRect(Origin, Scale, middle() + dx - 1, y - 8, 2, 1));
    }
}

// The slab of depth e over the beam, whose top is at its underside.
void overBeam(QPainter& p, SlabKind kind, bool composite) {
    const double e = 12, hp = 5.5;
    switch (kind) {
    case SlabKind::Solid:
        concreteRect(p, 0, 0, SlabWidth, e);
        break;
    case SlabKind::Planks:
        concreteRect(p, 0, 0, SlabWidth, e);
        // Planks of 5 cm bear on the flange edges, cast concrete between them.
        concreteRect(p, 0, e - 5, middle() - 5, 5, Planks);
        concreteRect(p, middle() + 5, e - 5, middle() - 5, 5, Planks);
        break;
    case SlabKind::Haunch: {
        concreteRect(p, 0, 0, SlabWidth, e - 4);
        QPainterPath haunch;
        haunch.addPolygon(QPolygonF({at(middle() - 14, e - 4), at(middle() + 14, e - 4),
                                     at(middle() + 7.5, e), at(middle() - 7.5, e)}));
        fillConcrete(p, haunch);
        break;
    }
    case SlabKind::DeckParallel: {
        // Ribs along the beam: their trapezoids are cut by the section.
        QPolygonF underside;
        underside << at(0, 0);
        for (double x = 0; x < SlabWidth - 1; x += 15) {
            underside << at(x, e - hp) << at(x + 2, e - hp) << at(x + 4, e) << at(x + 11, e)
                      << at(x + 13, e - hp);
        }
        underside << at(SlabWidth, e - hp) << at(SlabWidth, 0);
        QPainterPath slab;
        slab.addPolygon(underside);
        slab.closeSubpath();
        fillConcrete(p, slab);
        p.setPen(QPen(SteelEdge, 2));
        p.drawPolyline(underside.mid(1, underside.size() - 2));
        break;
    }
    default: {
        // A deck across the beam: the section runs along a rib, the crests
        // dashed behind it; an interrupted deck stops on each side of the flange.
        concreteRect(p, 0, 0, SlabWidth, e);
        p.setPen(QPen(SteelEdge, 1, Qt::DashLine));
        p.drawLine(at(0, e - hp), at(SlabWidth, e - hp));
        p.setPen(QPen(SteelEdge, 2));
        if (kind == SlabKind::DeckInterrupted) {
            p.drawLine(at(0, e), at(middle() - 4, e));
            p.drawLine(at(middle() + 4, e), at(SlabWidth, e));
        } else {
            p.drawLine(at(0, e), at(SlabWidth, e));
        }
        break;
    }
    }
    fillSteel(p, steelSection(Ipe300, at(middle(), e), Scale * 0.45));
    if (composite)
        studs(p, e);
}

// A slim-floor section in its slab: the steel, its plate and the slab of
// depth e around it, in situ or of precast hollow-core units.
// A deep steel deck on each side of the beam: troughs bearing at the plate's
// level, crests a few centimetres under the top of the slab.
void deepDeck(QPainter& p, double e) {
    p.setPen(QPen(SteelEdge, 2));
    p.setBrush(Qt::NoBrush);
    const double pas = 11;
    for (const auto& [debut, fin] : {std::pair(0.0, middle() - 8), std::pair(middle() + 8, SlabWidth)}) {
        QPolygonF profil;
        for (double x = debut; x + pas <= fin + 0.01; x += pas)
            profil << at(x, e) << at(x + 3, 6) << at(x + pas - 3, 6) << at(x + pas, e);
        p.drawPolyline(profil);
    }
}

void slimFloor(QPainter& p, SlabBeam beam, SlabKind kind) {
    const bool precast = kind == SlabKind::PrecastUnits;
    const double e = 22;
    const double scale = 0.7;  // the section at a smaller scale than the slab
    SectionDims d = Heb280;
    double plateWidth = 40, plateThickness = 1.5, steelTop = 0;
    bool plateOnTop = false;
    if (beam == SlabBeam::KztA) {
        d = TeeHeb300;
        steelTop = 6;
        plateWidth = 36;
    } else if (beam == SlabBeam::KztB) {
        d = InvertedTeeHeb300;
        steelTop = 6;
        plateWidth = 14;
        plateOnTop = true;
    } else if (beam == SlabBeam::Ylm) {
        d = Ylm;
        plateWidth = 0;
    }
    QPainterPath slab;
    slab.addRect(scaledRect(Origin, Scale, 0, 0, SlabWidth, e));
    fillConcrete(p, slab);
    if (precast) {
        p.setPen(QPen(ConcreteEdge, 1));
        p.setBrush(Planks);
        p.drawRect(scaledRect(Origin, Scale, 0, 4, middle() - 8, e - 4));
        p.drawRect(scaledRect(Origin, Scale, middle() + 8, 4, middle() - 8, e - 4));
        p.setBrush(Qt::white);
        for (double x : {4.0, 11.0, middle() + 12, middle() + 19})
            p.drawEllipse(at(x, 4 + (e - 4) / 2), Scale * 2.5, Scale * 2.5 * 1.3);
    } else if (kind == SlabKind::DeckPerpendicular) {
        deepDeck(p, e);
    }
    const QPointF top(at(middle(), 0).x(), at(0, steelTop).y());
    QPainterPath steel = steelSection(d, top, Scale * scale);
    if (plateWidth > 0) {
        const double y = plateOnTop ? steelTop - plateThickness / scale : steelTop + d.h * scale;
        QPainterPath plate;
        plate.addRect(scaledRect(Origin, Scale, middle() - plateWidth * scale / 2, y,
                                 plateWidth * scale, plateThickness));
        steel = steel.united(plate);
    }
    fillSteel(p, steel);
}

}  // namespace

QImage slabPicture(SlabBeam beam, SlabKind kind) {
    return drawing([=](QPainter& p) {
        if (beam == SlabBeam::Steel || beam == SlabBeam::Composite) {
            if (kind == SlabKind::None)
                fillSteel(p, steelSection(Ipe300, at(middle(), 12), Scale * 0.45));
            else
                overBeam(p, kind, beam == SlabBeam::Composite);
        } else {
            slimFloor(p, beam, kind);
        }
    });
}

QImage deckDimensions() {
    return drawing(
        [](QPainter& p) {
            // One rib and a half of a trapezoidal deck, with b1 at the foot of
            // the rib, b2 at its top, the pitch e and the height h.
            p.setPen(QPen(SteelEdge, 2));
            const double y0 = 30, y1 = 70;
            const QPolygonF profile({QPointF(10, y0), QPointF(50, y0), QPointF(70, y1),
                                     QPointF(110, y1), QPointF(130, y0), QPointF(170, y0),
                                     QPointF(190, y1), QPointF(210, y1)});
            p.drawPolyline(profile);
            p.setPen(QPen(Ink, 1));
            dimension(p, QPointF(70, y1 + 14), QPointF(110, y1 + 14), "b1");
            dimension(p, QPointF(50, y0 - 4), QPointF(130, y0 - 4), "b2");
            dimension(p, QPointF(70, y1 + 34), QPointF(190, y1 + 34), "e");
            p.drawLine(QPointF(130, y0), QPointF(228, y0));
            p.drawLine(QPointF(110, y1), QPointF(228, y1));
            arrow(p, QPointF(222, (y0 + y1) / 2), QPointF(222, y0), 5);
            arrow(p, QPointF(222, (y0 + y1) / 2), QPointF(222, y1), 5);
            p.drawText(QRectF(226, (y0 + y1) / 2 - 7, 20, 14), Qt::AlignLeft | Qt::AlignVCenter, "h");
        },
        260, 120);
}

QImage warningSign() {
    return drawing(
        [](QPainter& p) {
            p.setPen(QPen(QColor(40, 30, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(QColor(250, 200, 0));
            p.drawPolygon(QPolygonF({QPointF(16, 3), QPointF(30, 28), QPointF(2, 28)}));
            wordMark(p, QRectF(12, 10, 8, 15), "!", QColor(40, 30, 0));
        },
        32, 32);
}

QImage shrinkage() {
    return drawing(
        [](QPainter& p) {
            // A block of concrete drawn shorter than its outline: the free
            // shrinkage strain, with the arrows of the shortening.
            p.setPen(QPen(ConcreteEdge, 1, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(6, 8, 84, 14));
            QPainterPath block;
            block.addRect(QRectF(14, 8, 68, 14));
            fillConcrete(p, block);
            p.setPen(QPen(Ink, 1));
            arrow(p, QPointF(4, 15), QPointF(14, 15), 4);
            arrow(p, QPointF(92, 15), QPointF(82, 15), 4);
        },
        96, 29);
}

}  // namespace zel::pictures
