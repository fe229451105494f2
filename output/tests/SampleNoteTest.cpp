// A sample note using every code of the markup, cut into pages and drawn on
// page pictures of a 96-dpi screen, written as PNG files under the test build
// folder (note-snapshots/) for people to look at.

#include "output/NoteRenderer.h"
#include "output/Pagination.h"
#include "output/QPainterTarget.h"
#include "output/tests/PageFixture.h"

#include <QPainter>
#include <QPrinter>

#include <filesystem>
#include <fstream>

namespace {

using namespace zel;

const char* const SampleLines[] = {
    "\\G\\LSample calculation note\\l\\g",
    "",
    "\\T05Text in \\Gbold\\g, \\Iitalic\\i, \\Lunderlined\\l and \\Uoverlined\\u.",
    "\\T05Greek letters: \\Pa b g D s t\\p, strain \\Pe\\p\\-c,Rd\\= = 0.0035",
    "\\T05Powers and indices: m\\+2\\=, W\\-pl,y\\=, \\I\\-reset\\N here",
    "\\T05Moment\\T30M\\-Ed\\=\\T45=\\D6012.50\\t kN.m",
    "\\T05Shear\\T30V\\-Ed\\=\\T45=\\D60125.0\\t kN",
    "\\C50\\GCentred heading\\t",
    "\\S\\Z unknown codes draw nothing",
    "",
    "\\B035:SECTION",
    "\\T05Under the picture; a missing one:",
    "\\B020:NOPICTURE",
    "\\E",
    "\\J",
    "A fitted block, drawn as it stands with its \\G codes,",
    "at the largest size at which its widest line fits.",
    "\\j",
    "\\GAfter the block\\g",
};

QImage sectionPicture() {
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(Qt::lightGray);
    p.drawRect(20, 20, 260, 60);   // slab
    p.drawRect(130, 80, 40, 100);  // web
    p.drawRect(90, 170, 120, 20);  // flange
    return picture;
}

class SampleNote : public test::PageFixture {};

TEST_F(SampleNote, EveryCodeDrawnOnPagePicturesAsPng) {
    ASSERT_TRUE(sectionPicture().save(QString::fromStdString(install.file("SECTION.BMP")), "BMP"));
    const std::string notePath = install.file("RESULTAT.TMP");
    {
        std::ofstream note(notePath, std::ios::binary);
        note << "\r\n#DEBUTRESULTATS\r\n";
        for (const char* line : SampleLines)
            note << line << "\r\n";
    }
    logos.logoFabricant = solid(300, 100);
    logos.logoSociete = solid(120, 100);
    logos.cheminLogoSociete = "/cat/CompanyLogo.BMP";

    // A4 proportions on a 96-dpi screen 1280 pixels wide.
    QImage pictures[2] = {pageImage(794, 1123, 96), pageImage(794, 1123, 96)};
    QPainterTarget box0(pictures[0], 1280), box1(pictures[1], 1280);
    auto printer = pdfPrinterA4();
    QPainterTarget paper(*printer);
    SurfacesNote surfaces;
    surfaces.imprimante = &paper;
    surfaces.Img_Note[0] = &box0;
    surfaces.Img_Note[1] = &box1;

    DessinerCadre(box0, 1, 0, env());
    PagesNote pages;
    ASSERT_TRUE(CalculLignesParPage(notePath, box0, paper, app.run, app.settings, pages));
    ASSERT_EQ(pages.NombrePages, 2);  // \E ends the first page
    EXPECT_GE(pages.LignesParPage, LignesParPageMin);

    const std::string folder = std::string(ZEL_TEST_OUTPUT_DIR) + "note-snapshots/";
    std::filesystem::create_directories(folder);
    for (int page = 1; page <= 2; ++page) {
        AfficherPage(0, page, surfaces, pages, notePath, env());
        QPainterTarget& box = page == 1 ? box0 : box1;
        box.end();
        const QImage& picture = pictures[page - 1];
        const QString file =
            QString::fromStdString(folder) + QString("sample-note-page-%1.png").arg(page);
        EXPECT_TRUE(picture.save(file, "PNG"));
        // Ink in the body of the page, under the header band.
        int dark = 0;
        for (int y = 140; y < 600; ++y)
            for (int x = 40; x < 750; ++x)
                dark += qGray(picture.pixel(x, y)) < 128;
        EXPECT_GT(dark, 500) << "page " << page;
    }
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
