#include "output/PageFrame.h"

#include "core/ErrorBox.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/TextWrap.h"
#include "core/Tokenizer.h"

#include <QLocale>

#include <vector>

namespace zel {

namespace {

// The page's dimensions and the fractions of them that the frame is built on.
struct Page {
    double W = 0, H = 0;  // scale width and height
    double m = 0;         // margin W/40
    bool printer = false;

    double headerLine() const { return m + H / 10; }
    double footerLine() const { return H - m - H / 20; }
    double topStripLine() const { return m + H / 30; }
};

// Pen widths: pixels on a screen, 1/600 inch on paper.
int borderWidth(const Page& page) { return page.printer ? 16 : 2; }
int lineWidth(const Page& page) { return page.printer ? 8 : 1; }

// Base font size: from the width of the screen, or 9 on paper.
int baseFontSize(const DrawTarget& cible) {
    if (cible.isPrinter())
        return 9;
    const int pixels = cible.screenWidthPixels();
    if (pixels <= 640)
        return 7;
    if (pixels <= 800)
        return 8;
    return 9;
}

// Writes the text with its start at x and its top at y.
void writeAt(DrawTarget& cible, const std::string& text, double x, double y) {
    cible.setCurrentX(x);
    cible.setCurrentY(y);
    cible.print(text, false);
}

// Writes the text with its start at x, centred vertically on yMiddle.
void writeFromX(DrawTarget& cible, const std::string& text, double x, double yMiddle) {
    writeAt(cible, text, x, yMiddle - cible.textHeight(text) / 2);
}

// Writes the text centred on x, with its top at y.
void writeCentredX(DrawTarget& cible, const std::string& text, double x, double y) {
    writeAt(cible, text, x - cible.textWidth(text) / 2, y);
}

// Writes the text centred on (x, yMiddle).
void writeCentred(DrawTarget& cible, const std::string& text, double x, double yMiddle) {
    writeCentredX(cible, text, x, yMiddle - cible.textHeight(text) / 2);
}

// Writes the text centred on x, with its top at y, condensed to `width` when
// it is wider: a date, a page number or a title keeps all its characters.
void writeCondensedCentredX(DrawTarget& cible, const std::string& text, double x, double y, double width) {
    const double natural = cible.textWidth(text);
    if (natural > width && width > 0)
        cible.setFontStretch(width / natural);
    writeCentredX(cible, text, x, y);
    cible.setFontStretch(1);
}

constexpr const char* Ellipsis = "...";

// The text, or the most of it that `shortened(k)` keeps with k of its n
// characters, no wider than `width`; the largest k below n that fits, 0 when
// none does. Texts widen as characters are added, so k is searched by halves.
template <class Shortened>
std::string fitted(DrawTarget& cible, const std::string& text, double width, Shortened shortened) {
    if (cible.textWidth(text) <= width)
        return text;
    const size_t n = codePoints(text).size() - 1;
    size_t lo = 0, hi = n == 0 ? 0 : n - 1;
    while (lo < hi) {
        const size_t mid = (lo + hi + 1) / 2;
        if (cible.textWidth(shortened(mid)) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    return shortened(lo);
}

// The text cut at its end, with an ellipsis, to the width of its cell.
std::string fittedAtEnd(DrawTarget& cible, const std::string& text, double width) {
    const std::vector<size_t> starts = codePoints(text);
    return fitted(cible, text, width,
                  [&](size_t k) { return text.substr(0, starts[k]) + Ellipsis; });
}

// The text cut in its middle, with an ellipsis, to the width of its cell: the
// start of a path and its file name's end stay.
std::string fittedInMiddle(DrawTarget& cible, const std::string& text, double width) {
    const std::vector<size_t> starts = codePoints(text);
    const size_t n = starts.size() - 1;
    return fitted(cible, text, width, [&](size_t k) {
        return text.substr(0, starts[(k + 1) / 2]) + Ellipsis + text.substr(starts[n - k / 2]);
    });
}

}  // namespace

double demiTraitCadre(const DrawTarget& cible) {
    Page p;
    p.printer = cible.isPrinter();
    return cible.penWidthTwips(borderWidth(p)) / 2;
}

namespace {

void drawBorderAndBands(DrawTarget& cible, const Page& p) {
    cible.setDrawWidth(borderWidth(p));
    cible.rectangle(p.m, p.m, p.W - p.m, p.H - p.m);
    cible.setDrawWidth(lineWidth(p));
    cible.line(p.m, p.headerLine(), p.W - p.m, p.headerLine());
    cible.line(p.m, p.footerLine(), p.W - p.m, p.footerLine());
}

// The title sits on the footer line, centred, in italics of the entry font,
// half a margin clear of the frame's sides.
void writeTitle(DrawTarget& cible, const Page& p, const std::string& titre) {
    cible.setFontItalic(true);
    writeCondensedCentredX(cible, titre, p.W / 2, p.footerLine() - cible.textHeight(titre), p.W - 3 * p.m);
    cible.setFontItalic(false);
}

void drawDividers(DrawTarget& cible, const Page& p) {
    const double headerCell = p.m + p.W / 3;
    cible.line(headerCell, p.m, headerCell, p.headerLine());
    for (double x : {p.m + p.W / 5, p.W - p.m - p.W / 5})
        cible.line(x, p.footerLine(), x, p.H - p.m);
}

// Page number in the right footer cell and date in the left one, on the
// middle line of the footer band, each half a margin clear of its cell's
// sides.
void writePageNumberAndDate(DrawTarget& cible, const Page& p, int16_t page, int16_t nombrePages,
                            const EnvironnementPage& env) {
    std::string numero;
    if (page > 0) {
        numero = env.run.EtiquettePage + " " + Format(page, "0");
        if (nombrePages > 0)
            numero += " / " + Format(nombrePages, "0");
    }
    const double y = p.H - p.m - p.H / 40 - cible.textHeight(numero) / 2;
    const double cell = p.W / 5 - p.m;
    if (page > 0)
        writeCondensedCentredX(cible, numero, p.W - p.m - p.W / 10, y, cell);
    const std::string date = env.run.EtiquetteDate + " : " + dateCourte(env.aujourdhui());
    writeCondensedCentredX(cible, date, p.m + p.W / 10, y, cell);
}

// A logo painted stretched into a box of the cell: the cell's width when the
// logo is wide, else the usable height centred on xMiddle.
struct LogoCell {
    double left, right, top;  // the cell inside its inset
    double usableHeight;
    double xMiddle;
};

// Paints the logo into its cell; returns the lower edge of the box it took.
// A logo without width or height is not painted and takes the usable height.
double paintLogo(DrawTarget& cible, const QImage& logo, const LogoCell& cell) {
    if (logo.isNull() || logo.width() <= 0 || logo.height() <= 0)
        return cell.top + cell.usableHeight;
    const double r = static_cast<double>(logo.width()) / logo.height();
    const double cellWidth = cell.right - cell.left;
    if (r * cell.usableHeight > cellWidth) {
        const double height = cellWidth / r;
        cible.paintPicture(logo, cell.left, cell.top, cellWidth, height);
        return cell.top + height;
    }
    const double width = r * cell.usableHeight;
    cible.paintPicture(logo, cell.xMiddle - width / 2, cell.top, width, cell.usableHeight);
    return cell.top + cell.usableHeight;
}

// The maker's logo in the left header cell; returns the lower edge of its box.
double paintMakerLogo(DrawTarget& cible, const Page& p, const QImage& logo) {
    const double inset = p.H >= p.W ? p.W / 50 : p.H / 200;
    return paintLogo(cible, logo,
                     {p.m + inset, p.m + p.W / 3 - inset, p.m + inset, 0.085 * p.H - 2 * inset,
                      p.m + p.W / 6});
}

// The company logo in the right quarter of the header, under the top strip.
void paintCompanyLogo(DrawTarget& cible, const Page& p, const QImage& logo) {
    const double inset = (p.H >= p.W ? p.W / 50 : p.H / 200) / 3;
    const double cellLeft = p.W - p.m - p.W / 4;
    paintLogo(cible, logo,
              {cellLeft + inset, p.W - p.m - inset, p.topStripLine() + inset,
               p.H / 15 - 2 * inset, p.W - p.m - p.W / 8});
}

// Version line under the maker's logo, company in the top strip and the
// three reference rows; `rowsEnd` is the right end of the row lines.
void writeHeader(DrawTarget& cible, const Page& p, double logoBottom, double rowsEnd,
                 const EnvironnementPage& env) {
    const BoundedArray<int>& tailles = env.run.TaillesPolice;
    cible.setFontItalic(true);
    cible.setFontSize(tailles[2]);
    const std::string version = std::string(ProductTitle) + "  v" + env.run.VersionProgramme;
    writeCondensedCentredX(cible, version, p.m + p.W / 6,
                           (logoBottom + p.headerLine() - cible.textHeight("X")) / 2, p.W / 3 - p.m);
    cible.setFontItalic(false);

    const double cellLeft = p.m + p.W / 3;
    cible.line(cellLeft, p.topStripLine(), p.W - p.m, p.topStripLine());
    if (rowsEnd < p.W - p.m)
        cible.line(rowsEnd, p.topStripLine(), rowsEnd, p.headerLine());

    // Each text keeps half a margin clear of its cell's sides.
    cible.setFontBold(true);
    cible.setFontSize(tailles[3]);
    const std::string societe = fittedAtEnd(cible, env.project.SocieteProjet, p.W - p.m - cellLeft - p.m);
    writeCentred(cible, societe, 2 * p.W / 3, p.m + p.H / 60);
    cible.setFontBold(false);
    cible.setFontSize(tailles[2]);

    const double rowHeight = p.H / 45;
    for (int row = 1; row <= 2; ++row) {
        const double y = p.topStripLine() + row * rowHeight;
        cible.line(cellLeft, y, rowsEnd, y);
    }
    const std::string rows[3] = {
        env.run.EtiquetteNomAffaire + " : " + env.project.NomAffaire,
        env.run.EtiquetteReferenceAffaire + " : " + env.project.ReferenceAffaire,
        env.run.EtiquetteReferenceElement + " : " + env.project.ReferenceElement};
    for (int row = 0; row < 3; ++row)
        writeFromX(cible, fittedAtEnd(cible, rows[row], rowsEnd - cellLeft - p.m), cellLeft + p.m / 2,
                   p.m + (4 + 2 * row) * p.H / 90);
}

// The middle footer cell: the designer above, the project path below in a
// font one point smaller.
void writeFooterMiddle(DrawTarget& cible, const Page& p, const EnvironnementPage& env) {
    const double left = p.m + p.W / 5;
    const double middleLine = p.H - p.m - p.H / 40;
    cible.line(left, middleLine, p.W - p.m - p.W / 5, middleLine);
    const double textX = left + p.m / 2;
    const std::string calculateur = env.run.EtiquetteNomCalculateur + " : " + env.project.NomCalculateur;
    writeFromX(cible, fittedAtEnd(cible, calculateur, 0.6 * p.W - 3 * p.m), textX, p.H - p.m - 3 * p.H / 80);
    // A path still too wide once its folders are dropped (a long file name)
    // loses the middle of what is left.
    const double largeurChemin = 0.6 * p.W - 4 * p.m;
    const std::string chemin = fittedInMiddle(
        cible, RaccourcirChemin(cible, env.run.FichierProjet, largeurChemin), largeurChemin);
    const double size = cible.font().size;
    cible.setFontSize(size - 1);
    writeFromX(cible, chemin, textX, p.H - p.m - p.H / 80);
    cible.setFontSize(size);
}

}  // namespace

std::string dateCourte(const QDate& date) {
    // The first punctuation of the locale's short date; "/" where it has none.
    QString separator = "/";
    for (QChar c : QLocale().dateFormat(QLocale::ShortFormat))
        if (!c.isLetter() && !c.isSpace()) {
            separator = c;
            break;
        }
    return date.toString("dd" + separator + "MM" + separator + "yyyy").toStdString();
}

void DessinerCadre(DrawTarget& cible, int16_t page, int16_t nombrePages, EnvironnementPage& env) {
    RunState& run = env.run;
    if (run.LanguePageNote != run.Langue)
        LireMSGGlobal(run);

    Page p{cible.scaleWidth(), cible.scaleHeight(), 0, cible.isPrinter()};
    cible.setDrawStyle(DrawStyle::Solid);
    cible.setFontStretch(1);
    const int a = baseFontSize(cible);
    const int offsets[4] = {-3, 0, 3, 15};
    for (int i = 1; i <= 4; ++i)
        run.TaillesPolice[i] = a + offsets[i - 1];
    p.m = p.W / 40;
    run.MargeX = p.m;
    run.MargeY = p.m;

    drawBorderAndBands(cible, p);
    writeTitle(cible, p, run.TitreCadre);
    drawDividers(cible, p);

    cible.setFontName(env.settings.PoliceNormale);
    cible.setFontSize(run.TaillesPolice[2]);
    cible.setFontBold(true);
    writePageNumberAndDate(cible, p, page, nombrePages, env);

    const double logoBottom = paintMakerLogo(cible, p, env.logos.logoFabricant);
    const bool companyLogo = !Trim(env.logos.cheminLogoSociete).empty();
    if (companyLogo)
        paintCompanyLogo(cible, p, env.logos.logoSociete);
    writeHeader(cible, p, logoBottom, companyLogo ? p.W - p.m - p.W / 4 : p.W - p.m, env);
    writeFooterMiddle(cible, p, env);

    cible.setCurrentY(p.headerLine() + cible.textHeight("X"));
}

std::string RaccourcirChemin(DrawTarget& cible, const std::string& chemin, double largeurMax) {
    // The tokenizer reads "!" as a comment and "#" as the rest of the line: a
    // path holding either is printed whole rather than cut wrongly.
    if (chemin.find_first_of("!#") != std::string::npos)
        return chemin;
    // The pieces between the separators, empty ones dropped: t(1) .. t(n).
    BoundedArray<std::string> t;
    int n = 0;
    DecoupeurLigne().DecouperLigne(chemin, 2, t, n);
    const std::string racine = !chemin.empty() && chemin[0] == '/' ? "/" : "";

    std::string s = chemin;
    int k = 2;
    while (k < n - 1 && cible.textWidth(s) > largeurMax) {
        ++k;
        s = racine + t[1] + "/" + ".../";
        for (int i = k; i <= n - 1; ++i)
            s += t[i] + "/";
        s = Trim(s + t[n]);
    }
    return s;
}

}  // namespace zel
