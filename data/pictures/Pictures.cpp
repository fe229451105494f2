#include "data/pictures/Pictures.h"

#include "core/Files.h"
#include "data/pictures/Sketch.h"
#include "data/pictures/FirePictures.h"
#include "data/pictures/SlabPictures.h"

#include <QFont>
#include <QPolygonF>

#include <cmath>
#include <functional>

namespace zel::pictures {

namespace {

// Sections the sketches are drawn from (cm): EN 10365 dimensions of an IPE 300,
// an HEB 280 and the T cut from an HEB 300, and the welded YLM section.
constexpr SectionDims Ipe300{30, 15, 15, 0.71, 1.07, 1.5};
constexpr SectionDims Heb280{28, 28, 28, 1.05, 1.8, 2.4};
constexpr SectionDims TeeHeb300{15, 30, 1.1, 1.1, 1.9, 2.7};        // flange up
constexpr SectionDims InvertedTeeHeb300{15, 1.1, 30, 1.1, 1.9, 2.7};  // flange down
constexpr SectionDims Ylm{28, 15, 30, 1.05, 1.8, 2.4};

QImage drawn(int width, int height, QColor background, const std::function<void(QPainter&)>& draw) {
    QImage image = canvas(width, height, background);
    QPainter painter;
    beginPainting(painter, image);
    draw(painter);
    painter.end();
    return image;
}

QImage icon(const std::function<void(QPainter&)>& draw) { return drawn(32, 32, ToolbarMask, draw); }

void pen(QPainter& p, QColor colour, double width = 1.5) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

// A beam in elevation from x1 to x2 at height y, with a support under each x
// of `supports`.
void beamElevation(QPainter& p, double x1, double x2, double y, std::initializer_list<double> supports) {
    p.setPen(QPen(SteelEdge, 1));
    p.setBrush(Steel);
    p.drawRect(QRectF(x1, y - 2, x2 - x1, 4));
    p.setBrush(QColor(90, 90, 90));
    for (double x : supports)
        p.drawPolygon(QPolygonF({QPointF(x, y + 2), QPointF(x - 4, y + 9), QPointF(x + 4, y + 9)}));
}

// A sheet of paper with its top-right corner folded, and text lines on it.
void sheet(QPainter& p, QRectF r, int lines) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(Qt::white);
    const double fold = r.width() / 4;
    p.drawPolygon(QPolygonF({r.topLeft(), QPointF(r.right() - fold, r.top()),
                             QPointF(r.right(), r.top() + fold), r.bottomRight(), r.bottomLeft()}));
    pen(p, QColor(60, 80, 140), 1.5);
    for (int i = 0; i < lines; ++i) {
        const double y = r.top() + fold + 3 + i * (r.height() - fold - 5) / lines;
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3 - (i % 2) * 5, y));
    }
}

// A slab of thickness hc on a trapezoidal deck of height hp, from x0 to x0 + width
// (cm, scaled around the slab's top-left corner `origin`): the concrete with
// its ribs, and the deck under it.
void slabOnDeck(QPainter& p, QPointF origin, double scale, double width, double hc, double hp) {
    const double pitch = 15, bottom = 6, top = 11;  // rib pitch and widths
    QPolygonF underside;
    underside << origin;
    for (double x = 0; x < width; x += pitch) {
        const double mid = x + pitch / 2;
        const double s = scale;
        underside << QPointF(origin.x() + s * x, origin.y() + s * hc)
                  << QPointF(origin.x() + s * std::max(x, mid - top / 2), origin.y() + s * hc)
                  << QPointF(origin.x() + s * (mid - bottom / 2), origin.y() + s * (hc + hp))
                  << QPointF(origin.x() + s * std::min(width, mid + bottom / 2), origin.y() + s * (hc + hp))
                  << QPointF(origin.x() + s * std::min(width, mid + top / 2), origin.y() + s * hc);
    }
    underside << QPointF(origin.x() + scale * width, origin.y() + scale * hc)
              << QPointF(origin.x() + scale * width, origin.y());
    QPainterPath concrete;
    concrete.addPolygon(underside);
    concrete.closeSubpath();
    fillConcrete(p, concrete);
    pen(p, SteelEdge, 1.5);
    p.drawPolyline(underside.mid(1, underside.size() - 2));
}

// A slab of depth e around a slim-floor section, with the hollow cores of its
// units away from the beam (cm, scaled around the slab's top-left corner).
void slimFloorSlab(QPainter& p, QPointF origin, double scale, double width, double e, double clear) {
    QPainterPath slab;
    slab.addRect(scaledRect(origin, scale, 0, 0, width, e));
    fillConcrete(p, slab);
    p.setPen(QPen(ConcreteEdge, 1));
    p.setBrush(Qt::white);
    const double radius = e / 4;
    for (double x = radius + 1; x + radius < width; x += 2.6 * radius)
        if (std::abs(x - width / 2) > clear + radius)
            p.drawEllipse(QPointF(origin.x() + scale * x, origin.y() + scale * e / 2),
                          scale * radius, scale * radius);
}

// A nailed connector seen from above on the flange, the beam's axis across
// the picture: its plate with two nails laid along the axis or across it.
QImage nailedConnector(bool across) {
    return drawn(40, 30, Qt::white, [across](QPainter& p) {
        p.setPen(QPen(SteelEdge, 1));
        p.setBrush(QColor(200, 210, 228));
        p.drawRect(QRectF(1, 5, 38, 20));
        p.setPen(QPen(Ink, 1, Qt::DashDotLine));
        p.drawLine(QPointF(0, 15), QPointF(40, 15));
        const QRectF plate = across ? QRectF(15, 6, 10, 18) : QRectF(9, 10, 22, 10);
        p.setPen(QPen(SteelEdge, 1));
        p.setBrush(Steel);
        p.drawRect(plate);
        p.setBrush(Qt::white);
        const QPointF step = across ? QPointF(0, 5) : QPointF(6, 0);
        p.drawEllipse(plate.center() - step, 2, 2);
        p.drawEllipse(plate.center() + step, 2, 2);
    });
}

QImage sectionPicture(const std::function<void(QPainter&)>& draw) {
    return drawn(120, 120, Qt::white, draw);
}

// The general-parameters sketches of the slim-floor types: the slab, the
// steel section with its top at the depth given and the plate under it.
struct SlimFloor {
    SectionDims section;
    double e;          // slab depth
    double steelTop;   // depth of the top of the steel
    double plateWidth, plateThickness;
    bool plateOnTop;   // plate welded on the web of an inverted T
};

void slimFloor(QPainter& p, const SlimFloor& s) {
    const double scale = 2, width = 56;
    const QPointF origin(4, 20);
    slimFloorSlab(p, origin, scale, width, s.e, std::max(s.section.bTop, s.section.bBottom) / 2 + 2);
    const QPointF axisTop(origin.x() + scale * width / 2, origin.y() + scale * s.steelTop);
    QPainterPath steel = steelSection(s.section, axisTop, scale);
    if (s.plateWidth > 0) {
        const double y = s.plateOnTop ? s.steelTop - s.plateThickness : s.steelTop + s.section.h;
        QPainterPath plate;
        plate.addRect(scaledRect(origin, scale, (width - s.plateWidth) / 2, y, s.plateWidth,
                                 s.plateThickness));
        steel = steel.united(plate);
    }
    fillSteel(p, steel);
}

// The available-width sketches: the designed beam (solid) and its
// neighbours (outlined) under or in the slab, with the widths L1 and L2.
void availableWidth(QPainter& p, bool edge, bool slimFloor) {
    const double scale = 1.5, y0 = 14;
    const double beam = edge ? 40 : 100;
    std::vector<double> neighbours = edge ? std::vector<double>{170} : std::vector<double>{15, 185};
    const double slabLeft = edge ? (slimFloor ? beam - 7.5 * scale : beam - 22) : 0;
    const SectionDims steel = slimFloor ? Heb280 : Ipe300;
    const double e = slimFloor ? 28 : 14;
    QPainterPath slab;
    slab.addRect(QRectF(slabLeft, y0, 200 - slabLeft, scale * e));
    fillConcrete(p, slab);
    const double top = slimFloor ? y0 : y0 + scale * e;
    for (double x : neighbours) {
        p.setPen(QPen(SteelEdge, 1));
        p.setBrush(QColor(236, 240, 248));
        p.drawPath(steelSection(steel, QPointF(x, top), scale));
    }
    fillSteel(p, steelSection(steel, QPointF(beam, top), scale));
    pen(p, Ink, 1);
    const double y = slimFloor ? y0 + scale * 28 + 14 : y0 + scale * 44 + 14;
    const double height = std::min(y, 84.0);
    if (edge && !slimFloor)
        dimension(p, QPointF(slabLeft, height), QPointF(beam, height), "L1");
    if (!edge)
        dimension(p, QPointF(neighbours[0], height), QPointF(beam, height), "L1");
    dimension(p, QPointF(beam, height), QPointF(neighbours.back(), height), "L2");
}

// The cantilever sketches: the main span between two supports, with a
// cantilever beyond the left and right support when asked.
QImage cantilevers(bool left, bool right) {
    return drawn(160, 50, Qt::white, [=](QPainter& p) {
        beamElevation(p, left ? 8 : 40, right ? 152 : 120, 20, {40, 120});
        pen(p, QColor(90, 90, 90), 1);
        p.drawLine(QPointF(30, 30), QPointF(130, 30));
    });
}

// The buttons of the note viewer: a triangle pointing left or right, doubled
// or with a bar for the first and last page.
QImage pageButton(bool forward, bool toEnd) {
    return icon([=](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 60, 130));
        const double s = forward ? 1 : -1;
        const auto triangle = [&](double tip) {
            p.drawPolygon(QPolygonF({QPointF(16 + s * tip, 16), QPointF(16 + s * (tip - 10), 7),
                                     QPointF(16 + s * (tip - 10), 25)}));
        };
        triangle(toEnd ? 6 : 5);
        if (toEnd) {
            triangle(-3);
            p.drawRect(QRectF(forward ? 22 : 7, 7, 3, 18));
        }
    });
}

const std::vector<PictureSource> Sources = {
    // Toolbar of the main window.
    {"ICON01", [] { return icon([](QPainter& p) { sheet(p, QRectF(6, 3, 20, 26), 4); }); }},
    {"ICON02", [] {
         return icon([](QPainter& p) {
             beamElevation(p, 3, 29, 12, {6, 26});
             pen(p, Ink, 1);
             arrow(p, QPointF(16, 26), QPointF(5, 26), 4);
             arrow(p, QPointF(16, 26), QPointF(27, 26), 4);
         });
     }},
    {"ICON03", [] {
         return icon([](QPainter& p) { fillSteel(p, steelSection(Ipe300, QPointF(16, 2), 0.93)); });
     }},
    {"ICON04", [] {
         return icon([](QPainter& p) {
             QPainterPath block;
             block.addRect(QRectF(3, 8, 17, 17));
             fillConcrete(p, block);
             p.setPen(QPen(SteelEdge, 1));
             p.setBrush(Steel);
             p.drawRect(QRectF(14, 3, 5, 26));
             p.drawRect(QRectF(22, 3, 5, 26));
         });
     }},
    {"ICON05", [] {
         return icon([](QPainter& p) {
             p.setPen(QPen(SteelEdge, 1));
             p.setBrush(Steel);
             p.drawRect(QRectF(2, 22, 28, 5));
             for (double x : {8.0, 16.0, 24.0}) {
                 p.drawRect(QRectF(x - 1.5, 9, 3, 13));
                 p.drawRect(QRectF(x - 3.5, 6, 7, 3));
             }
         });
     }},
    {"ICON06", [] {
         return icon([](QPainter& p) {
             beamElevation(p, 2, 30, 24, {5, 27});
             pen(p, QColor(200, 30, 30), 1.5);
             for (double x : {7.0, 13.0, 19.0, 25.0})
                 arrow(p, QPointF(x, 3), QPointF(x, 19), 4);
         });
     }},
    {"ICON07", [] {
         return icon([](QPainter& p) {
             sheet(p, QRectF(4, 2, 20, 27), 4);
             pen(p, QColor(20, 150, 40), 3);
             p.drawPolyline(QPolygonF({QPointF(15, 21), QPointF(20, 27), QPointF(30, 13)}));
         });
     }},
    {"ICON08", [] {
         return icon([](QPainter& p) { slabOnDeck(p, QPointF(1, 6), 1, 30, 10, 6); });
     }},
    {"ICON09", [] {
         return icon([](QPainter& p) {
             p.setPen(Ink);
             QFont font("Liberation Sans");
             font.setBold(true);
             font.setPixelSize(26);
             p.setFont(font);
             p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QString::fromUtf8("\u03A3"));
         });
     }},
    {"ICON10", [] {
         return icon([](QPainter& p) {
             QPainterPath moment;
             moment.moveTo(3, 10);
             moment.quadTo(16, 38, 29, 10);
             moment.closeSubpath();
             p.setPen(QPen(QColor(30, 60, 130), 1));
             p.setBrush(QColor(150, 180, 230));
             p.drawPath(moment);
             pen(p, Ink, 1.5);
             p.drawLine(QPointF(2, 10), QPointF(30, 10));
         });
     }},
    {"ICON11", [] {
         return icon([](QPainter& p) {
             beamElevation(p, 2, 30, 7, {4, 28});
             pen(p, QColor(150, 90, 30), 2.5);
             for (double x : {10.0, 16.0, 22.0})
                 p.drawLine(QPointF(x, 9), QPointF(x, 27));
             pen(p, Ink, 1.5);
             p.drawLine(QPointF(2, 28), QPointF(30, 28));
         });
     }},
    {"ICON12", [] {
         return icon([](QPainter& p) {
             p.setPen(QPen(SteelEdge, 1));
             p.setBrush(Steel);
             p.drawRect(QRectF(2, 14, 28, 4));
             pen(p, QColor(200, 30, 30), 2);
             for (double x : {6.0, 16.0, 26.0}) {
                 p.drawLine(QPointF(x, 4), QPointF(x, 12));
                 p.drawLine(QPointF(x, 20), QPointF(x, 28));
             }
         });
     }},
    {"ICON14", [] {
         return icon([](QPainter& p) {
             p.setPen(Ink);
             QFont font("Liberation Serif");
             font.setItalic(true);
             font.setPixelSize(28);
             p.setFont(font);
             p.drawText(QRectF(0, -3, 32, 32), Qt::AlignCenter, QString::fromUtf8("\u03B3"));
         });
     }},
    {"ICON15", [] {
         return icon([](QPainter& p) {
             QPainterPath flame;
             flame.moveTo(16, 2);
             flame.cubicTo(26, 12, 30, 22, 16, 30);
             flame.cubicTo(2, 22, 6, 12, 16, 2);
             p.setPen(QPen(QColor(170, 30, 0), 1));
             p.setBrush(QColor(235, 80, 20));
             p.drawPath(flame);
             QPainterPath core;
             core.moveTo(16, 14);
             core.cubicTo(22, 20, 22, 26, 16, 29);
             core.cubicTo(10, 26, 10, 20, 16, 14);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(255, 210, 60));
             p.drawPath(core);
         });
     }},
    {"ICON16", [] {
         return icon([](QPainter& p) {
             pen(p, QColor(30, 60, 130), 2);
             QPolygonF wave;
             for (int x = 2; x <= 30; ++x)
                 wave << QPointF(x, 14 - 8 * std::sin((x - 2) * M_PI / 7));
             p.drawPolyline(wave);
             pen(p, Ink, 2);
             p.drawLine(QPointF(2, 27), QPointF(30, 27));
         });
     }},
    {"ZOOM", [] {
         return icon([](QPainter& p) {
             pen(p, QColor(90, 60, 30), 4);
             p.drawLine(QPointF(19, 19), QPointF(29, 29));
             p.setPen(QPen(Ink, 2));
             p.setBrush(QColor(220, 235, 250));
             p.drawEllipse(QPointF(13, 13), 9, 9);
         });
     }},
    // Note viewer.
    {"PRINT", [] {
         return icon([](QPainter& p) {
             sheet(p, QRectF(9, 2, 14, 12), 1);
             p.setPen(QPen(Ink, 1));
             p.setBrush(QColor(110, 110, 120));
             p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(8, 20, 16, 9));
         });
     }},
    {"PAGEPREM", [] { return pageButton(false, true); }},
    {"PAGEPREC", [] { return pageButton(false, false); }},
    {"PAGESUIV", [] { return pageButton(true, false); }},
    {"PAGEDERN", [] { return pageButton(true, true); }},
    // The program's picture (also the icon of every window) and the word marks.
    // The splash shows it at its natural size, beside the title: drawn at 240
    // pixels, it scales down to an icon.
    {"ZEL", [] {
         return drawn(240, 240, Qt::white, [](QPainter& p) {
             p.scale(2.5, 2.5);
             p.setPen(QPen(Steel, 4));
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(QRectF(3, 3, 90, 90), 12, 12);
             slabOnDeck(p, QPointF(12, 14), 1.2, 60, 10, 5);
             fillSteel(p, steelSection(Ipe300, QPointF(48, 14 + 1.2 * 15), 1.8));
         });
     }},
    {"LOGO_QJ", [] {
         return drawn(300, 90, Qt::white, [](QPainter& p) {
             wordMark(p, QRectF(10, 8, 280, 60), "Ostravik", QColor(20, 50, 120));
             p.setPen(Qt::NoPen);
             p.setBrush(Steel);
             p.drawRect(QRectF(10, 74, 280, 6));
         });
     }},
    {"TENVARO", [] {
         return drawn(300, 90, Qt::white, [](QPainter& p) {
             wordMark(p, QRectF(10, 10, 280, 70), "Tenvaro", QColor(20, 110, 70));
         });
     }},
    // Beam types of the general-parameters dialog.
    {"PACIER", [] {
         return sectionPicture([](QPainter& p) { fillSteel(p, steelSection(Ipe300, QPointF(60, 10), 3.3)); });
     }},
    {"PMIXTE", [] {
         return sectionPicture([](QPainter& p) {
             const double scale = 2.2;
             slabOnDeck(p, QPointF(3, 6), scale, 52, 11, 5.8);
             fillSteel(p, steelSection(Ipe300, QPointF(60, 6 + scale * 16.8), scale));
         });
     }},
    {"PGWX", [] { return sectionPicture([](QPainter& p) { slimFloor(p, {Heb280, 28, 0, 45, 1.5, false}); }); }},
    {"PKZTA", [] {
         return sectionPicture([](QPainter& p) { slimFloor(p, {TeeHeb300, 24, 9, 40, 2, false}); });
     }},
    {"PKZTB", [] {
         return sectionPicture([](QPainter& p) { slimFloor(p, {InvertedTeeHeb300, 20, 6.9, 15, 1.5, true}); });
     }},
    {"PYLM", [] { return sectionPicture([](QPainter& p) { slimFloor(p, {Ylm, 26.2, 0, 0, 0, false}); }); }},
    // Cantilevers (left digit: left cantilever, right digit: right one).
    {"CONSOL00", [] { return cantilevers(false, false); }},
    {"CONSOL01", [] { return cantilevers(false, true); }},
    {"CONSOL10", [] { return cantilevers(true, false); }},
    {"CONSOL11", [] { return cantilevers(true, true); }},
    // Edge and intermediate beams, steel and composite or slim-floor.
    {"POUTRIVE", [] { return drawn(200, 90, Qt::white, [](QPainter& p) { availableWidth(p, true, false); }); }},
    {"IBRIVE", [] { return drawn(200, 90, Qt::white, [](QPainter& p) { availableWidth(p, true, true); }); }},
    {"POUTRINT", [] { return drawn(200, 90, Qt::white, [](QPainter& p) { availableWidth(p, false, false); }); }},
    {"IBINTERM", [] { return drawn(200, 90, Qt::white, [](QPainter& p) { availableWidth(p, false, true); }); }},
    // Slab and materials dialogs: the slab by beam type and slab type, the
    // deck with its dimensions, the warning of the deck panel, the shrinkage.
    {"DALSANS", [] { return slabPicture(SlabBeam::Steel, SlabKind::None); }},
    {"DALLENM1", [] { return slabPicture(SlabBeam::Steel, SlabKind::Solid); }},
    {"DALLENM2", [] { return slabPicture(SlabBeam::Steel, SlabKind::Planks); }},
    {"DALLENM3", [] { return slabPicture(SlabBeam::Steel, SlabKind::Haunch); }},
    {"DALPLEIN", [] { return slabPicture(SlabBeam::Composite, SlabKind::Solid); }},
    {"DALPREDA", [] { return slabPicture(SlabBeam::Composite, SlabKind::Planks); }},
    {"DALBACPE", [] { return slabPicture(SlabBeam::Composite, SlabKind::DeckPerpendicular); }},
    {"DALBACPI", [] { return slabPicture(SlabBeam::Composite, SlabKind::DeckInterrupted); }},
    {"DALBACPA", [] { return slabPicture(SlabBeam::Composite, SlabKind::DeckParallel); }},
    {"DALPARTI", [] { return slabPicture(SlabBeam::Composite, SlabKind::Haunch); }},
    {"DALGWX1", [] { return slabPicture(SlabBeam::Gwx, SlabKind::Solid); }},
    {"DALGWX2", [] { return slabPicture(SlabBeam::Gwx, SlabKind::PrecastUnits); }},
    {"DALKZTA1", [] { return slabPicture(SlabBeam::KztA, SlabKind::Solid); }},
    {"DALKZTA2", [] { return slabPicture(SlabBeam::KztA, SlabKind::PrecastUnits); }},
    {"DALKZTB1", [] { return slabPicture(SlabBeam::KztB, SlabKind::Solid); }},
    {"DALKZTB2", [] { return slabPicture(SlabBeam::KztB, SlabKind::PrecastUnits); }},
    {"DALYLM1", [] { return slabPicture(SlabBeam::Ylm, SlabKind::Solid); }},
    {"DALYLM2", [] { return slabPicture(SlabBeam::Ylm, SlabKind::PrecastUnits); }},
    // Slim-floor beams on a deep steel deck.
    {"DALGWX3", [] { return slabPicture(SlabBeam::Gwx, SlabKind::DeckPerpendicular); }},
    {"DALKZTA3", [] { return slabPicture(SlabBeam::KztA, SlabKind::DeckPerpendicular); }},
    {"DALKZTB3", [] { return slabPicture(SlabBeam::KztB, SlabKind::DeckPerpendicular); }},
    {"DALYLM3", [] { return slabPicture(SlabBeam::Ylm, SlabKind::DeckPerpendicular); }},
    {"BACACIER", deckDimensions},
    {"WARNING", warningSign},
    {"RETRAIT", shrinkage},
    // Connection-zone dialog: nailed connectors laid along or across the beam.
    {"HILTIL", [] { return nailedConnector(false); }},
    {"HILTIT", [] { return nailedConnector(true); }},
    // Fire dialog: the protected section by exposure and protection, the fire bars.
    {"PROT3F", [] { return protectedSection(false, false); }},
    {"PROT3FB", [] { return protectedSection(false, true); }},
    {"PROT4F", [] { return protectedSection(true, false); }},
    {"PROT4FB", [] { return protectedSection(true, true); }},
    {"GWXARM1", [] { return fireBars(FireBarBeam::Gwx, 1); }},
    {"GWXARM2", [] { return fireBars(FireBarBeam::Gwx, 2); }},
    {"KZTAARM1", [] { return fireBars(FireBarBeam::KztA, 1); }},
    {"KZTAARM2", [] { return fireBars(FireBarBeam::KztA, 2); }},
    {"KZTBARM1", [] { return fireBars(FireBarBeam::KztB, 1); }},
    {"KZTBARM2", [] { return fireBars(FireBarBeam::KztB, 2); }},
};

}  // namespace

const std::vector<PictureSource>& bankSources() { return Sources; }

void generate(const std::string& outputFolder) {
    std::vector<BankPicture> pictures;
    for (const PictureSource& source : Sources)
        pictures.push_back({source.name, bmpBytes(source.draw())});
    writeAllBytes(outputFolder + PictureBankName, buildPictureBank(pictures));
}

}  // namespace zel::pictures
