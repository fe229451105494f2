// Input echo of the beam geometry and of the slab.
#include "driver/InputEcho.h"

#include "core/Text.h"
#include "driver/InputEchoLines.h"

namespace zel {

using echo::f;
using echo::ligne;

namespace {

// "\T05" label, symbol and the length in m with three decimals.
void ligneLongueur(std::ostream& note, const std::string& libelle, const char* symbole,
                   double longueur) {
    ligne(note, "\\T05" + libelle + "\\T35" + symbole + " \\T38=\\D45" +
                    f(longueur / 100, "0.000") + "\\t m");
}

void noteBac(std::ostream& note, const TextesNote& t, const ProjectData& p) {
    const BacAcier& bac = p.Bac;
    note << "\\G" << t[27] << " ''" << bac.Nom << "''\\g ";
    if (p.TypePoutre == 2) {
        note << ", " << (p.OrientationBac == 1 ? t[28] : t[29]);
        if (bac.PrePerce != 0)
            note << " - " << t[30];
    }
    ligne(note);
    ligne(note, "\\T35(h =" + f(bac.Hauteur * 10, "0.0") + " mm ; e =" +
                    f(bac.Entraxe * 10, "0.0") + " mm ; b\\-1\\= =" + f(bac.LargeurB1 * 10, "0.0") +
                    " mm ; b\\-2\\= =" + f(bac.LargeurB2 * 10, "0.0") + " mm ; t =" +
                    f(bac.Epaisseur * 10, "0.00") + " mm ; ");
    note << "\\T35";
    if (bac.HauteurHpg > 0)
        note << "h\\-pg\\= =" << f(bac.HauteurHpg * 10, "0.00") << " mm ; ";
    // The deck mass is held in daN/m2 already.
    ligne(note, "f\\-y\\= =" + f(bac.LimiteElastique / 10, "0") + " N/mm\\+2\\= ; M =" +
                    f(bac.Masse, "0.00") + " daN/m\\+2\\=)");
    if (p.TypePoutre == 2 && p.OrientationBac == 1) {
        ligne(note);
        ligne(note, "\\T35" + (p.BacInterrompu != 0 ? t[36] : t[37]));
    }
}

void noteBacIntegre(std::ostream& note, const TextesNote& t, const ProjectData& p) {
    const ProduitBacIntegre& produit = p.BacIntegre;
    note << t[33];
    if (!Trim(produit.Nom).empty())
        note << " : \\G" << produit.Nom << "\\g";
    ligne(note);
    ligne(note, "\\T35" + t[34] + " = " + f(produit.Epaisseur, "0.00") + " cm");
    ligne(note, "\\T35" + t[35] + " = " + f(produit.Poids * 100, "0.000") + " kN/m\\+2\\=");
}

}  // namespace

void NoteGeometrie(std::ostream& note, const TextesNote& t, const ProjectData& p,
                   int modeExpert) {
    ligne(note);
    ligne(note, "\\C50\\G\\L" + t[1] + "\\g\\l\\t");
    ligne(note);
    ligne(note);
    ligne(note, "\\C50\\G" + t[2] + "\\g\\t");
    ligne(note);
    ligne(note);
    if (modeExpert != 0) {
        ligne(note, "\\T05\\G" + t[3] + "\\g");
        ligne(note, "\\T05\\G" + t[4] + "\\g");
        ligne(note);
    }

    note << "\\G\\L" << t[5] << "\\l\\T35" << (p.TypePoutre == 2 ? t[6] : t[7]);
    if (echo::poutreIntegree(p.TypePoutre))
        note << " - " << t[11] << "\\g";
    else if ((p.TypePoutre == 1 || p.TypePoutre == 2) && p.PoutreEnrobee != 0)
        note << " - " << t[12] << "\\g";
    ligne(note);
    ligne(note);

    if (echo::longueurExiste(p, 0)) {
        ligneLongueur(note, t.TexteConsoleGauche(), "L\\-g\\=", p.Portees[0]);
        ligne(note);
    }
    ligneLongueur(note, t.TexteTravee(), "L", p.Portees[1]);
    ligne(note);
    if (echo::longueurExiste(p, 2)) {
        ligneLongueur(note, t.TexteConsoleDroite(), "L\\-d\\=", p.Portees[2]);
        ligne(note);
    }

    ligne(note, "\\G" + (p.PoutreDeRive != 0 ? t[13] : t[14]) + "\\g");
    ligne(note);

    // An edge slim-floor beam has no slab on its edge side (L1).
    const bool mixte = p.TypePoutre == 2;
    if (p.TypePoutre == 1 || mixte || p.PoutreDeRive == 0) {
        note << "\\T05" << t[15] << "\\T35L\\-1\\= \\T38=\\D45"
             << f(p.LargeursDisponibles[0] / 100, "0.000") << "\\t m";
        if (mixte)
            note << "\\T50" << t[17] << "\\T70L\\-1\\= \\T73=\\D80"
                 << f(p.LargeursParticipantes[0] / 100, "0.000") << "\\t m";
        ligne(note);
        ligne(note);
    }
    note << "\\T05" << t[16] << "\\T35L\\-2\\= \\T38=\\D45"
         << f(p.LargeursDisponibles[1] / 100, "0.000") << "\\t m";
    if (mixte)
        note << "\\T50" << t[18] << "\\T70L\\-2\\= \\T73= \\D80"
             << f(p.LargeursParticipantes[1] / 100, "0.000") << "\\t m";
    ligne(note);
    ligne(note);
    ligne(note);
}

void NoteDalle(std::ostream& note, const TextesNote& t, const ProjectData& p) {
    if (p.DallePresente == 0)
        return;
    ligne(note, "\\G\\L" + t[20] + "\\g\\l");
    ligne(note);

    note << "\\T05\\G" << t.TexteTypeDalle(p.TypeDalle) << "\\g";
    if (p.TypeDalle == 4)
        ligne(note);
    ligne(note, "\\T35" + t[26] + " = " + f(p.EpaisseurDalle, "0.00") + " cm");
    ligne(note);

    switch (p.TypeDalle) {
    case 1:
        ligne(note, "\\T35" + t[31] + " = " + f(p.EpaisseurPredalle, "0.00") + " cm");
        break;
    case 2:
        noteBac(note, t, p);
        break;
    case 3:
        ligne(note, "\\T35" + t[32] + " = " + f(p.HauteurRenformis, "0.00") + " cm");
        break;
    case 4:
        noteBacIntegre(note, t, p);
        break;
    default:
        break;
    }
    ligne(note);

    // The hogging bars of the slab matter only over a cantilever's support.
    if (p.TypePoutre == 2 && echo::avecConsole(p)) {
        ligne(note, "\\T05" + t[38] + "\\T35" + f(p.PourcentageArmatures, "0.00") + " % - " +
                        t[39] + " = " + f(p.PositionArmatures, "0.00") + " cm");
        ligne(note);
    }
    ligne(note);
}

}  // namespace zel
