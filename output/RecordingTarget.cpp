/*
 * Records each drawing call as a RecordedOperation, in call order, with the font, colour, style
 * and pen width in force, and answers every measure from fixed per-point constants instead of a
 * device. Tests read the list whole, by kind, or by the text drawn.
 */
#include "output/RecordingTarget.h"

#include <QImage>

#include <algorithm>
#include <stdexcept>

namespace zel {

int characterCount(std::string_view text) {
    int count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

double RecordingTarget::totalWidth() const {
    // A total width of zero or less falls back to the scale width.
    return surface_.totalWidth > 0 ? surface_.totalWidth : surface_.scaleWidth;
}

// Snapshots the state at call time; a later change of font or colour does not alter operations
// already recorded.
RecordedOperation RecordingTarget::pending(RecordedOperation::Kind kind) const {
    RecordedOperation op;
    op.kind = kind;
    op.font = font();
    op.color = color();
    op.style = drawStyle();
    op.width = drawWidth();
    return op;
}

void RecordingTarget::clear() {
    operations_.push_back(pending(RecordedOperation::Kind::Clear));
    // The position returns to the corner, as on the real surface.
    setCurrentX(0);
    setCurrentY(0);
}

void RecordingTarget::line(double x1, double y1, double x2, double y2) {
    RecordedOperation op = pending(RecordedOperation::Kind::Line);
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    operations_.push_back(op);
}

void RecordingTarget::rectangle(double x1, double y1, double x2, double y2) {
    RecordedOperation op = pending(RecordedOperation::Kind::Rectangle);
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    operations_.push_back(op);
}

void RecordingTarget::arc(double x, double y, double radius, double start, double end) {
    RecordedOperation op = pending(RecordedOperation::Kind::Arc);
    op.x1 = x, op.y1 = y, op.radius = radius, op.start = start, op.end = end;
    operations_.push_back(op);
}

void RecordingTarget::circle(double x, double y, double radius) {
    RecordedOperation op = pending(RecordedOperation::Kind::Circle);
    op.x1 = x, op.y1 = y, op.radius = radius;
    operations_.push_back(op);
}

void RecordingTarget::filledBox(double x1, double y1, double x2, double y2, QColor fill) {
    RecordedOperation op = pending(RecordedOperation::Kind::FilledBox);
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    // The fill replaces the recorded pen colour.
    op.color = fill;
    operations_.push_back(op);
}

double RecordingTarget::textWidth(std::string_view text) {
    // "abc" at 9 points, stretch 1: 3 × 10 × 9 = 270 twips; stretch 0.5 gives 135.
    return characterCount(text) * CharacterWidthPerPoint * font().size * font().stretch;
}

double RecordingTarget::inkWidth(std::string_view text) {
    // Italic 9 points adds 2 × 9 = 18 twips; an empty text leans nothing.
    const double lean = font().italic && !text.empty() ? ItalicOverhangPerPoint * font().size * font().stretch : 0;
    return textWidth(text) + lean;
}

double RecordingTarget::textHeight(std::string_view) { return LineHeightPerPoint * font().size; }

DrawTarget::Encre RecordingTarget::encre(std::string_view text) {
    // Empty or all-space text has no ink.
    if (text.find_first_not_of(' ') == std::string_view::npos)
        return {};
    const double ligne = textHeight(text);
    const bool descendante = text.find_first_of("gjpqy") != std::string_view::npos;
    const bool accent = std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
    // At 9 points the line is 180 twips: "Ag" spans 45 to 180, "Ab" 45 to 135; any byte with its
    // high bit set moves the top to 0.
    return {accent ? 0 : ligne / 4, descendante ? ligne : 3 * ligne / 4};
}

void RecordingTarget::paintPicture(const QImage& picture, double x, double y, double w, double h) {
    if (picture.isNull() || w == 0 || h == 0)
        return;
    RecordedOperation op = pending(RecordedOperation::Kind::Picture);
    // Stored as corners, so x2 and y2 are the far edges, not the size.
    op.x1 = x, op.y1 = y, op.x2 = x + w, op.y2 = y + h;
    op.pictureWidth = picture.width();
    op.pictureHeight = picture.height();
    operations_.push_back(op);
}

void RecordingTarget::drawText(double x, double y, std::string_view text, bool lineEnd) {
    RecordedOperation op = pending(RecordedOperation::Kind::Text);
    // x2 uses textWidth, so a condensed run ends earlier.
    op.x1 = x, op.y1 = y, op.x2 = x + textWidth(text), op.y2 = y;
    op.text = std::string(text);
    op.lineEnd = lineEnd;
    op.transparent = fontTransparent();
    operations_.push_back(op);
}

std::vector<RecordedOperation> RecordingTarget::operationsOf(RecordedOperation::Kind kind) const {
    std::vector<RecordedOperation> found;
    for (const RecordedOperation& op : operations_)
        if (op.kind == kind)
            found.push_back(op);
    return found;
}

const RecordedOperation& RecordingTarget::textOperation(const std::string& text) const {
    for (const RecordedOperation& op : operations_)
        if (op.kind == RecordedOperation::Kind::Text && op.text == text)
            return op;
    // The message names the text looked for.
    throw std::runtime_error("no text \"" + text + "\" was drawn");
}

}  // namespace zel
