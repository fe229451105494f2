// Input echo of the fire-resistance data: exposure, required class or
// protection thickness, protection product with the curves of a generic
// material, fire bars of a slim-floor beam, convection coefficient.
#include "driver/InputEcho.h"

#include "core/Numbers.h"
#include "core/Text.h"
#include "driver/InputEchoLines.h"

#include <algorithm>

namespace zel {

using echo::f;
using echo::ligne;

namespace {

// The protection thickness as plain text (up to seven significant digits),
// with "." as decimal mark like every number of the note, and its unit: mm for
// spray and board, micrometres for intumescent paint.
std::string epaisseurProtection(const ParametresFeu& feu) {
    std::string texte = plainText(toSingle(feu.EpaisseurProtection));
    switch (feu.TypeMateriau) {
    case 0:
    case 2: texte += " mm"; break;
    case 1: texte += " \\Pm\\pm"; break;
    default: break;
    }
    return texte;
}

std::string ligneProduit(const TextesNote& t, const ParametresFeu& feu) {
    std::string genre;
    switch (feu.TypeMateriau) {
    case 0: genre = t[124]; break;  // spray
    case 1: genre = t[125]; break;  // intumescent paint
    case 2: genre = t[126]; break;  // board
    default: break;
    }
    const std::string& nom = feu.MateriauProtection;
    std::string texte = t[123] + " (" + genre + ") : \\G" +
                        (feu.OrigineMateriau == 0 ? t.NomsMateriaux.affiche(nom) : nom);
    if (feu.OrigineMateriau != 0)
        texte += " - " + Trim(feu.FabricantProtection);
    return texte + "\\g";
}

// A composite slab on a perpendicular deck continuous over the beam covers
// the top flange: the section is not heated from above.
bool dalleCouvrante(const ProjectData& p) {
    return p.TypePoutre == 2 && p.TypeDalle == 2 && p.OrientationBac == 1 &&
           p.BacInterrompu == 0;
}

void notePoutreAcierOuMixte(std::ostream& note, const TextesNote& t, const ProjectData& p) {
    const ParametresFeu& feu = p.DonneesFeu;
    const bool enrobee = p.PoutreEnrobee != 0;
    if (dalleCouvrante(p))
        ligne(note, t[117] + " : " + t[118]);
    else
        ligne(note, t[117] + " : " + f(feu.ConfigProtection + 3, "0"));
    ligne(note);

    const bool epaisseurDonnee = feu.EpaisseurProtection > 0;
    // A partially encased beam carries no protection and its design checks the
    // required class whatever method a file stored (its dialog stores 0).
    if (feu.ChoixMethode == 0 || enrobee) {
        ligne(note, t[119] + " : " + TrimField(feu.DureeExigee));
        ligne(note);
    } else if (feu.ChoixMethode == 1) {
        ligne(note, t[120] + " : " + (epaisseurDonnee ? epaisseurProtection(feu) : t[121]));
        ligne(note);
        ligne(note, t[122]);
        ligne(note);
    }
    if (!enrobee && (feu.ChoixMethode == 0 || (feu.ChoixMethode == 1 && epaisseurDonnee))) {
        ligne(note, ligneProduit(t, feu));
        ligne(note);
        if (feu.OrigineMateriau == 0)
            NoteCourbesProtection(note, p);
    }
}

void notePoutreIntegree(std::ostream& note, const TextesNote& t, const ProjectData& p) {
    const ParametresFeu& feu = p.DonneesFeu;
    ligne(note, t[119] + " : " + TrimField(feu.DureeExigee));
    ligne(note);
    if (feu.EpaisseurProtection > 0) {
        ligne(note, ligneProduit(t, feu));
        ligne(note);
        ligne(note, t[120] + " : " + epaisseurProtection(feu));
        ligne(note);
        // The thermal model needs the curves whatever the origin of the product.
        NoteCourbesProtection(note, p);
    }
    if (feu.DiametreArmaturesFeu > 0) {
        ligne(note, t[129] + " : ");
        ligne(note, "\\T10n = \\D20" + f(feu.NombreArmaturesFeu, "0") + "\\t \\T25(" +
                        Trim(t[130]) + ")");
        auto cote = [&](const char* symbole, double cm, int texte) {
            ligne(note, std::string("\\T10") + symbole + " = \\D20" + f(cm * 10, "0.0") +
                            "\\t mm \\T25(" + Trim(t[texte]) + ")");
        };
        cote("d", feu.DiametreArmaturesFeu, 131);
        cote("X", feu.XArmaturesFeu, 132);
        cote("Y", feu.YArmaturesFeu, 133);
        ligne(note);
    }
}

}  // namespace

void NoteDonneesFeu(std::ostream& note, const TextesNote& t, const ProjectData& p) {
    const ParametresFeu& feu = p.DonneesFeu;
    if (feu.CalculFeu == 0)
        return;
    const bool acierOuMixte = p.TypePoutre == 1 || p.TypePoutre == 2;
    const bool nue = acierOuMixte && p.PoutreEnrobee == 0;
    ligne(note, "\\G\\L" + (nue ? t[115] : t[116]) + "\\g\\l");
    ligne(note);
    if (acierOuMixte)
        notePoutreAcierOuMixte(note, t, p);
    else if (echo::poutreIntegree(p.TypePoutre))
        notePoutreIntegree(note, t, p);
    ligne(note, t[128] + " : " + f(feu.CoefficientConvection, "0") + " W/(m\\+2\\= K)");
    ligne(note);
    ligne(note);
}

void NoteCourbesProtection(std::ostream& note, const ProjectData& p) {
    const ParametresFeu& feu = p.DonneesFeu;
    ligne(note, "\\D15\\Pq\\p ( °C )\\t\\D25C\\-p\\= ( J/(kg.K) )\\t\\D40\\Pq\\p ( °C )\\t"
                "\\D50\\Pl\\p ( W/(m.K) )\\t\\D65\\Pq\\p ( °C )\\t\\D75\\Pr\\p ( kg/m\\+3\\= )\\t");
    ligne(note);
    // One line per point; a curve with fewer points leaves its columns empty.
    struct Colonne {
        const BoundedArray2<double>& courbe;
        int points;
        const char* tabTemperature;
        const char* tabValeur;
        const char* masque;
    };
    const Colonne colonnes[] = {
        {p.CourbeCp, feu.NombrePointsCp, "\\D15", "\\D25", "0"},
        {p.CourbeLambda, feu.NombrePointsLambda, "\\D40", "\\D50", "0.000000"},
        {p.CourbeRho, feu.NombrePointsRho, "\\D65", "\\D75", "0"},
    };
    const int lignes =
        std::max({feu.NombrePointsCp, feu.NombrePointsLambda, feu.NombrePointsRho});
    for (int i = 0; i < lignes; ++i) {
        for (const Colonne& c : colonnes)
            if (i < c.points)
                note << c.tabTemperature << f(c.courbe(0, i), "0") << "\\t" << c.tabValeur
                     << f(c.courbe(1, i), c.masque) << "\\t";
        ligne(note);
    }
    ligne(note);
}

}  // namespace zel
