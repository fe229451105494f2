#pragma once
// Recordings compared with the files of tests/golden/, so that a change of
// what is drawn shows as a diff to review; ZEL_UPDATE_GOLDEN=1 rewrites the
// files instead.

#include "output/RecordingTarget.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace zel::testing {

inline std::string number(double v, int decimals) {
    if (std::fabs(v) < 0.5 * std::pow(10.0, -decimals))
        v = 0;  // no "-0.000"
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

inline std::string colour(QColor c) {
    return std::to_string(c.red()) + ' ' + std::to_string(c.green()) + ' ' + std::to_string(c.blue());
}

// One line per primitive: coordinates to 1/1000 twip, angles to 1e-7 rad.
// The pen (colour, width, style) is written when it differs from the one
// before (at first: black, 1 wide, solid), the font when it differs from the
// last text's.
inline std::string describe(const RecordingTarget& cible) {
    using Kind = RecordedOperation::Kind;
    std::ostringstream out;
    RecordedOperation pen;
    pen.color = Qt::black;
    FontAttributes font;
    font.name.clear();
    for (const RecordedOperation& op : cible.operations()) {
        if (op.kind != Kind::FilledBox &&
            (op.color != pen.color || op.width != pen.width || op.style != pen.style)) {
            out << "pen " << colour(op.color) << " width " << op.width << " style "
                << static_cast<int>(op.style) << '\n';
            pen = op;
        }
        switch (op.kind) {
        case Kind::Line:
            out << "line " << number(op.x1, 3) << ' ' << number(op.y1, 3) << ' ' << number(op.x2, 3)
                << ' ' << number(op.y2, 3) << '\n';
            break;
        case Kind::Arc:
            out << "arc " << number(op.x1, 3) << ' ' << number(op.y1, 3) << " r "
                << number(op.radius, 3) << " from " << number(op.start, 7) << " to "
                << number(op.end, 7) << '\n';
            break;
        case Kind::Circle:
            out << "circle " << number(op.x1, 3) << ' ' << number(op.y1, 3) << " r "
                << number(op.radius, 3) << '\n';
            break;
        case Kind::FilledBox:
            out << "box " << number(op.x1, 3) << ' ' << number(op.y1, 3) << ' ' << number(op.x2, 3)
                << ' ' << number(op.y2, 3) << " fill " << colour(op.color) << '\n';
            break;
        case Kind::Text:
            if (!(op.font == font)) {
                out << "font " << op.font.name << ' ' << number(op.font.size, 1) << '\n';
                font = op.font;
            }
            out << "text " << number(op.x1, 3) << ' ' << number(op.y1, 3) << " \"" << op.text << '"'
                << (op.transparent ? "" : " opaque") << '\n';
            break;
        default: out << "unexpected operation " << static_cast<int>(op.kind) << '\n'; break;
        }
    }
    return out.str();
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline bool updatingGolden() {
    const char* update = std::getenv("ZEL_UPDATE_GOLDEN");
    return update && std::string(update) == "1";
}

// Compares the recording with tests/golden/<name>.txt, or rewrites the file.
inline void expectGolden(const RecordingTarget& cible, const std::string& name) {
    const std::string recorded = describe(cible);
    const std::string path = std::string(ZEL_GOLDEN_DIR) + name + ".txt";
    if (updatingGolden()) {
        std::ofstream(path, std::ios::binary) << recorded;
        return;
    }
    EXPECT_EQ(recorded, readFile(path))
        << name << ": compare with " << path
        << "; run with ZEL_UPDATE_GOLDEN=1 to rewrite it if the change is meant";
}

// True when some pixel of the image is not white.
inline bool hasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

}  // namespace zel::testing
