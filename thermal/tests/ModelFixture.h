#pragma once
// What the thermal model tests share: the shipped material database, the
// sections worked by hand, the lines and material blocks of a model text,
// the node table's coordinates.
//
// Sections (cm):
//   GWX: bp 42, tp 2 under an HE 200 B (h 20, b 20, tw 0.9, tf 1.5), Ls 7,
//        slab 24, deck 6;
//   type 4: plate 40 x 2 under the T of an HE 260 A (b 26, tf 1.25, tw 0.75,
//           T height 12.5): web top 12.5 - 1.25 + 2 = 13.25;
//   type 5: HE 260 A flange 26 x 1.25 at the bottom, plate 20 x 1.5 on the
//           web: web top 12.5;
//   type 6: bottom flange 30, top flange 18, h 20, tf 1.5, tw 1: web top 18.5;
//   slab 24 cm, deck 6 cm.

#include "core/Files.h"
#include "core/tests/TestSupport.h"
#include "thermal/GwxModels.h"
#include "thermal/KztYlmModels.h"
#include "thermal/ModelWriter.h"
#include "thermal/ProtectionLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace zel::thermal::fixture {

inline const std::string Base = std::string(ZEL_TEST_SHARE_DIR) + NomBaseMateriauxThermiques;

inline EntreeGWX gwx() {
    EntreeGWX e;
    e.bp = 42, e.tp = 2, e.hs = 24, e.hd = 6;
    e.h = 20, e.b = 20, e.tw = 0.9f, e.tf = 1.5f, e.Ls = 7;
    return e;
}

inline EntreeKZTYLM kzt(int type) {
    EntreeKZTYLM e;
    e.TypePoutre = type;
    e.e = 24, e.hp = 6;
    if (type == 4) {
        e.LargeurRenfort = 40, e.EpaisseurRenfort = 2, e.Largeur = 26, e.EpaisseurSemelle = 1.25f;
        e.EpaisseurAme = 0.75f, e.HauteurTe = 12.5f, e.Ls = 8;
    } else if (type == 5) {
        e.Largeur = 26, e.EpaisseurSemelle = 1.25f, e.LargeurRenfort = 20, e.EpaisseurRenfort = 1.5f;
        e.EpaisseurAme = 0.75f, e.HauteurTe = 12.5f, e.Ls = 5;
    } else {
        e.Largeur = 30, e.LargeurSemelleSuperieure = 18, e.Hauteur = 20, e.EpaisseurSemelle = 1.5f;
        e.EpaisseurAme = 1, e.Ls = 8;
    }
    return e;
}

// Two bars of 16 mm each side, centred 6 cm from the web face, 4 cm up.
inline EntreeKZTYLM avecBarres(EntreeKZTYLM e) {
    e.armatures = true, e.n = 2, e.D = 1.6f, e.X = 6, e.Y = 4;
    return e;
}

// The shipped database without its rock-wool row: the models of a floor of
// precast units cannot be written on it.
struct BaseSansLaineRoche {
    ::zel::test::ScratchFolder dossier;
    std::string chemin = dossier.file("without-rock-wool.DB");
    BaseSansLaineRoche() {
        const std::vector<uint8_t> b = readAllBytes(Base);
        std::string texte(b.begin(), b.end());
        const size_t debut = texte.find("#LAINEROCHE");
        EXPECT_NE(debut, std::string::npos);
        if (debut != std::string::npos) {
            const size_t fin = texte.find("\n#", debut);
            texte.erase(debut, fin == std::string::npos ? std::string::npos : fin + 1 - debut);
        }
        writeAllBytes(chemin, texte);
    }
};

struct Construit {
    StatutModele statut;
    std::string texte;
    ResultatsModele r;
};

inline Construit construire(const DonneesModele& d, const std::string& base = Base) {
    Construit c;
    c.statut = ConstruireModele(d, base, c.texte, c.r);
    return c;
}

inline std::vector<std::string> lignes(const std::string& texte) {
    std::vector<std::string> l;
    size_t debut = 0;
    for (size_t p = texte.find("\r\n"); p != std::string::npos; p = texte.find("\r\n", debut)) {
        l.push_back(texte.substr(debut, p - debut));
        debut = p + 2;
    }
    return l;
}

// The material blocks' name lines, in order.
inline std::vector<std::string> blocs(const std::string& texte) {
    std::vector<std::string> b;
    for (const std::string& x : lignes(texte))
        if (!x.empty() && std::isupper(static_cast<unsigned char>(x[0])) && x.find(' ') == std::string::npos &&
            x.find(',') == std::string::npos)
            b.push_back(x);
    return b;
}

// The region lines (" F  ..." and " T  ...") after the domain's.
inline std::vector<std::string> lignesRegions(const std::string& texte) {
    std::vector<std::string> r;
    const std::vector<std::string> l = lignes(texte);
    for (size_t i = 2; i < l.size() && (l[i].starts_with(" F  ") || l[i].starts_with(" T  ")); ++i)
        r.push_back(l[i]);
    return r;
}

// The region count of the domain's line (the domain included).
inline int regionsEnTete(const std::string& texte) {
    const std::string l = lignes(texte).at(0);
    return std::stoi(l.substr(l.rfind(' ')));
}

inline const mesh::MeshNode& noeud(const ResultatsModele& r, int numero) {
    return r.maillage.nodes.at(static_cast<size_t>(numero) - 1);
}

inline void auPoint(const ResultatsModele& r, int numero, double x, double y, const std::string& quoi) {
    EXPECT_NEAR(noeud(r, numero).x, x, 1e-6) << quoi;
    EXPECT_NEAR(noeud(r, numero).y, y, 1e-6) << quoi;
}

// The node at (x, y), 0 when there is none.
inline int noeudEn(const ResultatsModele& r, double x, double y) {
    for (const mesh::MeshNode& n : r.maillage.nodes)
        if (std::abs(n.x - x) < 1e-6 && std::abs(n.y - y) < 1e-6) return n.number;
    return 0;
}

// Every group lists each of its nodes once.
inline void groupesSansDoublon(const ResultatsModele& r, const std::string& quoi) {
    for (size_t g = 0; g < 4; ++g) {
        std::vector<int> tries = r.groupes[g];
        std::sort(tries.begin(), tries.end());
        EXPECT_EQ(std::adjacent_find(tries.begin(), tries.end()), tries.end()) << quoi << ", group " << g + 1;
    }
}

inline BoundedArray2<double> courbe(std::vector<std::pair<double, double>> points) {
    BoundedArray2<double> c(0, 1, 0, static_cast<int>(points.size()) - 1);
    for (size_t i = 0; i < points.size(); ++i) {
        c(0, static_cast<int>(i)) = points[i].first;
        c(1, static_cast<int>(i)) = points[i].second;
    }
    return c;
}

// A generic spray: lambda 0.1 to 0.2 W/m K, c 1000 to 1200 J/kg K, 300 kg/m3.
inline ParametresFeu feu(int type, double epaisseur) {
    ParametresFeu f;
    f.TypeMateriau = type;
    f.EpaisseurProtection = epaisseur;
    f.NombrePointsCp = f.NombrePointsLambda = f.NombrePointsRho = 2;
    return f;
}

inline EntreeProtection protection(int type, double epaisseur) {
    return entreeProtection(feu(type, epaisseur), courbe({{20, 1000}, {1200, 1200}}), courbe({{20, 0.1}, {1200, 0.2}}),
                            courbe({{20, 300}, {1200, 300}}));
}

inline EntreeProtection spray(double mm) { return protection(0, mm); }

}  // namespace zel::thermal::fixture
