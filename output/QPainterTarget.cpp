/*
 * Draws on a QImage or a QPrinter, turning twips into device pixels through dpiX_ and dpiY_ (px,
 * py). Every drawing call goes through painter(), which begins painting on the device at the first
 * call and starts any page asked for by newPageAtNextDrawing before it returns; end(), also called
 * by the destructor, closes it. Measures go through drawnFont(), which picks a cached DrawnFont by
 * font name, scaled size, bold and italic, and keeps the width and ink of each text measured in
 * it. On a printer, font sizes are multiplied by paperScale().
 */
#include "output/QPainterTarget.h"

#include "core/RuntimeError.h"
#include "output/SymbolFont.h"

#include <QImage>
#include <QPageLayout>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zel {

namespace {

constexpr int PrinterError = 482;  // the old platform's "Printer error"

// Maps the surface's draw style to a Qt pen; Solid, InsideSolid and any value the switch does not
// list draw a solid line.
Qt::PenStyle qtStyle(DrawStyle style) {
    switch (style) {
    case DrawStyle::Dash: return Qt::DashLine;
    case DrawStyle::Dot: return Qt::DotLine;
    case DrawStyle::DashDot: return Qt::DashDotLine;
    case DrawStyle::DashDotDot: return Qt::DashDotDotLine;
    case DrawStyle::Transparent: return Qt::NoPen;
    case DrawStyle::Solid:
    case DrawStyle::InsideSolid: break;
    }
    return Qt::SolidLine;
}

// The explicit length means the view need not end in a null byte.
QString qtext(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QImage pageImage(int widthPixels, int heightPixels, int dpi) {
    QImage image(widthPixels, heightPixels, QImage::Format_RGB32);
    // For 96 dpi: 96 / 0.0254 = 3779.5, rounded to 3780 dots per metre, which the image reports
    // back as about 96 logical dpi when a QPainterTarget is built on it.
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    return image;
}

std::unique_ptr<QPrinter> pdfPrinterA4(const QString& file) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setOutputFileName(file);
    return printer;
}

QPainterTarget::QPainterTarget(QImage& image, int screenWidthPixels)
    : image_(&image), screenWidthPixels_(screenWidthPixels) {
    // These come from the dots per metre that pageImage sets, so twips follow the picture and not
    // the screen.
    dpiX_ = image.logicalDpiX();
    dpiY_ = image.logicalDpiY();
}

QPainterTarget::QPainterTarget(QPrinter& printer) : printer_(&printer) {
    dpiX_ = dpiY_ = printer.resolution();
}

QPainterTarget::~QPainterTarget() { end(); }

// The family mapping and the symbol flag of each cached font depend on fonts_, so every cached
// font is dropped; drawn_ must be reset too, or it would point into the cleared map.
void QPainterTarget::setNoteFonts(NoteFonts fonts) {
    fonts_ = std::move(fonts);
    fontsDrawn_.clear();
    drawn_ = nullptr;
}

// The printer wins when set; each constructor sets exactly one of the two pointers.
QPaintDevice& QPainterTarget::device() const {
    if (printer_)
        return *printer_;
    return *image_;
}

QPainter& QPainterTarget::painter() {
    if (!painter_.isActive()) {
        // Painting begins only at the first drawing, so a surface used only to measure never opens
        // a document.
        if (!painter_.begin(&device()))
            throw RuntimeError(PrinterError, printer_ ? "Printer error" : "Cannot draw on the picture");
        // Lines stay sharp one-pixel lines, as the page frames were drawn;
        // text and stretched pictures are smoothed.
        painter_.setRenderHint(QPainter::TextAntialiasing);
        painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    if (pendingNewPage_) {
        // The flag is cleared before newPage, so a throw there does not ask for the page again.
        // The page break thus happens only when something is drawn on the new page.
        pendingNewPage_ = false;
        newPage();
    }
    return painter_;
}

void QPainterTarget::newPage() {
    // On a picture this does nothing; a printer that refuses the page raises an error.
    if (printer_ && !printer_->newPage())
        throw RuntimeError(PrinterError, "Printer error");
}

bool QPainterTarget::end() {
    // Returns true when nothing was being painted; otherwise it returns whatever the device
    // answers to the end.
    pendingNewPage_ = false;
    return !painter_.isActive() || painter_.end();
}

// Twips are pixels times 1440 over dpi: 794 pixels at 96 dpi give 11910 twips.
double QPainterTarget::scaleWidth() const { return device().width() * 1440.0 / dpiX_; }

double QPainterTarget::scaleHeight() const { return device().height() * 1440.0 / dpiY_; }

double QPainterTarget::totalWidth() const {
    // On a printer this is the whole paper, margins included, while scaleWidth is the paintable
    // device.
    if (printer_)
        return printer_->pageLayout().fullRectPixels(printer_->resolution()).width() * 1440.0 / dpiX_;
    return totalWidth_ > 0 ? totalWidth_ : scaleWidth();
}

void QPainterTarget::clear() {
    // While a painter is active the fill must go through it; a printer erases nothing, and only
    // the current position returns to the corner.
    if (image_) {
        if (painter_.isActive())
            painter_.fillRect(image_->rect(), backColor());
        else
            image_->fill(backColor());
    }
    setCurrentX(0);
    setCurrentY(0);
}

double QPainterTarget::penWidthPixels() const {
    // A printer pen is measured in 600ths of an inch: width 3 at 1200 dpi is 6 pixels. On a
    // screen, width 0 still draws one pixel.
    return printer_ ? drawWidth() * printer_->resolution() / 600.0 : std::max(1, drawWidth());
}

QPen QPainterTarget::pen() const {
    QPen p(color(), penWidthPixels(), qtStyle(drawStyle()));
    // Flat caps end a line exactly at its ends instead of half the pen width beyond.
    p.setCapStyle(Qt::FlatCap);
    return p;
}

void QPainterTarget::line(double x1, double y1, double x2, double y2) {
    QPainter& p = painter();
    p.setPen(pen());
    p.drawLine(QPointF(px(x1), py(y1)), QPointF(px(x2), py(y2)));
}

void QPainterTarget::rectangle(double x1, double y1, double x2, double y2) {
    QPainter& p = painter();
    p.setPen(pen());
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(px(x1), py(y1)), QPointF(px(x2), py(y2))).normalized());
}

void QPainterTarget::arc(double x, double y, double radius, double start, double end) {
    double span = end - start;
    // Brings the sweep into (0, 2π]: start 3π/2 and end π/2 give −π, then π; equal angles draw a
    // full circle.
    while (span <= 0)
        span += 2 * std::numbers::pi;
    const QRectF box(px(x - radius), py(y - radius), px(2 * radius), py(2 * radius));
    QPainter& p = painter();
    p.setPen(pen());
    // Qt counts arcs in 16ths of a degree, about 916.7 per radian, so π/2 becomes 1440.
    constexpr double sixteenthsPerRadian = 16 * 180 / std::numbers::pi;
    // Positive angles of the painter turn counter-clockwise on the screen too.
    p.drawArc(box, static_cast<int>(std::lround(start * sixteenthsPerRadian)),
              static_cast<int>(std::lround(span * sixteenthsPerRadian)));
}

void QPainterTarget::circle(double x, double y, double radius) {
    QPainter& p = painter();
    p.setPen(pen());
    p.setBrush(Qt::NoBrush);
    // The radius is converted on each axis separately, so it follows dpiX_ and dpiY_ apart.
    p.drawEllipse(QPointF(px(x), py(y)), px(radius), py(radius));
}

void QPainterTarget::filledBox(double x1, double y1, double x2, double y2, QColor fill) {
    // Edges included, as a filled box of the old platform covered the pixels
    // of both corners.
    const QRectF box = QRectF(QPointF(px(x1), py(y1)), QPointF(px(x2), py(y2))).normalized();
    // Without the one-pixel growth a box from pixel 10 to 20 would leave column 20 and row 20
    // unpainted.
    painter().fillRect(box.adjusted(0, 0, 1, 1), fill);
}

QString QPainterTarget::familyOf(const std::string& name) const {
    const QString family = QString::fromStdString(name).trimmed();
    // The symbol font's name, unless it is also the normal font's, draws in the normal family; the
    // recursion lets a normal "Arial" become Liberation Sans too. Names are trimmed and compared
    // without case.
    if (family.compare(QString::fromStdString(fonts_.symbole), Qt::CaseInsensitive) == 0 &&
        family.compare(QString::fromStdString(fonts_.normale), Qt::CaseInsensitive) != 0)
        return familyOf(fonts_.normale);
    if (family.compare("Arial", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    return family;
}

bool QPainterTarget::symbolFont() const {
    // Same test as familyOf, on the current font; it fixes a cached font's symbol flag once.
    const QString name = QString::fromStdString(font().name).trimmed();
    return name.compare(QString::fromStdString(fonts_.symbole), Qt::CaseInsensitive) == 0 &&
           name.compare(QString::fromStdString(fonts_.normale), Qt::CaseInsensitive) != 0;
}

QString QPainterTarget::shownText(std::string_view text) {
    return drawnFont().symbol ? texteSymbole(qtext(text)) : qtext(text);
}

double QPainterTarget::paperScale() const {
    if (!printer_)
        return 1;
    constexpr double A4WidthMm = 210;
    const QSizeF paper = printer_->pageLayout().fullRect(QPageLayout::Millimeter).size();
    // A5 paper, 148 mm wide, gives 148 / 210 ≈ 0.705; wider paper stays at 1, and a zero width
    // gives 1.
    const double width = std::min(paper.width(), paper.height());  // upright or sideways
    return width > 0 ? std::min(1.0, width / A4WidthMm) : 1;
}

QFont QPainterTarget::qfont(double scale) const {
    QFont f(familyOf(font().name));
    // A size of zero or less counts as 1 point; 9 points on A5 becomes about 6.34.
    f.setPointSizeF((font().size > 0 ? font().size : 1) * scale);
    f.setBold(font().bold);
    f.setItalic(font().italic);
    f.setUnderline(font().underline);
    return f;
}

QPainterTarget::DrawnFont& QPainterTarget::drawnFont() {
    const FontAttributes& f = font();
    // The paper may change between two measures (a page set-up before the
    // printing): its scale is read each time, not kept with the font.
    const double scale = paperScale();
    // Underline and stretch are not compared: underline sets no width, and stretch is applied to
    // cached measures after they are read.
    if (drawn_ && f.name == drawnFor_.name && f.size == drawnFor_.size && f.bold == drawnFor_.bold &&
        f.italic == drawnFor_.italic && scale == drawnScale_)
        return *drawn_;
    drawnFor_ = f;
    drawnScale_ = scale;
    const QFont q = qfont(drawnScale_);
    // The key holds the scaled size, so the same size on different papers gets separate entries.
    // std::map nodes do not move, so drawn_ stays valid as later fonts are added.
    const FontKey key{f.name, q.pointSizeF(), f.bold, f.italic};
    auto found = fontsDrawn_.find(key);
    if (found == fontsDrawn_.end())
        found = fontsDrawn_.emplace(key, DrawnFont{QFontMetricsF(q, &device()), symbolFont(), {}, {}}).first;
    drawn_ = &found->second;
    return *drawn_;
}

namespace {

// A measure of a text in device units, kept once made. A surface that lives
// as long as the window forgets its measures now and then rather than grow
// with every note it lays out.
template <class Kept, class Measure>
double keptMeasure(Kept& kept, std::string_view text, Measure measure) {
    // The lookup takes the view directly (TextHash with std::equal_to<>), so a text already
    // measured builds no string.
    auto found = kept.find(text);
    if (found == kept.end()) {
        constexpr size_t MeasuresKept = 50000;
        // Once 50000 texts are kept, the map is emptied before the new one is added.
        if (kept.size() >= MeasuresKept)
            kept.clear();
        found = kept.emplace(std::string(text), measure()).first;
    }
    return found->second;
}

}  // namespace

double QPainterTarget::textWidth(std::string_view text) {
    DrawnFont& drawn = drawnFont();
    const double advance = keptMeasure(drawn.widths, text, [&] {
        return drawn.metrics.horizontalAdvance(shownText(text));
    });
    // The cache holds uncondensed pixels: 100 pixels at 96 dpi with stretch 0.8 give 100 × 0.8 ×
    // 15 = 1200 twips.
    return advance * font().stretch * 1440.0 / dpiX_;
}

// The advance, or the ink's right side where the letters reach past it.
double QPainterTarget::inkWidth(std::string_view text) {
    DrawnFont& drawn = drawnFont();
    const double ink = keptMeasure(drawn.inks, text, [&] {
        const QString shown = shownText(text);
        // An italic letter's ink can reach past its advance; the maximum keeps inkWidth at least
        // textWidth.
        return std::max(drawn.metrics.horizontalAdvance(shown), drawn.metrics.boundingRect(shown).right());
    });
    return ink * font().stretch * 1440.0 / dpiX_;
}

double QPainterTarget::penWidthTwips(int width) const {
    // A printer pen unit is 2.4 twips; on a screen a pen of 0 or 1 is one pixel, 15 twips at 96
    // dpi.
    return printer_ ? width * 1440.0 / 600 : std::max(1, width) * 1440.0 / dpiX_;
}

// The font's line height, whatever the text.
double QPainterTarget::textHeight(std::string_view) { return metrics().height() * 1440.0 / dpiY_; }

DrawTarget::Encre QPainterTarget::encre(std::string_view text) {
    const QRectF ink = metrics().tightBoundingRect(shownText(text));
    if (ink.isEmpty())
        return {};
    const double ascent = metrics().ascent();
    // The tight box is relative to the baseline (top negative); adding the ascent measures from
    // the line's top: ascent 12, ink −9 to 3 gives 3 and 15 pixels, 45 and 225 twips at 96 dpi.
    return {(ascent + ink.top()) * 1440.0 / dpiY_, (ascent + ink.bottom()) * 1440.0 / dpiY_};
}

DrawTarget::PageComptee QPainterTarget::pageComptee() {
    const double scale = paperScale();
    if (scale == 1)
        return DrawTarget::pageComptee();
    // The A4 page this paper draws reduced, in the same orientation and
    // within the same margins of the printer, and its line at full size.
    QPageLayout a4 = printer_->pageLayout();
    a4.setPageSize(QPageSize(QPageSize::A4));
    const double hauteurA4 = a4.paintRectPixels(printer_->resolution()).height() * 1440.0 / dpiY_;
    // A paper shorter than the A4 page it reduces (by more than a percent:
    // A5, A6 and B5 are not) takes the share of that page it draws.
    const double papier = printer_->pageLayout().fullRect(QPageLayout::Millimeter).height() / scale;
    const double part = papier / a4.fullRect(QPageLayout::Millimeter).height();
    // The unscaled font gives the line height the A4 page would have.
    const QFontMetricsF pleine(qfont(1), &device());
    return {hauteurA4 * (part < 0.99 ? part : 1), pleine.height() * 1440.0 / dpiY_};
}

void QPainterTarget::drawText(double x, double y, std::string_view text, bool) {
    if (text.empty())
        return;
    // metrics() refreshes drawnScale_ before qfont(drawnScale_) uses it below, so this call must
    // come first.
    const double ascent = metrics().ascent();
    const double stretch = font().stretch;
    QPainter& p = painter();
    if (!fontTransparent())
        p.fillRect(QRectF(px(x), py(y), px(textWidth(text)), metrics().height()), backColor());
    p.setFont(qfont(drawnScale_));
    p.setPen(QPen(color()));
    if (stretch == 1) {
        // y is the text's top; the baseline lies one ascent below.
        p.drawText(QPointF(px(x), py(y) + ascent), shownText(text));
        return;
    }
    // A condensed text: the letters narrowed from the text's start.
    p.save();
    p.translate(px(x), py(y) + ascent);
    // The scale is applied at the text's start, so the run stays anchored there; save and restore
    // keep it from later drawings.
    p.scale(stretch, 1);
    p.drawText(QPointF(0, 0), shownText(text));
    p.restore();
}

void QPainterTarget::paintPicture(const QImage& picture, double x, double y, double w, double h) {
    // A negative size flips the rectangle into place through normalized(); the picture is
    // stretched to fill it.
    if (picture.isNull() || w == 0 || h == 0)
        return;
    painter().drawImage(QRectF(px(x), py(y), px(w), py(h)).normalized(), picture);
}

}  // namespace zel
