// The internal-force diagram viewer on the offscreen platform, on diagram
// files written here in the file's layout. The expected values are worked by
// hand for a simply supported span L = 600 cm under q = 20 daN/cm (20 kN/m):
// V = q (L/2 - x), M = q x (L - x) / 2, so Vmax = qL/2 = 6000 daN = 60 kN and
// Mmax = qL^2/8 = 900000 daN.cm = 90 kN.m.

#include "core/BinaryFile.h"
#include "core/Files.h"
#include "core/Messages.h"
#include "core/ProjectFile.h"
#include "core/tests/TestSupport.h"
#include "output/DiagramDrawing.h"
#include "output/Frm_Diagrammes.h"
#include "output/RecordingTarget.h"
#include "core/Application.h"
#include "platform/headless/HeadlessPlatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <vector>

namespace zel {
namespace {

constexpr double L = 600;   // cm
constexpr double q = 20;    // daN/cm
constexpr int Elements = 6;  // of 100 cm; points 2e - 1 and 2e at the ends of element e
constexpr int N = 2 * Elements;

struct Point {
    float x, V, M;
};

// The element-end points of the span under q, with a point load P at mid-span.
std::vector<Point> travee(double P = 0) {
    std::vector<Point> points;
    for (int e = 1; e <= Elements; ++e)
        for (double x : {(e - 1) * 100.0, e * 100.0}) {
            // Left of the load for the end of element 3, right of it for the start of element 4.
            const bool gauche = (x < 300) || (x == 300 && e == 3);
            const double V = q * (L / 2 - x) + (gauche ? P / 2 : -P / 2);
            const double M = q * x * (L - x) / 2 + P * std::min(x, L - x) / 2;
            points.push_back({static_cast<float>(x), static_cast<float>(V), static_cast<float>(M)});
        }
    return points;
}

struct Bloc {
    std::string nom;
    std::vector<Point> points;
};

// The file's bytes: N, C, 30 directory entries, then the blocks.
std::vector<uint8_t> fichier(const std::vector<Bloc>& blocs, int points = N) {
    BinaryWriter w;
    w.writeInteger(static_cast<int16_t>(points));
    w.writeInteger(static_cast<int16_t>(blocs.size()));
    int32_t debut = 245;
    const int32_t longueur = 56 + 12 * points;
    for (size_t k = 0; k < blocs.size(); ++k) {
        w.seek(5 + 8 * static_cast<int64_t>(k));
        w.writeLong(debut + static_cast<int32_t>(k) * longueur);
        w.writeLong(longueur);
    }
    w.seek(debut);
    for (const Bloc& b : blocs) {
        w.writeString(b.nom, 50);
        w.writeInteger(0);
        w.writeInteger(0);
        w.writeInteger(1);
        for (const Point& p : b.points) {
            w.writeSingle(p.x);
            w.writeSingle(p.V);
            w.writeSingle(p.M);
        }
    }
    std::vector<uint8_t> bytes = w.bytes();
    bytes.resize(std::max<size_t>(bytes.size(), 244));
    return bytes;
}

class Diagrammes : public ::testing::Test {
protected:
    Diagrammes() {
        std::ofstream msg(install.file("ZEL_UK.MSG"), std::ios::binary);
        msg << "#EDITION\r\nNote\r\n#DIAGRAMMES\r\nDiagrams\r\nClose\r\n";
        msg.close();
        app.run.Langue = "UK";
        app.run.RepInstallation = install.folder();
        app.run.RepApplicationData = user.folder();
        InitialiserUnites(app.settings.Unites);
        app.settings.Unites.UniteForce = 2;     // kN
        app.settings.Unites.UniteLongueur = 2;  // m
        app.project.Portees[0] = 0;
        app.project.Portees[1] = static_cast<float>(L);
        app.project.Portees[2] = 0;
    }

    void ecrire(const std::vector<uint8_t>& bytes) {
        writeAllBytes(CheminDiagrammes(app.run), bytes);
    }

    std::unique_ptr<Frm_Diagrammes> ouvrir() {
        auto f = std::make_unique<Frm_Diagrammes>(app);
        f->show();
        QApplication::processEvents();
        return f;
    }

    template <class T = QWidget>
    static T* controle(Frm_Diagrammes& f, const char* nom) {
        T* c = f.findChild<T*>(nom);
        EXPECT_TRUE(c) << nom;
        return c;
    }
    static std::string texte(Frm_Diagrammes& f, const char* label) {
        return controle<QLabel>(f, label)->text().toStdString();
    }
    static std::vector<std::string> liste(Frm_Diagrammes& f) {
        std::vector<std::string> noms;
        auto* lst = controle<QListWidget>(f, "Lst_CasCombinaisons");
        for (int i = 0; i < lst->count(); ++i)
            noms.push_back(lst->item(i)->text().toStdString());
        return noms;
    }
    // The picture abscissa (twips) of a beam abscissa (cm): 473 pixels of 15
    // twips make W = 7095, m = W / 20 = 354.75, k = (W - 2m) / L = 10.6425.
    static double X(double x) { return 354.75 + 10.6425 * x; }
    static std::string curseur(Frm_Diagrammes& f, double xPicture) {
        f.Img_Diagrammes_MouseDown(xPicture);
        const std::string t = texte(f, "Etq_Curseur");
        f.Img_Diagrammes_MouseUp();
        return t;
    }
    int messagesLireCasBIN() const {
        int n = 0;
        for (const RecordedMessage& m : headless.messages)
            n += m.text.rfind("[LireCasBIN]:", 0) == 0;
        return n;
    }

    test::ScratchFolder install;
    test::ScratchFolder user;
    ScopedLanguageFiles files{install.folder(), "UK"};
    HeadlessPlatform headless;
    ScopedPlatform scope{headless};
    Application app;
};

TEST_F(Diagrammes, ListsEveryBlockAndShowsTheLargestValuesInTheDisplayUnits) {
    ecrire(fichier({{"Permanent loads", travee()}, {"Variable 1", travee()},
                    {"Variable 1", travee()}}));
    struct Cas {
        int force, longueur;
        const char* mmax;
        const char* vmax;
    };
    // 900000 daN.cm and 6000 daN times the unit factors (10, 1, 0.01).
    const Cas cas[] = {
        {2, 2, "Mmax = 90. kN.m", "Vmax = 60. kN"},
        {1, 1, "Mmax = 900000. daN.cm", "Vmax = 6000. daN"},
        {0, 0, "Mmax = 9.E+07 N.mm", "Vmax = 60000. N"},
    };
    for (const Cas& c : cas) {
        app.settings.Unites.UniteForce = c.force;
        app.settings.Unites.UniteLongueur = c.longueur;
        auto f = ouvrir();
        EXPECT_EQ(f->windowTitle().toStdString(), "Diagrams");
        EXPECT_EQ(controle<QAbstractButton>(*f, "Cmd_Quitter")->text().toStdString(), "Close");
        // The same name stands once per analysed pattern.
        EXPECT_EQ(liste(*f), (std::vector<std::string>{"Permanent loads", "Variable 1", "Variable 1"}));
        EXPECT_EQ(controle<QListWidget>(*f, "Lst_CasCombinaisons")->currentRow(), 0);
        EXPECT_EQ(texte(*f, "Etq_Mmax"), c.mmax);
        EXPECT_FALSE(controle<QLabel>(*f, "Etq_Vmax")->isVisibleTo(f.get()));
        controle<QAbstractButton>(*f, "CCh_Efforts(1)")->click();
        EXPECT_EQ(texte(*f, "Etq_Vmax"), c.vmax);
        EXPECT_TRUE(controle<QLabel>(*f, "Etq_Vmax")->isVisibleTo(f.get()));
    }
    EXPECT_TRUE(headless.messages.empty());
}

// A maximum shows whole, its unit included, in every display unit: the
// moments of the span scaled to 479018 daN.cm (47901.8 kN.mm) and 1264010
// daN.cm (1.26401E+06 daN.cm), the widest texts the units give, fit their
// labels, which stay inside the panel.
TEST_F(Diagrammes, AMaximumShowsWholeWithItsUnit) {
    struct Cas {
        int force, longueur;
        double M;  // daN.cm
        const char* mmax;
    } cas[] = {
        {2, 0, 479018, "Mmax = 47901.8 kN.mm"},
        {1, 1, 1264010, "Mmax = 1.26401E+06 daN.cm"},
        {0, 0, 900000, "Mmax = 9.E+07 N.mm"},
        {2, 2, 900000, "Mmax = 90. kN.m"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mmax);
        std::vector<Point> points = travee();
        for (Point& p : points) {
            p.M = static_cast<float>(p.M * (c.M / 900000));
            p.V = static_cast<float>(p.V * (c.M / 900000));
        }
        ecrire(fichier({{"Permanent loads", points}}));
        app.settings.Unites.UniteForce = c.force;
        app.settings.Unites.UniteLongueur = c.longueur;
        auto f = ouvrir();
        controle<QAbstractButton>(*f, "CCh_Efforts(1)")->click();
        EXPECT_EQ(texte(*f, "Etq_Mmax"), c.mmax);
        const QWidget* panneau = controle(*f, "Picture1");
        for (const char* nom : {"Etq_Mmax", "Etq_Vmax"}) {
            SCOPED_TRACE(nom);
            const QLabel* etiquette = controle<QLabel>(*f, nom);
            EXPECT_LE(QFontMetrics(etiquette->font()).horizontalAdvance(etiquette->text()),
                      etiquette->contentsRect().width());
            EXPECT_LE(etiquette->geometry().right(), panneau->width() - 1);
            EXPECT_GE(QFontInfo(etiquette->font()).pixelSize(), 8);  // 6 points at 96 dpi
        }
    }
}

// Values computed in single precision leave noise where the value is zero:
// below the last digit shown (0.001 in the display unit for a maximum, 0.01
// for the cursor) a value shows as 0, never as 6.47269E-10.
TEST_F(Diagrammes, RoundingNoiseShowsAsZero) {
    std::vector<Point> bruit = travee();
    for (Point& p : bruit) {
        p.V = 6.47269e-8f;  // daN: 6.47269E-10 kN
        p.M = -3.1e-4f;     // daN.cm: -3.1E-08 kN.m
    }
    ecrire(fichier({{"Noise", bruit}}));
    auto f = ouvrir();
    EXPECT_EQ(texte(*f, "Etq_Mmax"), "Mmax = 0 kN.m");
    controle<QAbstractButton>(*f, "CCh_Efforts(1)")->click();
    EXPECT_EQ(texte(*f, "Etq_Vmax"), "Vmax = 0 kN");
    EXPECT_EQ(curseur(*f, X(150)), "x =  1.500 m\nM =  0.00 kN.m\nV =  0.00 kN");
    // In newtons the same noise is still far below 0.001 N.
    app.settings.Unites.UniteForce = 0;
    auto g = ouvrir();
    controle<QAbstractButton>(*g, "CCh_Efforts(1)")->click();
    EXPECT_EQ(texte(*g, "Etq_Vmax"), "Vmax = 0 N");
    // A true value just above the precision stays: 0.002 kN = 0.2 daN.
    for (Point& p : bruit)
        p.V = 0.2f;
    ecrire(fichier({{"Small", bruit}}));
    app.settings.Unites.UniteForce = 2;
    auto h = ouvrir();
    controle<QAbstractButton>(*h, "CCh_Efforts(1)")->click();
    EXPECT_EQ(texte(*h, "Etq_Vmax"), "Vmax = 0.002 kN");
}

TEST_F(Diagrammes, ScalesPutTheLargestValueOfAllBlocksAt45PercentOfTheHeight) {
    // The second block carries twice the load: it sets both scales.
    std::vector<Point> double_ = travee();
    for (Point& p : double_) {
        p.V *= 2;
        p.M *= 2;
    }
    ecrire(fichier({{"G", travee()}, {"2G", double_}}));
    auto f = ouvrir();
    // H = 257 pixels = 3855 twips; 0.45 H / 1800000 and 0.45 H / 12000.
    EXPECT_NEAR(f->echelles().sM, 0.45 * 3855 / 1800000, 1e-12);
    EXPECT_NEAR(f->echelles().sV, 0.45 * 3855 / 12000, 1e-12);
    EXPECT_DOUBLE_EQ(f->longueurTotale(), 600);
}

TEST_F(Diagrammes, CursorReadsTheValuesAtItsAbscissaInMetresAndKilonewtons) {
    ecrire(fichier({{"G", travee()}}));
    app.settings.Unites.UniteForce = 0;  // the read-out ignores the display units
    app.settings.Unites.UniteLongueur = 0;
    auto f = ouvrir();
    // Mid-span, a point: M = qL^2/8 = 900000 daN.cm = 90 kN.m.
    EXPECT_EQ(curseur(*f, X(300)), "x =  3.000 m\nM =  90.00 kN.m");
    // Between the points at 0 and 100 cm (M 0 and 500000): the linear
    // interpolation 250000 daN.cm, not the parabola's 275000.
    EXPECT_EQ(curseur(*f, X(50)), "x =  0.500 m\nM =  25.00 kN.m");
    // Left of the axis start and right of its end: the axis ends.
    EXPECT_EQ(curseur(*f, 0), "x =  0.000 m\nM =  0.00 kN.m");
    EXPECT_EQ(curseur(*f, 7095), "x =  6.000 m\nM =  0.00 kN.m");
    // Both shown: three lines. At 150 cm, between M(100) = 500000 and
    // M(200) = 800000: 650000 daN.cm; V(150) = q (300 - 150) = 3000 daN.
    controle<QAbstractButton>(*f, "CCh_Efforts(1)")->click();
    EXPECT_EQ(curseur(*f, X(150)), "x =  1.500 m\nM =  65.00 kN.m\nV =  30.00 kN");
    // The line and label disappear on release.
    EXPECT_TRUE(controle<QWidget>(*f, "Lin_Curseur")->isHidden());
    EXPECT_TRUE(controle<QWidget>(*f, "Etq_Curseur")->isHidden());
}

TEST_F(Diagrammes, AtAShearJumpTheLeftElementGivesTheValueAndOnlyVGivesTwoLines) {
    // P = 1000 daN at mid-span: V = +500 daN at the end of element 3 and
    // -500 daN at the start of element 4, both at x = 300.
    ecrire(fichier({{"G+P", travee(1000)}}));
    auto f = ouvrir();
    controle<QAbstractButton>(*f, "CCh_Efforts(0)")->click();  // M off
    controle<QAbstractButton>(*f, "CCh_Efforts(1)")->click();  // V on
    EXPECT_FALSE(controle<QLabel>(*f, "Etq_Mmax")->isVisibleTo(f.get()));
    EXPECT_EQ(curseur(*f, X(300)), "x =  3.000 m\nV =  5.00 kN");
    // Neither shown: no cursor at all.
    controle<QAbstractButton>(*f, "CCh_Efforts(1)")->click();
    f->Img_Diagrammes_MouseDown(X(300));
    EXPECT_TRUE(controle<QWidget>(*f, "Lin_Curseur")->isHidden());
}

TEST_F(Diagrammes, MissingFileGivesAnEmptyListWithoutAMessageAndNoCursor) {
    auto f = ouvrir();
    EXPECT_TRUE(liste(*f).empty());
    EXPECT_TRUE(headless.messages.empty());
    f->Img_Diagrammes_MouseDown(X(300));
    EXPECT_TRUE(controle<QWidget>(*f, "Lin_Curseur")->isHidden());
}

TEST_F(Diagrammes, DamagedFilesGiveTheReadBoxAndKeepTheBlocksReadBeforeTheDamage) {
    const std::vector<uint8_t> bon = fichier({{"G", travee()}, {"Q", travee()}});
    struct Cas {
        const char* quoi;
        std::vector<uint8_t> octets;
        std::vector<std::string> listees;
    };
    std::vector<Cas> cas;
    {
        std::vector<uint8_t> b = bon;
        b[2] = 31;  // C = 31
        cas.push_back({"31 blocks", b, {}});
    }
    cas.push_back({"N beyond the file", fichier({{"G", travee()}}, 1000), {}});
    {
        std::vector<uint8_t> b = bon;
        b[4 + 8] = 0x9F;  // block 2 starts at 0x8686 9F.. far beyond the end
        b[4 + 8 + 2] = 0x86;
        cas.push_back({"block offset beyond the end", b, {"G"}});
    }
    {
        std::vector<uint8_t> b = bon;
        b.resize(b.size() - 20);
        cas.push_back({"truncated in block 2", b, {"G"}});
    }
    cas.push_back({"empty", {}, {}});
    {
        std::vector<uint8_t> b = bon;
        b[0] = 0;  // N = 0
        cas.push_back({"no point", b, {}});
    }
    {
        std::vector<Point> nan = travee();
        nan[3].M = std::numeric_limits<float>::quiet_NaN();
        cas.push_back({"a value that is not a number", fichier({{"G", travee()}, {"Q", nan}}), {"G"}});
    }
    for (const Cas& c : cas) {
        headless.messages.clear();
        ecrire(c.octets);
        auto f = ouvrir();
        EXPECT_EQ(liste(*f), c.listees) << c.quoi;
        EXPECT_EQ(messagesLireCasBIN(), 1) << c.quoi;
        // No entry selected; a listed entry still draws when chosen.
        EXPECT_EQ(controle<QListWidget>(*f, "Lst_CasCombinaisons")->currentRow(), -1) << c.quoi;
        if (!c.listees.empty()) {
            auto* lst = controle<QListWidget>(*f, "Lst_CasCombinaisons");
            lst->setCurrentRow(0);
            EXPECT_TRUE(f->trace().dessine) << c.quoi;
            EXPECT_EQ(texte(*f, "Etq_Mmax"), "Mmax = 90. kN.m") << c.quoi;
        }
    }
}

TEST_F(Diagrammes, ReaderReturnsFalseSilentlyBeyondTheLastBlockAndReadsTheHeaderAlone) {
    ecrire(fichier({{"G", travee()}}));
    CasDiagramme cas;
    const std::string chemin = CheminDiagrammes(app.run);
    EXPECT_TRUE(LireCasBIN(chemin, 0, cas));
    EXPECT_EQ(cas.N, N);
    EXPECT_EQ(cas.C, 1);
    EXPECT_FALSE(LireCasBIN(chemin, 2, cas));
    ASSERT_TRUE(LireCasBIN(chemin, 1, cas));
    EXPECT_EQ(cas.nom, "G");
    EXPECT_FLOAT_EQ(cas.x[N], 600);
    EXPECT_FLOAT_EQ(cas.M[6], 900000);  // end of element 3, mid-span
    EXPECT_TRUE(headless.messages.empty());
}

TEST_F(Diagrammes, ABlockHeldDrawsAndReadsItsOwnPointsAfterTheFileGainedPoints) {
    // A block of N points is held; another run then rewrites the file with
    // N + 2 points and no block yet. Reading beyond its last block takes the
    // new header, and the block held must still draw and read its own points.
    const std::string chemin = CheminDiagrammes(app.run);
    ecrire(fichier({{"G", travee()}}));
    CasDiagramme cas;
    ASSERT_TRUE(LireCasBIN(chemin, 1, cas));
    ecrire(fichier({}, N + 2));
    EXPECT_FALSE(LireCasBIN(chemin, 1, cas));
    EXPECT_EQ(cas.N, N + 2);

    const double W = 7095, H = 3855;
    RecordingTarget cible({W, H, 0, false, 1024});
    const EchellesDiagrammes echelles = calculerEchelles({900000, 6000}, H);
    DessinerDiagrammes(cible, cas, L, echelles, 1, {true, true});
    // The axis, a tick per point, two lines per point for each diagram.
    EXPECT_EQ(cible.operationsOf(RecordedOperation::Kind::Line).size(), 1u + N + 4u * N);
    ExtremesDiagrammes extremes;
    cumulerExtremes(cas, extremes);
    EXPECT_FLOAT_EQ(extremes.maxM, 900000);  // qL^2/8
    // Mid-span is a point (qL^2/8); beyond the last point nothing is found.
    EXPECT_DOUBLE_EQ(valeursAbscisse(cas, 300, L).M, 900000);
    EXPECT_FALSE(valeursAbscisse(cas, 700, L).trouve);
    EXPECT_TRUE(headless.messages.empty());
}

TEST_F(Diagrammes, AValueTooLargeForTheDisplayUnitGivesTheDrawingBoxAndTheWindowStaysUsable) {
    // A damaged block with a finite moment of 1e37 daN.cm: in N.mm (a factor
    // of 10 x 10) it is 1e39, beyond the largest Single (3.4e38).
    std::vector<Point> enorme = travee();
    enorme[5].M = 1e37f;
    ecrire(fichier({{"G", enorme}}));
    app.settings.Unites.UniteForce = 0;     // N
    app.settings.Unites.UniteLongueur = 0;  // mm
    std::unique_ptr<Frm_Diagrammes> f;
    ASSERT_NO_THROW(f = ouvrir());
    ASSERT_EQ(headless.messages.size(), 1u);
    EXPECT_EQ(headless.messages[0].text.rfind("[DessinerDiagrammes]:", 0), 0u)
        << headless.messages[0].text;
    EXPECT_TRUE(f->trace().dessine);
    // The shear still shows: 6000 daN = 60000 N (qL/2).
    headless.messages.clear();
    ASSERT_NO_THROW(controle<QAbstractButton>(*f, "CCh_Efforts(0)")->click());
    ASSERT_NO_THROW(controle<QAbstractButton>(*f, "CCh_Efforts(1)")->click());
    EXPECT_TRUE(headless.messages.empty());
    EXPECT_EQ(texte(*f, "Etq_Vmax"), "Vmax = 60000. N");
}

TEST(DessinerDiagrammes, AxisTicksAndHatchedDiagramScaledByTheZoom) {
    CasDiagramme cas;
    cas.N = N;
    cas.x.redim(1, N);
    cas.V.redim(1, N);
    cas.M.redim(1, N);
    const std::vector<Point> points = travee();
    for (int j = 1; j <= N; ++j) {
        cas.x[j] = points[static_cast<size_t>(j - 1)].x;
        cas.V[j] = points[static_cast<size_t>(j - 1)].V;
        cas.M[j] = points[static_cast<size_t>(j - 1)].M;
    }
    const double W = 7095, H = 3855, y0 = H / 2;
    const EchellesDiagrammes echelles = calculerEchelles({900000, 6000}, H);
    for (int z : {1, 2}) {
        RecordingTarget cible({W, H, 0, false, 1024});
        const TraceDiagrammes t = DessinerDiagrammes(cible, cas, L, echelles, z, {true, false});
        EXPECT_DOUBLE_EQ(t.m, 354.75);
        EXPECT_DOUBLE_EQ(t.k, (W - 709.5) / 600);
        EXPECT_FLOAT_EQ(t.maxM, 900000);
        const auto lignes = cible.operationsOf(RecordedOperation::Kind::Line);
        // The white axis at 3 pixels, then N ticks of half a line of 9 points
        // (180 / 2 twips on the recording target), then two lines per point.
        ASSERT_EQ(lignes.size(), 1u + N + 2u * N);
        EXPECT_EQ(lignes[0].width, 3);
        EXPECT_EQ(lignes[0].color, QColor(255, 255, 255));
        EXPECT_DOUBLE_EQ(lignes[0].x1, 354.75);
        EXPECT_DOUBLE_EQ(lignes[0].x2, W - 354.75);
        EXPECT_DOUBLE_EQ(lignes[0].y1, y0);
        EXPECT_DOUBLE_EQ(lignes[1].y2, y0 + 90);
        // The hatch at mid-span (point 6): qL^2/8 reaches 0.45 H z below the axis.
        const RecordedOperation& hachure = lignes[1 + N + 2 * 5 + 1];
        EXPECT_EQ(hachure.color, QColor(0, 0, 255));
        EXPECT_DOUBLE_EQ(hachure.x1, 354.75 + 300 * (W - 709.5) / 600);
        EXPECT_NEAR(hachure.y2, y0 + 0.45 * H * z, 1e-6);
    }
    // Nothing shown, or a beam of no length: only the clearing.
    for (auto [longueur, montres] : {std::pair{L, DiagrammesMontres{}},
                                     std::pair{0.0, DiagrammesMontres{true, true}}}) {
        RecordingTarget cible({W, H, 0, false, 1024});
        EXPECT_FALSE(DessinerDiagrammes(cible, cas, longueur, echelles, 1, montres).dessine);
        ASSERT_EQ(cible.operations().size(), 1u);
        EXPECT_EQ(cible.operations()[0].kind, RecordedOperation::Kind::Clear);
    }
}

TEST_F(Diagrammes, ZoomBarRedrawsAndTheWindowIsSavedAsAPicture) {
    ecrire(fichier({{"Permanent loads", travee(1000)}}));
    auto f = ouvrir();
    controle<QAbstractButton>(*f, "CCh_Efforts(1)")->click();
    const QImage avant = f->image();
    controle<QScrollBar>(*f, "DFH_Agrandir")->setValue(3);
    EXPECT_NE(f->image(), avant);
    // The picture keeps its grey background.
    EXPECT_EQ(f->image().pixelColor(2, 2), QColor(192, 192, 192));
    f->Img_Diagrammes_MouseDown(X(200));
    f->grab().save(QString(ZEL_TEST_OUTPUT_DIR) + "Frm_Diagrammes.png");
    f->Img_Diagrammes_MouseUp();
}

}  // namespace
}  // namespace zel
