#pragma once
// A drawing surface that draws nothing and records every operation, for tests
// of the code that draws. Its metrics are fixed-pitch and easy to work by
// hand: every character is 10 twips wide per point of font size and a text
// line is 20 twips high per point (at 9 points: 90 twips a character, 180 a
// line), whatever the font name, bold or italic; a condensed font narrows the
// characters by its stretch. A text's ink lies from a quarter of the line
// below its top (from its top when it holds a letter outside ASCII, as an
// accented capital) to three quarters, or to the line's foot when it holds a
// letter with a descender (g, j, p, q, y).

#include "output/DrawTarget.h"

#include <string>
#include <vector>

namespace zel {

struct RecordedOperation {
    enum class Kind { Clear, Line, Rectangle, Arc, Text, Picture, Circle, FilledBox };
    Kind kind = Kind::Clear;
    // Line: its ends. Rectangle and picture: two opposite corners. Text: its
    // start (x1, y1) and the end of the run (x2 = x1 + width, y2 = y1).
    // Arc and circle: the centre (x1, y1). Filled box: two opposite corners,
    // its fill in `color`.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double radius = 0, start = 0, end = 0;  // arc; radius of a circle
    std::string text;                       // text, UTF-8
    bool lineEnd = false;                   // text
    bool transparent = true;                // text
    int pictureWidth = 0, pictureHeight = 0;  // picture, pixels
    FontAttributes font;                    // in force for the operation
    QColor color;
    DrawStyle style = DrawStyle::Solid;
    int width = 1;
};

// The surface a recording stands for.
struct RecordedSurface {
    double scaleWidth = 10800;
    double scaleHeight = 14400;
    double totalWidth = 0;  // 0: the scale width
    bool printer = false;
    int screenWidthPixels = 1024;  // screen surfaces only
};

class RecordingTarget : public DrawTarget {
public:
    static constexpr double CharacterWidthPerPoint = 10;
    static constexpr double LineHeightPerPoint = 20;
    // An italic text's last letter leans this far past its advance.
    static constexpr double ItalicOverhangPerPoint = 2;

    explicit RecordingTarget(RecordedSurface surface = {}) : surface_(surface) {}

    double scaleWidth() const override { return surface_.scaleWidth; }
    double scaleHeight() const override { return surface_.scaleHeight; }
    double totalWidth() const override;
    bool isPrinter() const override { return surface_.printer; }
    int screenWidthPixels() const override { return surface_.printer ? 0 : surface_.screenWidthPixels; }

    void clear() override;
    void line(double x1, double y1, double x2, double y2) override;
    void rectangle(double x1, double y1, double x2, double y2) override;
    void arc(double x, double y, double radius, double start, double end) override;
    void circle(double x, double y, double radius) override;
    void filledBox(double x1, double y1, double x2, double y2, QColor fill) override;
    double textWidth(std::string_view text) override;
    double textHeight(std::string_view text) override;
    double inkWidth(std::string_view text) override;
    Encre encre(std::string_view text) override;
    void paintPicture(const QImage& picture, double x, double y, double w, double h) override;

    const std::vector<RecordedOperation>& operations() const { return operations_; }
    // The recorded operations of one kind, in order.
    std::vector<RecordedOperation> operationsOf(RecordedOperation::Kind kind) const;
    // The first text operation whose text equals `text`; raises when none does.
    const RecordedOperation& textOperation(const std::string& text) const;
    void forget() { operations_.clear(); }

protected:
    void drawText(double x, double y, std::string_view text, bool lineEnd) override;

private:
    RecordedOperation pending(RecordedOperation::Kind kind) const;

    RecordedSurface surface_;
    std::vector<RecordedOperation> operations_;
};

// Number of characters (Unicode code points) of a UTF-8 text.
int characterCount(std::string_view text);

}  // namespace zel
