#include "analysis/CriticalMomentFile.h"

#include "core/TextFile.h"
#include "core/Units.h"

namespace zel {

namespace {

size_t indice(int i) { return static_cast<size_t>(i); }

// A value after a blank of its own, then the formatter's.
template <class T>
std::string apresBlanc(T valeur, const std::string& masque) {
    return " " + FormaterValeur(valeur, masque);
}

}  // namespace

std::vector<std::string> LignesFichierDeversement(const ModeleDeversement& m) {
    std::vector<std::string> lignes;
    lignes.push_back("Flexora Version 1.0.4");
    lignes.push_back("Units : daN cm");
    lignes.push_back("Nb Elements E G");
    // The constants of the model, whatever the arguments hold.
    lignes.push_back(FormaterValeur(m.NB, "######0") + FormaterValeur(2100000, "########0") +
                     FormaterValeur(2100000 / 2.6, "########0"));

    const std::string masque = "######0.00";
    lignes.push_back("Elements :   i   Li   Izi   Iti   Iwi   Betazi   Kti   Kvpi   Ktpi");
    for (int i = 1; i <= m.NB; ++i) {
        const size_t e = indice(i);
        std::string ligne = FormaterValeur(i, "###0");
        for (float v : {m.XLONG[e], m.XIZ[e], m.XIT[e], m.XIW[e], m.XBETAZ[e]})
            ligne += apresBlanc(v, masque);
        for (double v : {m.KT[e], m.KVP[e], m.KTP[e]})
            ligne += apresBlanc(v, masque);
        lignes.push_back(ligne);
    }
    lignes.push_back("Nodes :   i   Rvi   Rti   Rvpi   Rtpi   zi");
    for (int i = 1; i <= m.NB + 1; ++i) {
        const size_t n = indice(i);
        std::string ligne = FormaterValeur(i, "###0");
        for (double v : {m.RV[n], m.RTX[n], m.RTZ[n], m.RTXX[n]})
            ligne += apresBlanc(v, masque);
        lignes.push_back(ligne + apresBlanc(m.ZR[n], masque));
    }
    lignes.push_back("Elements :   i   M1i   M2i");
    for (int i = 1; i <= m.NB; ++i)
        lignes.push_back(FormaterValeur(i, "###0") + apresBlanc(m.XM1[indice(i)], "#########0.00") +
                         apresBlanc(m.XM2[indice(i)], "#########0.00"));

    const ChargesMembrure& c = m.charges;
    lignes.push_back("Member loads");
    lignes.push_back(" NF NQ");
    lignes.push_back(FormaterValeur(c.NF, "######0") + FormaterValeur(c.NQ, "######0"));
    if (c.NF > 0) {
        lignes.push_back("Fi  xi  zFi");
        for (int i = 1; i <= c.NF; ++i)
            lignes.push_back(apresBlanc(c.FF[indice(i)], "######0.0") +
                             apresBlanc(c.XLF[indice(i)], masque) +
                             apresBlanc(c.ZFF[indice(i)], masque));
    }
    if (c.NQ > 0) {
        lignes.push_back("q1i  x1i  q2i  x2i  zqi");
        for (int i = 1; i <= c.NQ; ++i)
            lignes.push_back(apresBlanc(c.QQ1[indice(i)], "######0.000") +
                             apresBlanc(c.XLq1[indice(i)], masque) +
                             apresBlanc(c.QQ2[indice(i)], masque) +
                             apresBlanc(c.XLq2[indice(i)], masque) +
                             apresBlanc(c.ZQQ[indice(i)], "######0.000"));
    }
    return lignes;
}

void EcrireFichierDeversement(const std::string& chemin, const ModeleDeversement& modele) {
    writeTextLines(chemin, LignesFichierDeversement(modele));
}

}  // namespace zel
