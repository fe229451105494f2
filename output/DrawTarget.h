#pragma once
// The one drawing surface of the program. The page frame, the note renderer,
// the beam views and the section previews draw through it, so that one routine
// draws on a window's picture, on an image and on a printer page alike.
//
// Coordinates are twips (1/1440 inch), x to the right and y downwards from the
// top-left corner of the drawing area. A surface keeps, as the old picture
// boxes and printer did, a current text position, a font (name, size in
// points, bold, italic, underline) and a pen (colour, style, width); these
// persist from one drawing to the next until changed. Drawing a line, a
// rectangle, an arc or a picture does not move the current text position.
//
// Two implementations: QPainterTarget (output/QPainterTarget.h) draws on an
// image or a printer page; RecordingTarget (output/RecordingTarget.h) records
// every operation with fixed-pitch metrics, for tests.

#include <QColor>

#include <string>
#include <string_view>

class QImage;

namespace zel {

// Pen styles, numbered as the old platform's DrawStyle property.
enum class DrawStyle {
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Transparent = 5,
    InsideSolid = 6,
};

struct FontAttributes {
    std::string name = "Arial";
    double size = 9;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // Horizontal scale of the letters: 1 as designed, below 1 condensed (a
    // text drawn narrower to keep to its column); the height is unchanged.
    double stretch = 1;

    bool operator==(const FontAttributes&) const = default;
};

class DrawTarget {
public:
    virtual ~DrawTarget() = default;

    // The drawing area (the old ScaleWidth and ScaleHeight), in twips: the
    // inside of a screen picture, the printable area of a printer page.
    virtual double scaleWidth() const = 0;
    virtual double scaleHeight() const = 0;
    // The whole width: the paper of a printer page; the box of a screen picture.
    virtual double totalWidth() const = 0;
    virtual bool isPrinter() const = 0;
    // Width in pixels of the screen a screen picture is shown on; 0 on a printer.
    virtual int screenWidthPixels() const = 0;

    // Fills a screen picture with its background colour and puts the text
    // position at (0, 0).
    virtual void clear() = 0;
    // The background colour of a screen picture (white unless set), which
    // clearing and opaque text paint.
    QColor backColor() const { return backColor_; }
    void setBackColor(QColor color) { backColor_ = color; }

    // Current text position, twips.
    double currentX() const { return x_; }
    double currentY() const { return y_; }
    void setCurrentX(double x) { x_ = x; }
    void setCurrentY(double y) { y_ = y; }

    // Font of the text.
    const FontAttributes& font() const { return font_; }
    void setFont(const FontAttributes& font);
    void setFontName(const std::string& name);
    void setFontSize(double points);
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);
    void setFontStretch(double stretch);

    // Pen of lines, outlines and arcs; text is drawn in the same colour. The
    // width is in pixels on a screen and in 1/600 inch on paper.
    QColor color() const { return color_; }
    void setColor(QColor color) { color_ = color; }
    DrawStyle drawStyle() const { return style_; }
    void setDrawStyle(DrawStyle style) { style_ = style; }
    int drawWidth() const { return width_; }
    void setDrawWidth(int width) { width_ = width; }

    virtual void line(double x1, double y1, double x2, double y2) = 0;
    // Outline of the rectangle between two opposite corners.
    virtual void rectangle(double x1, double y1, double x2, double y2) = 0;
    // Arc of the circle of centre (x, y), drawn counter-clockwise as seen on
    // the screen from angle `start` to angle `end` (radians, 0 pointing right).
    virtual void arc(double x, double y, double radius, double start, double end) = 0;
    // Outline of the circle of centre (x, y), in the pen.
    virtual void circle(double x, double y, double radius) = 0;
    // The rectangle between two opposite corners filled with `fill`, edges
    // included, whatever the pen.
    virtual void filledBox(double x1, double y1, double x2, double y2, QColor fill) = 0;

    // Transparent text (the default) leaves what lies behind it; opaque text
    // first paints its box in the background colour of a cleared surface.
    bool fontTransparent() const { return transparent_; }
    void setFontTransparent(bool on) { transparent_ = on; }

    // Writes the text (UTF-8) with its top-left corner at the current
    // position. Without a line end the position moves to the end of the text;
    // with one it goes to x = 0 and down by the height of a text line.
    void print(std::string_view text, bool lineEnd);
    // Width and height of a text in the current font, twips. The height is
    // that of one line of the font, whatever the text.
    virtual double textWidth(std::string_view text) = 0;
    virtual double textHeight(std::string_view text) = 0;
    // Width from the text's start to the right side of its ink, twips: the
    // advance, or more where the last letters lean or reach past it (an
    // italic's slant). The default surface draws no letter past its advance.
    virtual double inkWidth(std::string_view text) { return textWidth(text); }
    // Width in twips of the line a pen of `width` draws (pixels on a screen,
    // 1/600 inch on paper); a screen of 96 dots per inch by default.
    virtual double penWidthTwips(int width) const;

    // Where the ink of a text in the current font lies, twips below the top
    // of its line (the position it is written at): from `haut` down to `bas`;
    // both 0 for a text of blanks. The whole line unless a surface knows its
    // letters' shapes.
    struct Encre {
        double haut = 0, bas = 0;
    };
    virtual Encre encre(std::string_view text);

    // What a page of the note is counted on (output/Pagination.h): the height
    // of the drawing area and that of a text line in the current font. A
    // surface that draws a larger page reduced counts as that page.
    struct PageComptee {
        double hauteur = 0, ligne = 0;
    };
    virtual PageComptee pageComptee() { return {scaleHeight(), textHeight("X")}; }

    // Paints the picture stretched into the box of corner (x, y), width w and
    // height h. An empty picture or box paints nothing.
    virtual void paintPicture(const QImage& picture, double x, double y, double w, double h) = 0;

protected:
    // Draws the text with its top-left corner at (x, y); lineEnd tells whether
    // the line ends after it (a recording keeps it).
    virtual void drawText(double x, double y, std::string_view text, bool lineEnd) = 0;
    // Called after any change of the font attributes.
    virtual void fontChanged() {}

private:
    double x_ = 0;
    double y_ = 0;
    FontAttributes font_;
    QColor color_ = Qt::black;
    QColor backColor_ = Qt::white;
    DrawStyle style_ = DrawStyle::Solid;
    int width_ = 1;
    bool transparent_ = true;
};

}  // namespace zel
