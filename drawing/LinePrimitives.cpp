#include "drawing/LinePrimitives.h"

#include "core/RuntimeError.h"

#include <cmath>
#include <initializer_list>

namespace zel {

namespace {

void requireFinite(std::initializer_list<double> values) {
    for (double v : values)
        checkedFinite(v);
}

// The second coordinate of the point of the line through (a1, b1) and (a2, b2)
// whose first coordinate is `edge`. The callers only ask for it when a1 and a2
// lie on either side of the edge, or one beyond it and the other inside, so
// that a2 - a1 is never 0.
double along(double a1, double b1, double a2, double b2, double edge) {
    return b1 + (edge - a1) * (b2 - b1) / (a2 - a1);
}

// Moves the ends of the segment onto the band 0 <= a <= limit of their first
// coordinate (b is the other); false when nothing of it lies in the band.
bool clipToBand(double& a1, double& b1, double& a2, double& b2, double limit) {
    if (a1 < 0) {
        if (a2 <= 0)
            return false;
        b1 = along(a1, b1, a2, b2, 0);
        a1 = 0;
    } else if (a1 > limit) {
        if (a2 >= limit)
            return false;
        b1 = along(a1, b1, a2, b2, limit);
        a1 = limit;
    }
    // The first end now lies in the band: the second is cut from it.
    if (a2 < 0) {
        b2 = along(a1, b1, a2, b2, 0);
        a2 = 0;
    } else if (a2 > limit) {
        b2 = along(a1, b1, a2, b2, limit);
        a2 = limit;
    }
    return true;
}

// One line of a dimension: left out when it cannot be drawn.
void lineOrSkip(DrawTarget& cible, double x1, double y1, double x2, double y2) {
    try {
        requireFinite({x1, y1, x2, y2});
        cible.line(x1, y1, x2, y2);
    } catch (const RuntimeError&) {
    }
}

}  // namespace

void TracerSegment(DrawTarget& cible, double x1, double y1, double x2, double y2) {
    requireFinite({x1, y1, x2, y2});
    if (!clipToBand(x1, y1, x2, y2, cible.scaleWidth()))
        return;
    if (!clipToBand(y1, x1, y2, x2, cible.scaleHeight()))
        return;
    // Ends far beyond the target can overflow on the way.
    requireFinite({x1, y1, x2, y2});
    cible.line(x1, y1, x2, y2);
}

void TracerCote(DrawTarget& cible, double x, double y, double longueur, double angle,
                double extension, double sens, double taille) {
    const double a = angles::Pi / 10;  // half-angle of an arrow head
    const double barb = 150 * taille * sens;
    const double ux = std::cos(angle), uy = -std::sin(angle);  // along the line, y down
    const double d = extension + longueur / 2;
    const double half = longueur / 2;
    // Directions of the two barbs, on either side of the line.
    const double bx1 = std::cos(angle - a), by1 = -std::sin(angle - a);
    const double bx2 = std::cos(angle + a), by2 = -std::sin(angle + a);

    lineOrSkip(cible, x - d * ux, y - d * uy, x + d * ux, y + d * uy);
    const double p1x = x - half * ux, p1y = y - half * uy;
    lineOrSkip(cible, p1x, p1y, p1x - barb * bx1, p1y - barb * by1);
    lineOrSkip(cible, p1x, p1y, p1x - barb * bx2, p1y - barb * by2);
    const double p2x = x + half * ux, p2y = y + half * uy;
    lineOrSkip(cible, p2x, p2y, p2x + barb * bx2, p2y + barb * by2);
    lineOrSkip(cible, p2x, p2y, p2x + barb * bx1, p2y + barb * by1);
}

void drawArc(DrawTarget& cible, double x, double y, double rayon, double debut, double fin) {
    requireFinite({x, y, rayon, debut, fin});
    cible.arc(x, y, rayon, debut, fin);
}

void drawCircle(DrawTarget& cible, double x, double y, double rayon) {
    requireFinite({x, y, rayon});
    cible.circle(x, y, rayon);
}

}  // namespace zel
