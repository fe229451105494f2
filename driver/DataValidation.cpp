#include "driver/DataValidation.h"

#include "core/InputRules.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/PhysicalRanges.h"
#include "core/ProjectFields.h"
#include "core/RuntimeError.h"
#include "core/SettingsUpdates.h"
#include "core/Text.h"
#include "core/Units.h"
#include "mechanics/DeckGeometry.h"
#include "mechanics/Materials.h"
#include "mechanics/ShearConnectors.h"
#include "slimfloor/FireBars.h"
#include "slimfloor/SectionGeometry.h"
#include "slimfloor/SectionRefusal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

// message keys: CALCULFEUKZTCONSOLE PORTEEINCORRECTE LDISPOINCORRECTE
// message keys: EPAISSEURDALLEINCORRECTE EPAISSEURPREDALLEINCORRECTE
// message keys: POURCENTAGEARMATURESINCORRECT POSITIONARMATURESINCORRECTE DIMENSIONPROFILNULLE
// message keys: SECTIONRENFORTINCORRECTE HILTIINCOMPATIBLEINCENDIE COMBINAISONELUINCORRECTE
// message keys: AUCUNECOMBINAISONELU DUREEFEUNONDEFINIE NUANCERENFORTINCORRECTE
// message keys: BETONDALLEINCORRECT BETONENROBAGEINCORRECT HUMIDITERETRAITINCORRECTS
// message keys: LIMITEARMATURESINCORRECTE CLASSECIMENTINCORRECTE LIMITEELASTIQUEPROFILNULLE
// message keys: CHARGEINCORRECTE LCONSOLEINCORRECTE COEFFICIENTPARTIELINCORRECT
// message keys: HAUTEURRENFORMISINCORRECTE NUANCESANSRESISTANCE GEOMETRIEBACINCORRECTE
// message keys: VALEURHORSLIMITES

namespace zel {

namespace {

// Lengths, ratios and strengths are compared as the Singles they are.
float s(double v) { return static_cast<float>(v); }

bool poutreIntegree(const ProjectData& p) { return p.TypePoutre >= 3 && p.TypePoutre <= 6; }
bool mixte(const ProjectData& p) { return p.TypePoutre == 2; }
bool console(const ProjectData& p) { return p.Portees[0] > 0 || p.Portees[2] > 0; }

// A concrete class given, from which the run reads an fck (the text as it
// stands), of the classes EN 1994-1-1 3.1(2) covers: C20/25 to C60/75,
// written as EN 206 names them, "C", the cylinder strength, "/", the cube
// strength, and nothing else: "C25/30/45", "C25x/30" or a remark after the
// class names no class the run can take its strength from.
bool classeBeton(const std::string& classe) {
    const std::string c = TrimField(classe);
    if (!ClasseBetonBienFormee(c) || c.find(' ') != std::string::npos)
        return false;
    const double fck = ResistanceBetonClasse(classe);  // daN/cm2
    return fck >= 200 && fck <= 600;
}

// The class found, quoted so that an empty one shows, and the classes admitted.
std::string classeAdmise(const std::string& classe) {
    return "'" + TrimField(classe) + "' (C20/25 - C60/75)";
}

// The status text of a refusal of the tables mode that has no words of its own.
constexpr const char* TexteDonneesInvalides = "Invalid data";

class Controle {
public:
    Controle(const ProjectData& projet, const Settings& reglages, RunState& etat)
        : p(projet), reglages(reglages), etat(etat) {}

    bool executer() {
        return methodeFeu() && feuConsole() && portee() && consoles() && coefficients() &&
               largeurs() && dalle() && section() &&
               geometrieSection() && platRenfort() && materiaux() && connecteurs() &&
               champsEnregistrables() && paliersNuance() && charges() && positionsCharges() &&
               chargesConstruction() &&
               connecteursFeu() && facteursCombinaisons() && combinaisonActive();
    }

private:
    // Reports a refusal by the run mode. The tables mode keeps the text (when
    // the check has one) and shows no box, unless every mode must show it.
    void refuser(const std::string& cle, const std::string& detail, const char* texteTable,
                 bool tousModes = false) {
        if (etat.ModeTables != 0) {
            // The bare text names nothing: the box's text says what and where.
            if (texteTable)
                etat.MessageTable = std::string(texteTable) == TexteDonneesInvalides
                                        ? std::string(texteTable) + " - " + TexteMessage(cle, detail)
                                        : texteTable;
            if (!tousModes)
                return;
        }
        Message("!", 0, cle, detail);
        refusMontre = true;
    }

    // A check of mechanics/ that refused has said why in its own box.
    bool ditSonRefus() {
        refusMontre = true;
        return false;
    }

public:
    bool refusMontre = false;

private:

    // 1. A fire design whose method derives the protection from a required
    // duration needs that duration, whether or not fire is asked.
    bool methodeFeu() {
        if (p.TypePoutre != 1 && p.TypePoutre != 2)
            return true;
        if (p.DonneesFeu.ChoixMethode != 0 || !TrimField(p.DonneesFeu.DureeExigee).empty())
            return true;
        refuser("DUREEFEUNONDEFINIE", "", "Invalid data - Fire resistance duration not defined");
        return false;
    }

    // 2. The fire design of slim-floor beams covers no cantilever. Fire stays
    // asked as the user set it: the run is refused instead.
    bool feuConsole() {
        if (!poutreIntegree(p) || p.DonneesFeu.CalculFeu == 0 || !console(p))
            return true;
        refuser("CALCULFEUKZTCONSOLE", "", nullptr, true);
        return false;
    }

    // 3. Main span of 4 to 40 m. A beam has a main span: one of 0, which a
    // file may hold, would divide by zero in every check that follows.
    bool portee() {
        const float L = s(p.Portees[1]);
        if (L >= 400 && L <= 4000)
            return true;
        refuser("PORTEEINCORRECTE", "(" + Format(4, "0.000") + " m - " + Format(40, "0.000") + " m)",
                "Invalid data - Span length not valid");
        return false;
    }

    // A cantilever is absent (0) or has a length; the refusal names it by
    // the caption of its box in the general parameters.
    bool consoles() {
        for (int i : {0, 2}) {
            const float L = s(p.Portees[i]);
            if (!(L >= 0)) {
                const std::string cote = i == 0 ? LegendeDialogue("#PARAMETRESGENERAUX", 6, "Left cantilever")
                                                : LegendeDialogue("#PARAMETRESGENERAUX", 7, "Right cantilever");
                refuser("LCONSOLEINCORRECTE", cote + " (" + Format(L / 100.0f, "0.000") + " m < 0)",
                        "Invalid data - Cantilever length not valid");
                return false;
            }
        }
        return true;
    }

    // The partial factors within the range the factors dialog admits: a file
    // may hold any number, and gamma M0 = 1E-300 would make every resistance
    // astronomical, a negative gamma v a negative stud resistance.
    bool coefficients() {
        for (size_t i = 0; i < ChampsCoefficients.size(); ++i) {
            const double valeur = p.Coefficients.*ChampsCoefficients[i];
            if (CoefficientAdmissible(i, valeur))
                continue;
            refuser("COEFFICIENTPARTIELINCORRECT",
                    std::string(NomsCoefficients[i]) + " = " + facteurTrouve(valeur) + " (" +
                        Format(CoefficientMinimum(i), "0.0") + " - " +
                        Format(CoefficientMaximum, "0.0") + ")",
                    "Invalid data - Partial factor not valid");
            return false;
        }
        return true;
    }

    // A partial factor as the file holds it, a Single: 0.99, not the
    // 0.990000009536743 of its double; a value no Single holds (1E-300, or
    // 0.99999999, which would read as the bound 1) with its own digits.
    static std::string facteurTrouve(double valeur) {
        const float f = s(valeur);
        return static_cast<double>(f) == valeur ? plainText(f) : plainText(valeur);
    }

    // Every field within the range a project file holds it in: a batch
    // record may bring any value, and a project saved with it would not
    // open again.
    bool champsEnregistrables() {
        const std::optional<ChampAvecPlage> refus = PremierChampHorsPlage(p);
        if (!refus)
            return true;
        refuser("VALEURHORSLIMITES", ChampRefuse(*refus, reglages.Unites).texte(), "Invalid data");
        return false;
    }

    // 4. The available widths hold half the flange (and half the plate of a
    // slim-floor beam); the participating widths lie within the available ones.
    // The refusal names the first width that fails as the dialog labels it.
    bool largeurs() {
        if (!largeursAdmises())
            return false;
        const float demiB = s(p.Profil.Largeur) / 2.0f - 0.01f;
        const float demiBp = s(p.Renfort.LargeurRenfort) / 2.0f - 0.01f;
        const float LD[2] = {s(p.LargeursDisponibles[0]), s(p.LargeursDisponibles[1])};
        const float LP[2] = {s(p.LargeursParticipantes[0]), s(p.LargeursParticipantes[1])};
        bool disponible[2] = {true, true}, participante[2] = {true, true};
        for (int i = 0; i <= 1; ++i) {
            if (p.TypePoutre == 1 || p.TypePoutre == 2)
                disponible[i] = demiB <= LD[i];
            // A slim-floor edge beam has no slab on its free side.
            if (poutreIntegree(p) && (i == 1 || p.PoutreDeRive == 0))
                disponible[i] = demiB <= LD[i] && demiBp <= LD[i];
        }
        if (mixte(p)) {
            const float limite[2] = {p.PoutreDeRive != 0 ? LD[0] + 0.01f : LD[0] / 2.0f + 0.01f,
                                     LD[1] / 2.0f + 0.01f};
            for (int i = 0; i <= 1; ++i)
                participante[i] = LP[i] <= limite[i] && demiB <= LP[i];
        }
        const struct {
            bool bon;
            const char* nom;
            float largeur;
        } parLargeur[] = {{disponible[0], "L1", LD[0]},
                        {disponible[1], "L2", LD[1]},
                        {participante[0], "L'1", LP[0]},
                        {participante[1], "L'2", LP[1]}};
        for (const auto& l : parLargeur)
            if (!l.bon) {
                refuser("LDISPOINCORRECTE", std::string(l.nom) + " = " + longueurTrouvee(l.largeur),
                        nullptr, true);
                return false;
            }
        return true;
    }

    // A length found, in the display unit; one no box could show (a batch
    // record may bring any) in cm as it stands.
    std::string longueurTrouvee(float cm) const {
        if (!(std::fabs(cm) < 1e30f))
            return plainText(cm) + " cm";
        return TexteLongueur(reglages.Unites, cm);
    }

    // A length found outside [min, max], in the display unit and visibly
    // beyond its bound; one no box could show (a batch record may bring any)
    // in cm as it stands.
    std::string longueurTrouvee(float cm, double min, double max) const {
        if (!(std::fabs(cm) < 1e30f))
            return plainText(cm) + " cm";
        return texteHorsPlage(reglages.Unites, cm, min, max, 0, 1) + " " +
               nomUnite(reglages.Unites, 0, 1);
    }

    // Widths within what the general-parameters dialog and the project
    // reader admit: a batch record may bring any, and a project saved with a
    // wider one would not open again. The refusal names the box as the
    // dialog labels it, with the value found and the range in the display
    // unit of length.
    bool largeursAdmises() {
        static constexpr const char* noms[2][2] = {{"L1", "L2"}, {"L'1", "L'2"}};
        const BoundedArray<double>* largeurs[2] = {&p.LargeursDisponibles, &p.LargeursParticipantes};
        for (int k = 0; k <= 1; ++k)
            for (int side = 0; side <= 1; ++side) {
                const float largeur = s((*largeurs[k])[side]);
                if (Plages::LargeurDalle.admet(largeur))
                    continue;
                refuser("LDISPOINCORRECTE",
                        std::string(noms[k][side]) + " = " + longueurTrouvee(largeur, Plages::LargeurDalle.min,
                                                                   Plages::LargeurDalle.max) +
                            " " +
                            textePlage(reglages.Unites, Plages::LargeurDalle.min,
                                       Plages::LargeurDalle.max, 0, 1),
                        nullptr, true);
                return false;
            }
        return true;
    }

    // 5. The slab: its thickness, the plank, the deck, the haunch and, over a
    // cantilever, its bars. A marked group ends after its last check.
    bool dalle() {
        if (p.DallePresente == 0)
            return true;
        const float e = s(p.EpaisseurDalle);
        if (e < 8 || e > 80) {
            refuser("EPAISSEURDALLEINCORRECTE", "(" + Format(8, "0") + " cm - " + Format(80, "0") + " cm)",
                    "Invalid data - Slab thickness not valid");
            return false;
        }
        bool bon = true;
        if (p.TypeDalle == 1) {
            const float predalle = s(p.EpaisseurPredalle);
            if (predalle < 3 || predalle > e - 4.0f) {
                refuser("EPAISSEURPREDALLEINCORRECTE",
                        "(" + Format(3, "0") + " cm - " + Format(e - 4.0f, "0") + " cm)",
                        "Invalid data - Slab thickness not valid");
                bon = false;
            }
        }
        if (p.TypeDalle == 2) {
            const BacAcier& b = p.Bac;
            if (!VerifierGeometrieBac(p, -1, b.Nom, s(b.LargeurB1), s(b.LargeurB2), s(b.Entraxe),
                                      s(b.Hauteur), s(b.HauteurHpg), s(b.Epaisseur), s(b.Masse),
                                      s(b.LimiteElastique), e))
                return ditSonRefus();
            if (!bacEnregistrable(b))
                return false;
        }
        if (p.TypeDalle == 3) {
            const float renformis = s(p.HauteurRenformis);
            if (renformis < 0 || renformis > 0.9f * e) {
                refuser("HAUTEURRENFORMISINCORRECTE",
                        "(" + Format(0, "0") + " cm - " + Format(0.9f * e, "0.0") + " cm)",
                        "Invalid data - Haunch not valid");
                bon = false;
            }
        }
        if (console(p)) {
            const float pourcentage = s(p.PourcentageArmatures);
            if (pourcentage < 0.2f || pourcentage > 5) {
                refuser("POURCENTAGEARMATURESINCORRECT",
                        "(" + FormaterValeur(0.2, "0.0") + " % - " + FormaterValeur(5, "0") + " %)",
                        "Invalid data - Reinforcement not valid");
                bon = false;
            }
            // The bars lie inside the slab, at least 1 cm from either face.
            const float position = s(p.PositionArmatures);
            const float positionMax = std::min(20.0f, e - 1.0f);
            if (position < 1 || position > positionMax) {
                refuser("POSITIONARMATURESINCORRECTE",
                        "Position = " + plainText(position) + " cm (" + FormaterValeur(1, "0.0") +
                            " cm - " +
                            FormaterValeur(positionMax, positionMax == 20.0f ? "0" : "0.0") +
                            " cm)",
                        "Invalid data - Reinforcement positioning not valid");
                bon = false;
            }
        }
        return bon;
    }

    // A deck the project file holds, whatever the beam: a batch record may
    // bring ribs wider than their pitch under a steel beam, which the
    // geometry check leaves to the composite beam, and a project saved with
    // them would not open again.
    bool bacEnregistrable(const BacAcier& b) {
        const std::optional<ValeurBacRefusee> refus = ValeurBacNonEnregistrable(b);
        if (!refus)
            return true;
        const auto valeur = [&](double v) {
            return plainText(s(v * refus->echelle)) + " " + refus->unite;
        };
        refuser("GEOMETRIEBACINCORRECTE",
                "(" + std::string(refus->symbole) + " : " + valeur(refus->min) + " - " +
                    valeur(refus->max) + ")",
                nullptr, true);
        return false;
    }

    // The first dimension of the profile that is not above 0, with its value:
    // "tf = 0 mm (> 0 mm)". A rolled section has its root radius too.
    std::optional<std::string> coteNulle(const ProfilAcier& f) const {
        const std::pair<const char*, double> cotes[] = {{"h", f.Hauteur},
                                                        {"b", f.Largeur},
                                                        {"tw", f.EpaisseurAme},
                                                        {"tf", f.EpaisseurSemelle},
                                                        {"r", f.RayonRaccord}};
        for (const auto& [nom, cm] : cotes)
            if (!(cm > 0))
                return std::string(nom) + " = " + longueurTrouvee(s(cm), 0, 0) + " " +
                       textePlage(reglages.Unites, 0, std::numeric_limits<double>::infinity(), 0,
                                  1, true);
        return std::nullopt;
    }

    // 6. Every dimension of the profile given, and an I-section that can
    // exist: a file may hold a web wider than its flange, or flanges deeper
    // than the section, which every resistance would take as they stand.
    bool section() {
        const ProfilAcier& f = p.Profil;
        constexpr const char* texteTable = "Invalid data - Section not correctly defined";
        if (const std::optional<std::string> cote = coteNulle(f)) {
            refuser("DIMENSIONPROFILNULLE", *cote, texteTable);
            return false;
        }
        const std::optional<RegleProfil> regle = RegleProfilEnfreinte(f);
        if (!regle)
            return true;
        const RefusSection refus = ExpliquerProfil(*regle, f, reglages.Unites);
        refuser(refus.cle, refus.detail, texteTable);
        return false;
    }

    // 7. The slim-floor section, or the bars of an encased beam, fit; a
    // refusal names the value and its range as the section dialog does.
    bool geometrieSection() {
        if (VerifierGeometrieSection(p.TypePoutre, p.Profil, p.PoutreIntegree.LargeurAppui,
                                     p.Renfort, p.ArmaturesPoutre, p.EpaisseurDalle,
                                     p.PoutreDeRive, p.PoutreEnrobee))
            return armaturesFeu();
        const CotesPoutreIntegree cotes{p.TypePoutre, p.PoutreDeRive != 0, p.Profil, p.Renfort,
                                        p.PoutreIntegree.LargeurAppui, p.EpaisseurDalle};
        const RefusSection refus = ExpliquerGeometrieSection(
            {cotes, p.ArmaturesPoutre, p.PoutreEnrobee != 0}, reglages.Unites, true);
        refuser(refus.cle, refus.detail, nullptr);
        return false;
    }

    // The fire bars of a slim-floor beam lie in its section as the fire
    // dialog places them, once the section is known to exist.
    bool armaturesFeu() {
        const std::optional<RefusArmaturesFeu> refus = ArmaturesFeuRefusees(p, reglages.Unites);
        if (!refus)
            return true;
        refuser(refus->cle, refus->detail, "Invalid data - Fire reinforcement not valid");
        return false;
    }

    // 8. The plate under the bottom flange of a steel or composite beam: its
    // size, and its slenderness when it is compressed (over a cantilever, or
    // between props). A plate grade that gives no yield strength is left to
    // the materials check, which names it.
    bool platRenfort() {
        if ((p.TypePoutre != 1 && p.TypePoutre != 2) || p.Renfort.RenfortPresent == 0)
            return true;
        if (platConvenable())
            return true;
        refuser("SECTIONRENFORTINCORRECTE", "", "Invalid data");
        return false;
    }

    bool platConvenable() const {
        const float b = s(p.Profil.Largeur), tf = s(p.Profil.EpaisseurSemelle);
        const float bp = s(p.Renfort.LargeurRenfort), tp = s(p.Renfort.EpaisseurRenfort);
        if (bp < b / 2.0f || bp > b + 30.0f || tp < 0.6f || tp > 4 || tp * bp > 4.0f * b * tf)
            return false;
        if (!console(p) && NombreEtaisEffectif(p) <= 0)
            return true;
        const double fyp = LimiteElastiqueNorme(p.Renfort.NuanceRenfort, 0, tp);
        if (fyp <= 0)
            return true;
        const float eps = s(checkedSqrt(2350 / fyp));
        if (bp > b)
            return (bp - b) / (2.0f * tp) <= 14.0f * eps && b / tp <= 42.0f * eps;
        return bp / tp <= 42.0f * eps;
    }

    // A grade (or imposed values) whose fy or fu at the web or flange thickness
    // is not above 0, once the flange's fy was found: every resistance, the
    // classification and the weld divide by them.
    bool resistancesNulles() const {
        const ProfilAcier& s = p.Profil;
        if (!(LimiteElastiqueNuance(s, s.EpaisseurSemelle, etat.ModeExpert) > 0))
            return false;  // refused above under its own key
        for (double t : {s.EpaisseurAme, s.EpaisseurSemelle})
            if (!(LimiteElastiqueNuance(s, t, etat.ModeExpert) > 0) ||
                !(ResistanceUltimeNuance(s, t, etat.ModeExpert) > 0))
                return true;
        return false;
    }

    // 9. The materials; every condition is looked at. Strengths that read as 0
    // (a class text without its number, a profile thicker than the steps of
    // its grade) are refused here rather than met later as a division by zero.
    bool materiaux() {
        bool bon = true;
        auto exiger = [&](bool condition, const char* cle, const std::string& detail) {
            if (!condition) {
                refuser(cle, detail, "Invalid data");
                bon = false;
            }
        };
        const PlatRenfort& plat = p.Renfort;
        if (plat.RenfortPresent != 0 || (p.TypePoutre >= 3 && p.TypePoutre <= 5)) {
            // Compared as the strength tables compare it: the blanks and
            // tabs around a grade are no part of it.
            const std::string n = TrimField(plat.NuanceRenfort);
            exiger(n == "S235" || n == "S275" || n == "S355" || n == "S420" || n == "S460",
                   "NUANCERENFORTINCORRECTE", FieldShown(n));
        }
        exiger(LimiteElastiqueNuance(p.Profil, p.Profil.EpaisseurSemelle, etat.ModeExpert) > 0,
               "LIMITEELASTIQUEPROFILNULLE",
               FieldShown(p.Profil.Nom) + " " + FieldShown(p.Profil.Nuance));
        exiger(!resistancesNulles(), "NUANCESANSRESISTANCE",
               FieldShown(TrimField(p.Profil.Nuance) + " " + TrimField(p.Profil.Qualite)));
        const bool enrobee = p.PoutreEnrobee != 0;
        if (mixte(p))
            exiger(classeBeton(p.BetonDalle), "BETONDALLEINCORRECT", classeAdmise(p.BetonDalle));
        if (enrobee)
            exiger(classeBeton(p.BetonEnrobage), "BETONENROBAGEINCORRECT",
                   classeAdmise(p.BetonEnrobage));
        if (mixte(p)) {
            const float hr = s(p.HumiditeRelative), retrait = s(p.RetraitBeton);
            exiger(hr >= 0 && hr <= 100 && retrait >= 0 && retrait <= 700,
                   "HUMIDITERETRAITINCORRECTS", "");
        }
        if (mixte(p) || enrobee) {
            const float fs = s(p.FyArmatures);
            exiger(fs >= 2000 && fs <= 8000, "LIMITEARMATURESINCORRECTE", "");
        }
        if (mixte(p)) {
            const std::string& c = p.ClasseCiment;
            exiger(c == "S" || c == "N" || c == "R", "CLASSECIMENTINCORRECTE", FieldShown(c));
        }
        return bon;
    }

    // 10. The connector and the layout of every length of a composite beam.
    bool connecteurs() {
        if (!mixte(p))
            return true;
        if (!VerifierConnecteur(p, p.Connecteur, p.Bac))
            return ditSonRefus();
        for (int i = 0; i <= 2; ++i)
            if (p.Portees[i] > 0 &&
                !VerifierRepartitionConnecteurs(p, reglages, etat, p.Connexions[i], i))
                return ditSonRefus();
        return true;
    }

    // 11. The loads of the active cases: downward, within their length, a
    // partial line load at least a tenth of its length long, and none beyond
    // what a project file holds.
    bool charges() {
        if (!Plages::Charge.admet(p.ChargeConstruction))
            return chargeHorsLimites(plainText(s(p.ChargeConstruction)) + " daN/cm2");
        for (int c = 1; c <= 3; ++c) {
            const CasDeCharges& cas = p.Chargements[c];
            if (!CasDeChargesUtilise(p, c))
                continue;
            const std::string nom = Trim(cas.NomCas).empty() ? Format(c, "0") : Trim(cas.NomCas);
            for (int i = 0; i <= 2; ++i) {
                if (p.Portees[i] <= 0)
                    continue;
                if (!chargesEnregistrables(cas, i))
                    return chargeHorsLimites(nom);
                if (!chargesLongueur(cas, i)) {
                    refuser("CHARGEINCORRECTE", nom, "Invalid data - Loads not valid");
                    return false;
                }
            }
        }
        return true;
    }

    // A rule of a dialog broken: the box named as its dialog names it.
    bool regleEnfreinte(const std::optional<SaisieRefusee>& refus, const char* texteTable) {
        if (!refus)
            return true;
        refuser("VALEURHORSLIMITES", refus->texte(), texteTable);
        return false;
    }

    // Every step of the profile's grade within the grades the design rules
    // cover, whatever the grade's name.
    bool paliersNuance() {
        if (etat.ModeExpert != 0 && p.Profil.ValeursImposees != 0)
            return true;
        return regleEnfreinte(PaliersNuanceRefuses(p, reglages.Unites), "Invalid data");
    }

    // Every load where the load dialog places it: one the analysis would put
    // between a support and its next node would be lost in V_Ed.
    bool positionsCharges() {
        return regleEnfreinte(PositionsChargesRefusees(p, reglages.Unites), TexteDonneesInvalides);
    }

    // The loads of casting the slab, downward as the load dialog takes them.
    bool chargesConstruction() {
        return regleEnfreinte(ChargesConstructionRefusees(p, reglages.Unites),
                              "Invalid data - Loads not valid");
    }

    // A load beyond 1E+07 daN, daN/cm or daN/cm2, which a batch record may
    // bring: the project saved with it would not open again.
    bool chargeHorsLimites(const std::string& quoi) {
        refuser("VALEURHORSLIMITES",
                quoi + " (" + plainText(Plages::Charge.min) + " - " +
                    plainText(Plages::Charge.max) + " daN - daN/cm - daN/cm2)",
                "Invalid data - Loads not valid");
        return false;
    }

    bool chargesEnregistrables(const CasDeCharges& cas, int i) const {
        bool bon = true;
        for (int k = 1; k <= 2; ++k)
            bon = bon && Plages::Charge.admet(cas.ChargesSurfaciques(i, k));
        for (int k = 1; k <= 3; ++k)
            bon = bon && Plages::Charge.admet(cas.QoLineiques(i, k)) &&
                  Plages::Charge.admet(cas.QeLineiques(i, k));
        for (int k = 1; k <= 10; ++k)
            bon = bon && Plages::Charge.admet(cas.FConcentrees(i, k));
        return bon;
    }

    // Positions are left to positionsCharges, which names the box.
    bool chargesLongueur(const CasDeCharges& cas, int i) const {
        const float L = s(p.Portees[i]);
        bool bon = s(cas.ChargesSurfaciques(i, 1)) >= -0.0001f &&
                   s(cas.ChargesSurfaciques(i, 2)) >= -0.0001f;
        for (int k = 1; k <= 3; ++k) {
            const float xo = s(cas.XoLineiques(i, k)), xe = s(cas.XeLineiques(i, k));
            const float qo = s(cas.QoLineiques(i, k)), qe = s(cas.QeLineiques(i, k));
            bon = bon && qo >= 0 && qe >= 0;
            if (std::fabs(qe) + std::fabs(qo) > 0)
                bon = bon && xe - xo >= L / 10.0f;
        }
        for (int k = 1; k <= 10; ++k)
            bon = bon && s(cas.FConcentrees(i, k)) >= 0;
        return bon;
    }

    // 12. Nailed connectors have no resistance in fire.
    bool connecteursFeu() {
        if (!mixte(p) || p.DonneesFeu.CalculFeu == 0 || !EstConnecteurHILTI(p.Connecteur))
            return true;
        refuser("HILTIINCOMPATIBLEINCENDIE", "", "Invalid data - Hilti connectors not compatible");
        return false;
    }

    // 13. The factors of every combination row in use, as the combination
    // editor takes them: a row that leaves out the permanent loads designs
    // the beam without its loads.
    bool facteursCombinaisons() {
        const std::optional<SaisieRefusee> refus = CombinaisonsRefusees(p);
        if (!refus)
            return true;
        refuser("COMBINAISONELUINCORRECTE", refus->texte(),
                "Invalid data - Combination factor not correct");
        return false;
    }

    // 14. At least one ULS combination the calculation designs.
    bool combinaisonActive() {
        if (CombinaisonUtilisee(p, p.CombinaisonsELU))
            return true;
        refuser("AUCUNECOMBINAISONELU", "", "Invalid data - No ULS combination");
        return false;
    }

    const ProjectData& p;
    const Settings& reglages;
    RunState& etat;
};

}  // namespace

int NombreEtaisEffectif(const ProjectData& projet) {
    return EtaiementEnVigueur(projet).NombreEtais[1];
}

bool ControlerDonnees(const ProjectData& projet, const Settings& reglages, RunState& etat) {
    bool refusMontre = false;
    return ControlerDonnees(projet, reglages, etat, refusMontre);
}

bool ControlerDonnees(const ProjectData& projet, const Settings& reglages, RunState& etat,
                      bool& refusMontre) {
    Controle controle(projet, reglages, etat);
    const bool valide = controle.executer();
    refusMontre = controle.refusMontre;
    return valide;
}

}  // namespace zel
