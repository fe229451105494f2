// Printing of the note without a window: the page list, and the documents
// sent to a recording printer.

#include "core/RuntimeError.h"
#include "output/ImpressionNote.h"
#include "output/RecordingTarget.h"
#include "output/tests/PageFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace zel {
namespace {

std::vector<int> pagesChoisies(const BoundedArray<int>& pages) {
    std::vector<int> out;
    for (int p = pages.lower(); p <= pages.upper(); ++p)
        if (pages[p] != 0)
            out.push_back(p);
    return out;
}

struct CasListe {
    const char* texte;
    bool valide;
    std::vector<int> pages;  // when valid
};

TEST(ListeNumeros, ListsOfANoteOfTenPages) {
    const CasListe cas[] = {
        {"3;4; 7 - 8", true, {3, 4, 7, 8}},  // the hint's own example
        {"5-5", true, {5}},
        {"8-7", false, {}},
        {"3 5 9", true, {3, 5, 9}},
        {"3 -4", true, {3, 4}},  // a range, not two pages
        {"9;2;2;1-3", true, {1, 2, 3, 9}},
        {"  3  ;  10 ", true, {3, 10}},
        {"3  5", true, {3, 5}},  // blanks in a run
        {"2.5", true, {2}},      // rounded half to even
        {"3.5", true, {4}},
        {"", false, {}},
        {"   ", false, {}},
        {"3;", false, {}},   // an empty last group
        {";3", false, {}},   // an empty first group
        {"0", false, {}},
        {"11", false, {}},  // n + 1
        {"7-", false, {}},
        {"-4", false, {}},
        {"a", false, {}},
        {"3 a", false, {}},
        {"3b", false, {}},
        {"2-x", false, {}},
        {"1-3-5", false, {}},  // the end "3-5" is not a number
    };
    for (const CasListe& c : cas) {
        BoundedArray<int> pages;
        EXPECT_EQ(ListeNumeros(c.texte, 10, pages), c.valide) << c.texte;
        if (c.valide) {
            EXPECT_EQ(pagesChoisies(pages), c.pages) << c.texte;
        }
    }
}

TEST(ListeNumeros, ANumberBeyondAnIntegerOrANoteWithoutPagesIsARunTimeError) {
    BoundedArray<int> pages;
    EXPECT_THROW(ListeNumeros("99999", 10, pages), RuntimeError);  // above 32767
    EXPECT_THROW(ListeNumeros("1", 0, pages), RuntimeError);
    EXPECT_FALSE(ListeNumeros("", 0, pages));  // an empty field is refused first
}

TEST(ListeNumeros, AFailureKeepsThePagesMarkedSoFar) {
    BoundedArray<int> pages;
    EXPECT_FALSE(ListeNumeros("2;4;x", 5, pages));
    EXPECT_EQ(pagesChoisies(pages), (std::vector<int>{2, 4}));
}

// A page table of the given first and last lines.
PagesNote table(const std::vector<std::pair<int, int>>& pages) {
    PagesNote t;
    t.NombrePages = static_cast<int>(pages.size());
    t.TablePages.redim(1, 2, 1, t.NombrePages);
    for (int p = 1; p <= t.NombrePages; ++p)
        std::tie(t.TablePages(1, p), t.TablePages(2, p)) = pages[static_cast<size_t>(p - 1)];
    return t;
}

// Screen pages of ten lines, paper pages of six: a page of the screen is
// printed on every paper page that holds one of its lines (screen page 2,
// lines 11 to 20, lies on paper pages 2 to 4: lines 7-12, 13-18, 19-24).
TEST(ListeNumeros, ScreenPagesChosenBecomeThePaperPagesHoldingTheirLines) {
    const PagesNote ecran = table({{1, 10}, {11, 20}, {21, 30}});
    const PagesNote papier = table({{1, 6}, {7, 12}, {13, 18}, {19, 24}, {25, 30}});
    const struct {
        const char* liste;
        std::vector<int> pages;
    } cas[] = {{"2", {2, 3, 4}}, {"1;3", {1, 2, 4, 5}}, {"1-3", {1, 2, 3, 4, 5}}};
    for (const auto& c : cas) {
        BoundedArray<int> choisies;
        ASSERT_TRUE(ListeNumeros(c.liste, 3, choisies));
        const BoundedArray<int> imprimees = pagesPapierDesPagesEcran(ecran, choisies, papier);
        EXPECT_EQ(imprimees.upper(), 5);
        EXPECT_EQ(pagesChoisies(imprimees), c.pages) << c.liste;
    }
}

// A printer that records its documents: each page as the texts drawn on it,
// with the orientation it was drawn in, and the document operations.
class ImprimanteEnregistree : public SessionImpression {
public:
    DrawTarget& cible() override { return cible_; }
    void setOrientation(int orientation) override {
        orientation_ = orientation;
        journal.push_back("orientation " + std::to_string(orientation));
    }
    void NewPage() override { journal.push_back("page"); }
    void EndDoc() override { journal.push_back("fin"); }
    void KillDoc() override { journal.push_back("annule"); }

    // A drawn item, noted with the orientation of its page.
    void noter(const std::string& quoi) {
        journal.push_back(quoi + (orientation_ == 2 ? " (sideways)" : ""));
    }
    // The page numbers of the frames drawn, in order.
    std::vector<std::string> numeros() const {
        std::vector<std::string> out;
        for (const RecordedOperation& op : cible_.operationsOf(RecordedOperation::Kind::Text))
            if (op.text.rfind("Page ", 0) == 0)
                out.push_back(op.text);
        return out;
    }

    std::vector<std::string> journal;

private:
    RecordingTarget cible_{RecordedSurface{16000, 10800, 0, true, 0}};
    int orientation_ = 1;
};

class Impression : public test::PageFixture {
protected:
    Impression() {
        pages.NombrePages = 5;
        pages.pageNote = [this](int p, int total) {
            imprimante.noter("note " + std::to_string(p));
            totauxNote.push_back(total);
        };
        pages.Dessin = [this](DrawTarget& cible, double& zoom, double abscisse) {
            EXPECT_TRUE(cible.isPrinter());
            EXPECT_EQ(zoom, 1);
            imprimante.noter("section at " + std::to_string(static_cast<int>(abscisse)));
        };
        pages.DessinLongitudinal = [this](DrawTarget&, double& zoom, int charges) {
            EXPECT_EQ(zoom, 1);
            EXPECT_EQ(charges, 0);  // the printed elevation carries no loads
            imprimante.noter("elevation");
        };
        pages.abscisseCoupe = 450;
        pages.progression = [this](int v) { barre.push_back(v); };
    }

    void imprimer(const ChoixImpression& choix) { imprimerDocuments(imprimante, choix, pages, env()); }

    ImprimanteEnregistree imprimante;
    PagesImprimees pages;
    std::vector<int> barre;
    std::vector<int> totauxNote;  // the total each note page was framed with
};

TEST_F(Impression, WholeNoteUprightThenBothDrawingsSidewaysAsASecondDocument) {
    imprimer({});
    EXPECT_EQ(imprimante.journal,
              (std::vector<std::string>{"note 1", "page", "note 2", "page", "note 3", "page", "note 4",
                                        "page", "note 5", "fin", "orientation 2",
                                        "section at 450 (sideways)", "page",
                                        "elevation (sideways)", "fin", "orientation 1"}));
    // n = 5: the drawings are pages 6 and 7 of 7.
    EXPECT_EQ(imprimante.numeros(), (std::vector<std::string>{"Page 6 / 7", "Page 7 / 7"}));
    EXPECT_EQ(totauxNote, std::vector<int>(5, 7));
    EXPECT_EQ(barre, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 6}));
    EXPECT_EQ(imprimante.cible().drawWidth(), 5);
}

TEST_F(Impression, AListIsPrintedAscendingEachPageOnce) {
    BoundedArray<int> liste;
    ASSERT_TRUE(ListeNumeros("4;2;4 2", 5, liste));
    imprimer({.note = true, .pages = &liste, .coupe = false, .longitudinal = false});
    EXPECT_EQ(imprimante.journal, (std::vector<std::string>{"note 2", "page", "note 4", "fin"}));
    EXPECT_TRUE(imprimante.numeros().empty());
}

// The total on paper counts the pages printed: the note's 5 pages and the
// drawings chosen, which follow the note; a page list prints pages of that
// document under their own numbers; without the note the drawings alone are
// the document.
TEST_F(Impression, TheTotalCountsTheNoteAndTheDrawingsPrinted) {
    BoundedArray<int> liste;
    ASSERT_TRUE(ListeNumeros("2;4", 5, liste));
    const struct Cas {
        const char* quoi;
        ChoixImpression choix;
        std::vector<int> totauxNote;          // one per note page printed
        std::vector<std::string> dessins;     // the drawings' numbers
    } cas[] = {
        {"note and both drawings: 5 + 2", {}, std::vector<int>(5, 7), {"Page 6 / 7", "Page 7 / 7"}},
        {"note alone: 5", {.note = true, .pages = nullptr, .coupe = false, .longitudinal = false},
         std::vector<int>(5, 5), {}},
        {"note and the section: 5 + 1", {.note = true, .pages = nullptr, .coupe = true, .longitudinal = false},
         std::vector<int>(5, 6), {"Page 6 / 6"}},
        {"note and the elevation: 5 + 1",
         {.note = true, .pages = nullptr, .coupe = false, .longitudinal = true}, std::vector<int>(5, 6),
         {"Page 6 / 6"}},
        {"pages 2 and 4 of the note alone", {.note = true, .pages = &liste, .coupe = false, .longitudinal = false},
         {5, 5}, {}},
        {"pages 2 and 4 and the elevation", {.note = true, .pages = &liste, .coupe = false, .longitudinal = true},
         {6, 6}, {"Page 6 / 6"}},
        {"the section alone", {.note = false, .pages = nullptr, .coupe = true, .longitudinal = false}, {},
         {"Page 1 / 1"}},
        {"both drawings alone", {.note = false, .pages = nullptr, .coupe = true, .longitudinal = true}, {},
         {"Page 1 / 2", "Page 2 / 2"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ImprimanteEnregistree papier;
        totauxNote.clear();
        imprimerDocuments(papier, c.choix, pages, env());
        EXPECT_EQ(totauxNote, c.totauxNote);
        EXPECT_EQ(papier.numeros(), c.dessins);
    }
}

TEST_F(Impression, NothingCheckedPrintsNothing) {
    imprimer({.note = false, .pages = nullptr, .coupe = false, .longitudinal = false});
    EXPECT_TRUE(imprimante.journal.empty());
    EXPECT_EQ(barre, std::vector<int>{0});
}

}  // namespace
}  // namespace zel
