#pragma once
// The drawing surface on a real device: the persistent picture of a window's
// page box (a QImage) or the current page of a printer (a QPrinter, which
// also writes PDF). One twip is dpi / 1440 device pixels; a pen width n is n
// pixels on a screen picture and n / 600 inch on a printer.
//
// Fonts: "Arial" is drawn with the metric-compatible Liberation Sans; a font
// named as the symbol font draws its Latin letters as the Greek letters they
// stand for (output/SymbolFont.h), in the note font. A condensed font is the
// font drawn narrower by its stretch. On paper narrower than A4 (A5) every
// text is drawn smaller in proportion to the paper's width, so that the page
// keeps the lines of the A4 page it reduces; its pages are counted as that
// A4 page's.

#include "output/DrawTarget.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

class QPrinter;

namespace zel {

// The fonts of the note, as the settings name them.
struct NoteFonts {
    std::string normale = "Arial";
    std::string symbole = "Symbol";
};

class QPainterTarget : public DrawTarget {
public:
    // A screen picture, shown on a screen this many pixels wide. Its twips
    // follow the image's dots per inch (see pageImage).
    QPainterTarget(QImage& image, int screenWidthPixels);
    // The current page of a printer: its printable area. Painting begins the
    // document at the first drawing; end() ends it.
    explicit QPainterTarget(QPrinter& printer);
    ~QPainterTarget() override;
    QPainterTarget(const QPainterTarget&) = delete;
    QPainterTarget& operator=(const QPainterTarget&) = delete;

    void setNoteFonts(NoteFonts fonts);
    // A screen picture inside a box wider than the picture (its border).
    void setTotalWidth(double twips) { totalWidth_ = twips; }

    double scaleWidth() const override;
    double scaleHeight() const override;
    double totalWidth() const override;
    bool isPrinter() const override { return printer_ != nullptr; }
    int screenWidthPixels() const override { return printer_ ? 0 : screenWidthPixels_; }

    void clear() override;
    void line(double x1, double y1, double x2, double y2) override;
    void rectangle(double x1, double y1, double x2, double y2) override;
    void arc(double x, double y, double radius, double start, double end) override;
    void circle(double x, double y, double radius) override;
    void filledBox(double x1, double y1, double x2, double y2, QColor fill) override;
    double textWidth(std::string_view text) override;
    double textHeight(std::string_view text) override;
    double inkWidth(std::string_view text) override;
    double penWidthTwips(int width) const override;
    Encre encre(std::string_view text) override;
    PageComptee pageComptee() override;
    void paintPicture(const QImage& picture, double x, double y, double w, double h) override;

    // Printer: ends the page and starts the next one.
    void newPage();
    // Printer: the next drawing starts a new page (a PDF file that goes on
    // after the end of one document with the next one).
    void newPageAtNextDrawing() { pendingNewPage_ = printer_ && painter_.isActive(); }
    // Ends painting: the image holds the drawing; a printer's document is
    // complete. The next drawing begins again. False when the device refused
    // the end (a print job the printer did not take); true when nothing was
    // being painted.
    bool end();

    // Width of the pen in device pixels.
    double penWidthPixels() const;
    // The font family a font name is drawn with.
    QString familyOf(const std::string& name) const;
    // The factor of the font sizes on this surface: 1 on a screen and on
    // paper at least as wide as A4, the paper's width over A4's below.
    double paperScale() const;

protected:
    void drawText(double x, double y, std::string_view text, bool lineEnd) override;

private:
    // A font as drawn on this surface: its metrics, whether it is the symbol
    // font, and the widths of the texts measured in it so far (device
    // pixels, not condensed). A note draws with a handful of fonts and
    // measures the same words many times over as it lays out its lines.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    struct DrawnFont {
        QFontMetricsF metrics;
        bool symbol;
        std::unordered_map<std::string, double, TextHash, std::equal_to<>> widths;
        // The right side of the ink of the texts measured so far, likewise.
        std::unordered_map<std::string, double, TextHash, std::equal_to<>> inks;
    };
    // What sets a width: name, size as drawn, bold, italic.
    using FontKey = std::tuple<std::string, double, bool, bool>;

    QPaintDevice& device() const;
    QPainter& painter();
    QPen pen() const;
    bool symbolFont() const;
    QString shownText(std::string_view text);
    DrawnFont& drawnFont();
    const QFontMetricsF& metrics() { return drawnFont().metrics; }
    QFont qfont(double scale) const;
    double px(double twipsX) const { return twipsX * dpiX_ / 1440.0; }
    double py(double twipsY) const { return twipsY * dpiY_ / 1440.0; }

    QImage* image_ = nullptr;
    QPrinter* printer_ = nullptr;
    int screenWidthPixels_ = 0;
    double dpiX_ = 96, dpiY_ = 96;
    double totalWidth_ = 0;
    NoteFonts fonts_;
    QPainter painter_;
    std::map<FontKey, DrawnFont> fontsDrawn_;
    // The current font's entry and the font attributes and paper scale it
    // was found for. The paper is read again when the font changes.
    DrawnFont* drawn_ = nullptr;
    FontAttributes drawnFor_;
    double drawnScale_ = 1;
    bool pendingNewPage_ = false;
};

// A white page picture of the given size in pixels at the given dots per inch.
QImage pageImage(int widthPixels, int heightPixels, int dpi);

// The PDF printer: an A4 upright page at high resolution, writing to `file`
// (may be empty while the printer only measures).
std::unique_ptr<QPrinter> pdfPrinterA4(const QString& file = {});

}  // namespace zel
