#include "analysis/Mesh.h"

#include "AnalysisFixture.h"
#include "core/RuntimeError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace zel {
namespace {

using essai::poutre;

struct Maillage {
    explicit Maillage(const ProjectData& p) { GenererMaillage(p, modele); }
    bool noeudA(double x) const {
        for (int n = 1; n <= modele.NombreNoeuds; ++n)
            if (std::abs(modele.AbscissesNoeuds[n] - x) < 1e-6)
                return true;
        return false;
    }
    int elements(int longueur) const {
        return modele.NoeudsTravees(longueur, 2) - modele.NoeudsTravees(longueur, 1);
    }
    ModeleAnalyse modele;
};

TEST(Mesh, PlainSpanHasSixtyEqualElements) {
    Maillage m(poutre());
    EXPECT_EQ(m.modele.NombreNoeuds, 61);
    EXPECT_EQ(m.modele.NombreElements, 60);
    EXPECT_EQ(m.modele.NombreEquations, 183);
    for (int e = 1; e <= 60; ++e) {
        EXPECT_NEAR(m.modele.LongueursElements[e], 10, 1e-9);
        EXPECT_DOUBLE_EQ(m.modele.CosinusElements[e], 1);
        EXPECT_DOUBLE_EQ(m.modele.SinusElements[e], 0);
    }
    EXPECT_EQ(m.modele.NoeudsTravees(1, 1), 1);
    EXPECT_EQ(m.modele.NoeudsTravees(1, 2), 61);
    EXPECT_EQ(m.modele.NoeudsTravees(0, 1), 0);
    EXPECT_EQ(m.modele.NoeudsTravees(2, 2), 0);
    // Pinned at node 1, roller at node 61, no rotation restrained.
    DefinirAppuis(poutre(), m.modele, 1);
    EXPECT_EQ(m.modele.RessortsNoeuds(1, 1), RessortAppui);
    EXPECT_EQ(m.modele.RessortsNoeuds(2, 1), RessortAppui);
    EXPECT_EQ(m.modele.RessortsNoeuds(1, 61), 0);
    EXPECT_EQ(m.modele.RessortsNoeuds(2, 61), RessortAppui);
    EXPECT_EQ(m.modele.RessortsNoeuds(3, 1), 0);
}

struct DecoupageConsole {
    const char* nom;
    int type;
    double console;
    int elements;
};

// Target element 600 / 60 = 10 cm (types 1, 2) or 600 / 24 = 25 cm (3 to 6);
// max(round half to even (a / target), 3) + 1 elements.
const DecoupageConsole DecoupagesConsoles[] = {
    {"20 cm: 2 targets, at least 4 elements", 1, 20, 4},
    {"34 cm: 3.4 rounds to 3", 1, 34, 4},
    {"35 cm: 3.5 rounds to 4", 1, 35, 5},
    {"180 cm = 0.3 span: 18 + 1", 2, 180, 19},
    {"180 cm on a slim-floor beam: 7.2 -> 7, + 1", 3, 180, 8},
    {"45 cm = 4.5 targets rounds to 4 (even)", 1, 45, 5},
};

TEST(Mesh, CantileverDivisions) {
    for (const auto& d : DecoupagesConsoles) {
        SCOPED_TRACE(d.nom);
        Maillage gauche(poutre(d.type, d.console));
        EXPECT_EQ(gauche.elements(0), d.elements);
        EXPECT_EQ(gauche.modele.NoeudsTravees(0, 1), 1);
        Maillage droite(poutre(d.type, 0, 600, d.console));
        EXPECT_EQ(droite.elements(2), d.elements);
        EXPECT_EQ(droite.modele.NoeudsTravees(2, 2), droite.modele.NombreNoeuds);
    }
}

struct Insertion {
    const char* nom;
    std::function<void(ProjectData&)> donnees;
    int noeudsAjoutes;
    double abscisse;  // where the node must (or must not) be; < 0: not checked
};

const Insertion Insertions[] = {
    {"point load between nodes", [](ProjectData& p) {
         p.Chargements[2].XConcentrees(1, 1) = 205;
         p.Chargements[2].FConcentrees(1, 1) = 100;
     }, 1, 205},
    {"point load within a fifth of an element of a node", [](ProjectData& p) {
         p.Chargements[2].XConcentrees(1, 1) = 201.5;
         p.Chargements[2].FConcentrees(1, 1) = 100;
     }, 0, -1},
    {"point load exactly on a node", [](ProjectData& p) {
         p.Chargements[2].XConcentrees(1, 1) = 200;
         p.Chargements[2].FConcentrees(1, 1) = 100;
     }, 0, -1},
    {"point load of 0.01 daN", [](ProjectData& p) {
         p.Chargements[2].XConcentrees(1, 1) = 205;
         p.Chargements[2].FConcentrees(1, 1) = 0.01;
     }, 0, -1},
    {"point load of an inactive case", [](ProjectData& p) {
         p.Chargements[3].XConcentrees(1, 1) = 205;
         p.Chargements[3].FConcentrees(1, 1) = 100;
     }, 0, -1},
    {"point load at the support", [](ProjectData& p) {
         p.Chargements[2].XConcentrees(1, 1) = 600;
         p.Chargements[2].FConcentrees(1, 1) = 100;
     }, 0, -1},
    {"partial line load: both ends", [](ProjectData& p) {
         p.Chargements[2].XoLineiques(1, 1) = 105;
         p.Chargements[2].XeLineiques(1, 1) = 305;
         p.Chargements[2].QoLineiques(1, 1) = 1;
     }, 2, 305},
    {"line load from the start to the end of its length", [](ProjectData& p) {
         p.Chargements[2].XoLineiques(1, 1) = 0;
         p.Chargements[2].XeLineiques(1, 1) = 600;
         p.Chargements[2].QeLineiques(1, 1) = 1;
     }, 0, -1},
    {"line load with no intensity", [](ProjectData& p) {
         p.Chargements[2].XoLineiques(1, 1) = 105;
         p.Chargements[2].XeLineiques(1, 1) = 305;
     }, 0, -1},
    {"plate shorter than 0.95 span", [](ProjectData& p) {
         p.Renfort.RenfortPresent = -1;
         p.Renfort.LongueurRenfort = 565;  // ends at 17.5 and 582.5
     }, 2, 17.5},
    {"plate of 0.95 span", [](ProjectData& p) {
         p.Renfort.RenfortPresent = -1;
         p.Renfort.LongueurRenfort = 570;
     }, 0, -1},
    {"construction point load on a cantilever", [](ProjectData& p) {
         p.ChargesConcentreesConstruction(2, 1, 1) = 50;  // nodes at 45.45 and 54.55
         p.ChargesConcentreesConstruction(2, 1, 3) = 50;
     }, 1, 650},
};

TEST(Mesh, InsertedNodes) {
    for (const auto& i : Insertions) {
        SCOPED_TRACE(i.nom);
        ProjectData p = poutre(1, 0, 600, 100);
        ProjectData reference = p;
        i.donnees(p);
        reference.Portees = p.Portees;
        reference.TypePoutre = p.TypePoutre;
        Maillage avec(p), sans(reference);
        EXPECT_EQ(avec.modele.NombreNoeuds - sans.modele.NombreNoeuds, i.noeudsAjoutes);
        if (i.abscisse >= 0) {
            EXPECT_TRUE(avec.noeudA(i.abscisse));
        }
        for (int n = 2; n <= avec.modele.NombreNoeuds; ++n)
            EXPECT_GT(avec.modele.AbscissesNoeuds[n], avec.modele.AbscissesNoeuds[n - 1]);
    }
}

TEST(Mesh, InsertionKeepsItsDistanceFromNeighbours) {
    BoundedArray<double> x(0, 4);
    x[1] = 0;
    x[2] = 10;
    x[3] = 20;
    int m = 3;
    EXPECT_EQ(InsererNoeud(m, x, 2.0, 10), 0);   // on the fifth: too close
    EXPECT_EQ(InsererNoeud(m, x, 10.0, 10), 0);  // on a node
    EXPECT_EQ(InsererNoeud(m, x, 25.0, 10), 0);  // outside the beam
    EXPECT_EQ(InsererNoeud(m, x, 13.0, 10), 3);
    EXPECT_EQ(m, 4);
    EXPECT_DOUBLE_EQ(x[4], 20);
    // A full table is an error, never a write past its end.
    EXPECT_THROW(InsererNoeud(m, x, 5.0, 10), RuntimeError);
}

TEST(Mesh, PropsAreSupportsOnlyInTheConstructionPhase) {
    ProjectData p = poutre(2, 100, 600, 100);
    p.Etaiement.TypeEtaiement = 2;
    p.Etaiement.NombreEtais[1] = 1;
    p.Etaiement.ConsoleGaucheEtayee = -1;
    Maillage m(p);
    const int n = m.modele.NombreNoeuds;
    int etai = 0;
    for (int i = 1; i <= n; ++i)
        if (std::abs(m.modele.AbscissesNoeuds[i] - 400) < 1e-6)
            etai = i;
    ASSERT_GT(etai, 0);
    DefinirAppuis(p, m.modele, 0);
    EXPECT_EQ(m.modele.RessortsNoeuds(2, etai), RessortAppui);
    EXPECT_EQ(m.modele.RessortsNoeuds(2, 1), RessortAppui);  // propped left tip
    EXPECT_EQ(m.modele.RessortsNoeuds(2, n), 0);              // right tip not propped
    DefinirAppuis(p, m.modele, 1);
    EXPECT_EQ(m.modele.RessortsNoeuds(2, etai), 0);
    EXPECT_EQ(m.modele.RessortsNoeuds(2, 1), 0);
    // The main-span supports: left pinned, right on a roller.
    const int a = m.modele.NoeudsTravees(1, 1), b = m.modele.NoeudsTravees(1, 2);
    EXPECT_EQ(m.modele.RessortsNoeuds(1, a), RessortAppui);
    EXPECT_EQ(m.modele.RessortsNoeuds(2, a), RessortAppui);
    EXPECT_EQ(m.modele.RessortsNoeuds(1, b), 0);
    EXPECT_EQ(m.modele.RessortsNoeuds(2, b), RessortAppui);
}

TEST(Mesh, ManyInsertedNodesGetRoomBeyondTwoHundred) {
    // Ten point loads and three partial line loads in each of the three load
    // cases on each of the three lengths, every one at its own place between
    // nodes: the middles of the elements, then their quarter points (more than
    // a fifth of an element from any other node). 99 plain nodes and 144
    // inserted ones.
    ProjectData p = poutre(1, 180, 600, 180);
    for (int l = 0; l <= 2; ++l) {
        const double longueur = p.Portees[l];
        const int elements = l == 1 ? 60 : 19;
        const double pas = longueur / elements;
        std::vector<double> places;
        for (double fraction : {0.5, 0.25, 0.75})
            for (int e = 0; e < elements; ++e)
                places.push_back((e + fraction) * pas);
        size_t suivante = 0;
        for (int c = 1; c <= 3; ++c) {
            auto& cas = p.Chargements[c];
            cas.CasActif = -1;
            for (int k = 1; k <= 10; ++k) {
                cas.XConcentrees(l, k) = places[suivante++];
                cas.FConcentrees(l, k) = 10;
            }
            for (int k = 1; k <= 3; ++k) {
                const double a = places[suivante++], b = places[suivante++];
                cas.XoLineiques(l, k) = std::min(a, b);
                cas.XeLineiques(l, k) = std::max(a, b);
                cas.QoLineiques(l, k) = 1;
            }
        }
    }
    Maillage m(p);
    EXPECT_EQ(m.modele.NombreNoeuds, 99 + 144);
    // The whole beam analysed on that mesh: every load finds its node.
    essai::Calcul c(p);
    ASSERT_EQ(c.analyser(1), 0);
    EXPECT_EQ(c.modele.NombreNoeuds, 243);
    EXPECT_TRUE(c.plateforme.messages.empty());
}

}  // namespace
}  // namespace zel
