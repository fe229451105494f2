#include "output/DrawTarget.h"

#include <algorithm>

namespace zel {

double DrawTarget::penWidthTwips(int width) const {
    constexpr double TwipsPerScreenPixel = 1440.0 / 96;
    return isPrinter() ? width * 1440.0 / 600 : std::max(1, width) * TwipsPerScreenPixel;
}

void DrawTarget::setFont(const FontAttributes& font) {
    font_ = font;
    fontChanged();
}

void DrawTarget::setFontName(const std::string& name) {
    font_.name = name;
    fontChanged();
}

void DrawTarget::setFontSize(double points) {
    font_.size = points;
    fontChanged();
}

void DrawTarget::setFontBold(bool on) {
    font_.bold = on;
    fontChanged();
}

void DrawTarget::setFontItalic(bool on) {
    font_.italic = on;
    fontChanged();
}

void DrawTarget::setFontUnderline(bool on) {
    font_.underline = on;
    fontChanged();
}

void DrawTarget::setFontStretch(double stretch) {
    font_.stretch = stretch;
    fontChanged();
}

DrawTarget::Encre DrawTarget::encre(std::string_view text) {
    if (text.find_first_not_of(' ') == std::string_view::npos)
        return {};
    return {0, textHeight(text)};
}

void DrawTarget::print(std::string_view text, bool lineEnd) {
    drawText(x_, y_, text, lineEnd);
    if (lineEnd) {
        x_ = 0;
        y_ += textHeight(text);
    } else {
        x_ += textWidth(text);
    }
}

}  // namespace zel
