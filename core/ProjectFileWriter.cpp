// Writer of the project file: the blocks in file order, each value on its
// line in the fixed-width form of FormaterValeur, then the note or the end
// marker. The whole file is built in memory and saved in one step, so a
// failure part-way never touches the file already on disk.

#include "core/ErrorBox.h"
#include "core/Flag.h"
#include "core/Files.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "core/Units.h"
#include "core/ProjectFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zel {

namespace {

constexpr const char* MasqueReel = "#######0.000000";
// A restraint's position, a fraction of its length, is kept to 8 decimals.
constexpr const char* MasquePositionMaintien = "#######0.00000000";

bool isHilti(const ConnecteurCisaillement& c) {
    return c.NomConnecteur.find("HILTI") != std::string::npos;
}

// A value of the project the file holds, with the mask it is written with.
struct ValeurEcrite {
    const double* valeur;
    const char* masque;
};

// The lines of the file, and each value of the project written on them with
// its mask: what the file keeps of each value is known from the writer
// itself. A value is taken by reference, never a temporary, so that it can be
// found again in the project it was written from.
class Lines {
public:
    void text(const std::string& s) { lines_.push_back(s); }
    // One blank and the value with six decimals, right-aligned in 15.
    void real(const double& v) { lines_.push_back(real_(v)); }
    void real(double&&) = delete;
    void masked(const double& v, const char* mask) { lines_.push_back(field(v, mask)); }
    void masked(double&&, const char*) = delete;
    void masked(int v, const char* mask) { lines_.push_back(FormaterValeur(v, mask)); }
    // " 5 " or "-5 ", as the old platform printed an Integer.
    void integer(int v) { lines_.push_back(integer_(v)); }
    // The mask alone, no blank in front and no width.
    void plain(int v, const char* mask) { lines_.push_back(Format(v, mask)); }

    // A value as it stands on a line of several.
    std::string real_(const double& v) { return field(v, MasqueReel); }
    std::string real_(double&&) = delete;
    std::string field(const double& v, const char* mask) {
        written_.push_back({&v, mask});
        return FormaterValeur(v, mask);
    }
    std::string field(double&&, const char*) = delete;
    static std::string integer_(int v) {
        return (v < 0 ? std::string{} : std::string{" "}) + std::to_string(v) + " ";
    }

    std::vector<std::string>& all() { return lines_; }
    const std::vector<ValeurEcrite>& written() const { return written_; }

private:
    std::vector<std::string> lines_;
    std::vector<ValeurEcrite> written_;
};

// The number the reader takes back from v written with the mask.
double relu(double v, const char* masque) {
    if (!std::isfinite(v))
        return v;
    return readLeadingNumber(FormaterValeur(v, masque)).value;
}

}  // namespace

double ValeurEnregistrable(double v) { return relu(v, MasqueReel); }

double SimpleEnregistrable(float v, double diviseur) {
    return ValeurEnregistrable(decimalOfSingle(v) / diviseur);
}

double PositionMaintienEnregistrable(double v) { return relu(v, MasquePositionMaintien); }

namespace {

const char* yes(int flag, const char* oui, const char* non) { return flag ? oui : non; }

void header(Lines& out, const ProjectData& p, const RunState& state) {
    out.text(std::string(ProductTitle) + " - v" + state.VersionProgramme);
    for (const std::string* s :
         {&p.SocieteProjet, &p.NomAffaire, &p.ReferenceAffaire, &p.ReferenceElement,
          &p.NomCalculateur})
        out.text(Trim(*s));
}

void factors(Lines& out, const CoefficientsPartiels& c) {
    out.text("Coefficients partiels de sécurité");
    for (const double* v : {&c.GammaGSup, &c.GammaGInf, &c.GammaQ, &c.GammaM0, &c.GammaM1,
                            &c.GammaM2, &c.GammaC, &c.GammaS, &c.GammaV1, &c.GammaV2, &c.GammaAP,
                            &c.GammaMfi, &c.GammaMfis, &c.GammaMfic})
        out.real(*v);
}

void general(Lines& out, const ProjectData& p) {
    out.text("Paramètres généraux");
    out.masked(p.TypePoutre, "###0");
    out.masked(p.NombreTravees, "###0");
    for (int i = 0; i <= p.NombreTravees; ++i)
        out.real(p.Portees[i]);
    out.real(p.Portees[2]);
    out.text(std::string("Poutre de rive :") + yes(p.PoutreDeRive, " OUI", " NON"));
    out.text(std::string("Poutre enrobée :") + yes(p.PoutreEnrobee, " OUI", " NON"));
    out.real(p.LargeursDisponibles[0]);
    out.real(p.LargeursDisponibles[1]);
    out.real(p.LargeursParticipantes[0]);
    out.real(p.LargeursParticipantes[1]);
}

void slab(Lines& out, const ProjectData& p) {
    out.text("Dalle");
    out.text(yes(p.DallePresente, "   OUI", "   NON"));
    out.masked(p.TypeDalle, "###0");
    out.real(p.EpaisseurDalle);
    switch (p.TypeDalle) {
    case 1:
        out.real(p.EpaisseurPredalle);
        break;
    case 2: {
        const BacAcier& b = p.Bac;
        out.text(b.Nom);
        for (const double* v : {&b.LargeurB1, &b.LargeurB2, &b.Entraxe, &b.Hauteur, &b.HauteurHpg,
                                &b.Epaisseur, &b.Masse, &b.LimiteElastique})
            out.real(*v);
        out.masked(p.OrientationBac, "###0");
        out.text(std::string("Bac pré-percé : ") + yes(b.PrePerce, " OUI", " NON"));
        if (p.OrientationBac == 1)
            out.text(std::string("Bac interrompu : ") + yes(p.BacInterrompu, "OUI", "NON"));
        break;
    }
    case 3:
        out.real(p.HauteurRenformis);
        break;
    case 4:
        out.text(p.BacIntegre.Nom);
        out.real(p.BacIntegre.Epaisseur);
        out.real(p.BacIntegre.Poids);
        break;
    default:
        break;
    }
    out.text("Armatures");
    out.real(p.PourcentageArmatures);
    out.real(p.PositionArmatures);
}

void section(Lines& out, const ProfilAcier& s) {
    out.text("Section");
    out.text(fixedWidthText(s.VersionCatalogue, 7));
    for (const std::string* t : {&s.Serie, &s.Nom, &s.Nuance, &s.Qualite, &s.Norme, &s.Courbe.Nom})
        out.text(*t);
    out.integer(s.Courbe.CodeDisponibilite);
    out.integer(s.Courbe.IndiceNorme);
    out.masked(s.Courbe.NombrePaliers, "0");
    for (int i = 1; i <= s.Courbe.NombrePaliers; ++i) {
        const PalierEpaisseur& step = s.Courbe.Paliers[i];
        out.text(out.real_(step.Epaisseur) + "," + out.real_(step.fy) + "," + out.real_(step.fu));
    }
    out.real(s.Courbe.EpaisseurMax);
    for (const double* v : {&s.Hauteur, &s.Largeur, &s.Debord, &s.EpaisseurAme,
                            &s.EpaisseurSemelle, &s.RayonRaccord, &s.HauteurTe})
        out.real(*v);
}

bool slimFloorWithPlate(int typePoutre) { return typePoutre >= 3 && typePoutre <= 5; }

void plate(Lines& out, const ProjectData& p) {
    const PlatRenfort& r = p.Renfort;
    if (p.TypePoutre == 6) {
        // A YLM has no plate, whatever a flag in memory says: its bearing
        // width is written, where the reader takes it.
        out.text("Renfort semelle : YLM");
        out.real(p.PoutreIntegree.LargeurAppui);
    } else if (r.RenfortPresent || slimFloorWithPlate(p.TypePoutre)) {
        out.text("Renfort semelle : OUI");
        out.text(r.NuanceRenfort);
        out.real(r.LongueurRenfort);
        out.real(r.LargeurRenfort);
        out.real(r.EpaisseurRenfort);
        if (slimFloorWithPlate(p.TypePoutre))
            out.real(p.PoutreIntegree.LargeurAppui);
    } else {
        out.text("Renfort semelle : NON");
    }
}

void encasement(Lines& out, const ArmaturesEnrobage& a) {
    out.text("Armatures de la poutre partiellement enrobée");
    out.real(a.DiametreCadres);
    out.real(a.EnrobageParement);
    out.real(a.EnrobageSemelles);
    out.real(a.PositionLitIntermediaire);
    for (int i = 0; i <= 2; ++i) {
        out.text(out.real_(a.DiametresLitSuperieur[i]) +
                 FormaterValeur(a.NombresLitSuperieur[i], "###0"));
        out.text(out.real_(a.DiametresLitIntermediaire[i]) +
                 FormaterValeur(a.NombresLitIntermediaire[i], "###0"));
        out.text(out.real_(a.DiametresLitInferieur[i]) +
                 FormaterValeur(a.NombresLitInferieur[i], "###0"));
    }
}

void materials(Lines& out, const ProjectData& p) {
    out.text("Matériaux");
    out.text(p.BetonDalle);
    out.masked(p.DensiteBeton, "#####0.00");
    out.masked(p.RetraitBeton, "#####0");
    if (p.PoutreEnrobee)
        out.text(p.BetonEnrobage);
    out.text(fixedWidthText(p.ClasseCiment, 1));
    out.real(p.HumiditeRelative);
    out.real(p.FyArmatures);
}

bool exists(const ProjectData& p, int length) { return p.Portees[length] > 0; }

void connection(Lines& out, const ProjectData& p) {
    const ConnecteurCisaillement& c = p.Connecteur;
    const bool hilti = isHilti(c);
    out.text("Connexion");
    out.text(c.NomConnecteur);
    for (const double* v :
         {&c.DiametreConnecteur, &c.HauteurConnecteur, &c.FyConnecteur, &c.FuConnecteur})
        out.real(*v);
    if (hilti)
        for (int i = 1; i <= 4; ++i)
            out.real(c.ResistancesHILTI[i]);
    for (int l = 0; l <= 2; ++l) {
        if (!exists(p, l))
            continue;
        const ConnexionTravee& z = p.Connexions[l];
        out.masked(z.NombreZones, "####0");
        for (int i = 1; i <= z.NombreZones; ++i) {
            out.real(z.LongueursZones[i]);
            out.real(z.EspacementsZones[i]);
            out.masked(z.NombresRangees[i], "####0");
            out.masked(z.NombresConnecteurs[i], "####0");
            if (hilti)
                out.masked(z.OrientationsHILTI[i], "####0");
        }
    }
}

void restraints(Lines& out, const ProjectData& p) {
    out.text("Maintien latéraux");
    out.text(yes(p.MaintienContinu, "   OUI", "   NON"));
    if (p.MaintienContinu)
        return;
    for (int l = 0; l <= 2; ++l) {
        const MaintiensTravee& m = p.Maintiens[l];
        out.masked(m.NombreMaintiens, "####0");
        for (int i = 1; i <= m.NombreMaintiens; ++i)
            out.text(out.field(m.PositionsMaintiens[i], MasquePositionMaintien) +
                     FormaterValeur(m.TypesMaintiens[i], "####0"));
    }
}

void propping(Lines& out, const ProjectData& p) {
    const EtaiementConstruction& e = p.Etaiement;
    out.text("Etaiement");
    out.masked(e.TypeEtaiement, "####0");
    if (e.TypeEtaiement != 2)
        return;
    out.masked(e.NombreEtais[1], "####0");
    if (p.Portees[0] > 0)
        out.text(std::string("Etaiement Console G :") + yes(e.ConsoleGaucheEtayee, " OUI", " NON"));
    if (p.Portees[2] > 0)
        out.text(std::string("Etaiement Console D :") + yes(e.ConsoleDroiteEtayee, " OUI", " NON"));
}

// Loads per length and case the file holds: surface, line and point loads.
constexpr int ChargesSurfaciquesParLongueur = 2;
constexpr int ChargesLineiquesParLongueur = 3;
constexpr int ChargesConcentreesParLongueur = 10;

void loads(Lines& out, const ProjectData& p) {
    out.text("Charges");
    out.masked(ChargesSurfaciquesParLongueur, "####0");
    out.masked(ChargesLineiquesParLongueur, "####0");
    out.masked(ChargesConcentreesParLongueur, "####0");
    out.real(p.ChargeConstruction);
    for (int l = 0; l <= 2; ++l) {
        if (!exists(p, l))
            continue;
        for (int i = 1; i <= ChargesConcentreesParLongueur; ++i)
            out.text(out.real_(p.ChargesConcentreesConstruction(l, i, 1)) +
                     out.real_(p.ChargesConcentreesConstruction(l, i, 2)) +
                     out.real_(p.ChargesConcentreesConstruction(l, i, 3)));
    }
    for (int c = 1; c <= 3; ++c) {
        const CasDeCharges& cas = p.Chargements[c];
        out.text("* CAS n°" + FormaterValeur(c, "0") + " : " + yes(cas.CasActif, "OUI", "NON"));
        out.text(cas.NomCas);
        out.real(cas.Psi0);
        out.real(cas.Psi1);
        out.real(cas.Psi2);
        for (int l = 0; l <= 2; ++l) {
            if (!exists(p, l))
                continue;
            for (int i = 1; i <= ChargesSurfaciquesParLongueur; ++i)
                out.real(cas.ChargesSurfaciques(l, i));
            for (int i = 1; i <= ChargesLineiquesParLongueur; ++i) {
                out.real(cas.XoLineiques(l, i));
                out.real(cas.QoLineiques(l, i));
                out.real(cas.XeLineiques(l, i));
                out.real(cas.QeLineiques(l, i));
            }
            for (int i = 1; i <= ChargesConcentreesParLongueur; ++i) {
                out.real(cas.XConcentrees(l, i));
                out.real(cas.FConcentrees(l, i));
            }
        }
    }
}

void vibrations(Lines& out, const ParametresHIVOSS& h) {
    if (!h.ApplicationHIVOSS) {
        out.text("Données HIVOSS      : NON");
        return;
    }
    out.text("Données HIVOSS      : OUI");
    out.plain(h.IndiceCombinaison, "0");
    out.plain(h.CasQ, "0");
    out.plain(h.Utilisation, "0");
    out.text(std::string("Faux-Plafond    : ") + yes(h.FauxPlafond, "OUI", "NON"));
    out.text(std::string("Chape flottante : ") + yes(h.ChapeFlottante, "OUI", "NON"));
    out.plain(h.AmortissementD1, "0");
    out.plain(h.IndiceMobilier, "0");
    out.plain(h.AmortissementD2, "0");
    out.plain(h.AmortissementD3, "0");
}

void curve(Lines& out, const std::string& title, int count, const BoundedArray2<double>& points) {
    out.text(title);
    out.integer(count);
    for (int i = 0; i < count; ++i)
        out.text(out.real_(points(0, i)) + out.real_(points(1, i)));
}

// The fire bars of a YLM beam (type 6) ride on the title line of the Cp
// curve, which every reader of the file passes over unread: the block of the
// types 3 to 5 would stand where an older reader expects that curve.
std::string titleOfCpCurve(Lines& out, int typePoutre, const ParametresFeu& f) {
    std::string title = "Courbe Température-Cp";
    if (typePoutre == 6 && f.DiametreArmaturesFeu > 0)
        title += " # Armatures feu :" + Lines::integer_(f.NombreArmaturesFeu) + ";" +
                 out.real_(f.DiametreArmaturesFeu) + " ;" + out.real_(f.XArmaturesFeu) + " ;" +
                 out.real_(f.YArmaturesFeu);
    return title;
}

void fire(Lines& out, const ProjectData& p) {
    const ParametresFeu& f = p.DonneesFeu;
    out.text(std::string("Calcul incendie : ") + yes(f.CalculFeu, "OUI", "NON"));
    if (!f.CalculFeu)
        return;
    out.integer(f.ChoixMethode);
    out.integer(f.TypeMateriau);
    out.real(f.ParametreMateriau);
    out.real(f.EpaisseurProtection);
    out.text(f.DureeExigee);
    out.integer(f.OrigineMateriau);
    if (f.OrigineMateriau == 1 && !Trim(f.FabricantProtection).empty())
        out.text(f.MateriauProtection + " # " + f.FabricantProtection);
    else
        out.text(f.MateriauProtection);
    out.integer(f.ConfigProtection);
    out.integer(f.CoefficientConvection);
    if (slimFloorWithPlate(p.TypePoutre)) {
        out.text("Armatures feu");
        out.plain(f.NombreArmaturesFeu, "####0");
        out.real(f.DiametreArmaturesFeu);
        out.real(f.XArmaturesFeu);
        out.real(f.YArmaturesFeu);
    }
    curve(out, titleOfCpCurve(out, p.TypePoutre, f), f.NombrePointsCp, p.CourbeCp);
    curve(out, "Courbe Température-Lambda", f.NombrePointsLambda, p.CourbeLambda);
    curve(out, "Courbe Température-Rho", f.NombrePointsRho, p.CourbeRho);
}

void combinationRows(Lines& out, const char* name, const BoundedArray<Combinaison>& rows) {
    out.text(std::string(" Nombre de combinaisons ") + name + " : " +
             FormaterValeur(rows.size(), "0"));
    for (int r = rows.lower(); r <= rows.upper(); ++r) {
        out.text(std::string(" Combinaison ") + name + " " + FormaterValeur(r, "000") + " : " +
                 yes(rows[r].Active, "OUI", "NON"));
        for (int i = 1; i <= 3; ++i)
            out.real(rows[r].Facteurs[i]);
    }
}

void combinations(Lines& out, const ProjectData& p) {
    out.text("Combinaisons");
    const Combinaison& c = p.CombinaisonsConstruction[1];
    out.text(" Nombre de combinaisons Construction : " + FormaterValeur(1, "0"));
    out.text(std::string(" Combinaison Construction : ") + yes(c.Active, "OUI", "NON"));
    for (int i = 1; i <= 3; ++i)
        out.real(c.Facteurs[i]);
    combinationRows(out, "ELU", p.CombinaisonsELU);
    combinationRows(out, "ELS", p.CombinaisonsELS);
    combinationRows(out, "FEU", p.CombinaisonsFEU);
}

void project(Lines& out, const ProjectData& p, const Settings& settings, const RunState& state) {
    header(out, p, state);
    out.text("Unités");
    out.text(FormaterValeur(settings.Unites.UniteForce, "###0") +
             FormaterValeur(settings.Unites.UniteLongueur, "###0"));
    factors(out, p.Coefficients);
    general(out, p);
    slab(out, p);
    section(out, p.Profil);
    plate(out, p);
    if (p.PoutreEnrobee)
        encasement(out, p.ArmaturesPoutre);
    materials(out, p);
    connection(out, p);
    restraints(out, p);
    propping(out, p);
    loads(out, p);
    vibrations(out, p.DonneesHIVOSS);
    fire(out, p);
    combinations(out, p);
}

// The companion ".RST" of a project file, or "" when the path names no
// ".ZEL" file.
std::string companionOf(const std::string& path) {
    const std::string file = Trim(path);
    if (file.size() < 4 || UCase(file.substr(file.size() - 4)) != ".ZEL")
        return "";
    return file.substr(0, file.size() - 4) + ".RST";
}

// Removes the companion of the project file at path (a link there goes as a
// link). A companion the user made read-only is refused, as a read-only
// project is, and stays: what cannot be replaced is never removed.
void removeCompanion(const std::string& path) {
    const std::string companion = companionOf(path);
    if (companion.empty())
        return;
    checkReplaceable(companion, AtLink::ReplaceLink);
    std::error_code error;
    if (!std::filesystem::remove(companion, error) && error)
        raiseError(ErrorNumber::PathFileAccessError, companion + ": " + error.message());
}

}  // namespace

std::vector<std::string> LignesProjet(const ProjectData& p, const Settings& settings,
                                      const RunState& state) {
    Lines out;
    project(out, p, settings, state);
    return std::move(out.all());
}

void TenirCommeLeFichier(ProjectData& p, const ProjectData& avant) {
    // A value the project held before the edit was not typed in it, though
    // the edit moved it (a span removed shifts the loads after it): it keeps
    // its digits. Every other value the writer writes is rounded.
    Lines before;
    project(before, avant, Settings{}, RunState{});
    std::vector<double> tenues;
    for (const ValeurEcrite& v : before.written())
        tenues.push_back(*v.valeur);
    std::sort(tenues.begin(), tenues.end());
    Lines out;
    project(out, p, Settings{}, RunState{});
    // The writer was given p itself: each value it wrote is one of p's.
    for (const ValeurEcrite& v : out.written())
        if (!std::binary_search(tenues.begin(), tenues.end(), *v.valeur))
            *const_cast<double*>(v.valeur) = relu(*v.valeur, v.masque);
}

namespace {

// A project with its note, and beside it that note's diagrams, or none.
// Both new files are first written whole beside their places: a full disk
// or a limit to a file's size fails the save before any file changes. Then
// the old diagrams go, the project takes its place and its diagrams theirs:
// whatever stops the save between two steps, no project stands beside
// diagrams of another calculation. A project or a companion that may not be
// replaced (read-only, not a file) is refused before anything changes.
void saveWithDiagrams(const std::string& path, const std::string& text, const RunState& state) {
    PreparedReplacement project(path, std::vector<uint8_t>(text.begin(), text.end()));
    const std::string companion = companionOf(path);
    const std::string diagrams = CheminDiagrammes(state);
    std::optional<PreparedReplacement> copy;
    if (!companion.empty() && FichierExiste(diagrams))
        copy.emplace(companion, readAllBytes(diagrams), AtLink::ReplaceLink);
    removeCompanion(path);
    project.put();
    if (copy)
        copy->put();
}

}  // namespace

bool EcrireZEL(const std::string& path, const ProjectData& project, const Settings& settings,
               RunState& state) {
    try {
        TextWriter file(path);
        for (const std::string& line : LignesProjet(project, settings, state))
            file.writeLine(line);
        if (state.ResultatsValides) {
            file.writeLine("RESULTATS");
            const TextLines note = readTextFile(CheminNote(state));
            for (size_t i = 0; i < note.size(); ++i)
                file.writeLine(note[i]);
            saveWithDiagrams(path, file.contents(), state);
        } else {
            // The reader takes no diagrams for a project without its note:
            // a companion there is left alone.
            file.writeLine("FIN DES DONNEES");
            file.commit();
        }
    } catch (const std::exception& e) {
        state.DonneesEnregistrees = FlagFalse;
        showProcedureError("EcrireZEL", e);
        return false;
    }
    MarquerProjetDuFichier(state);
    return true;
}

void MarquerProjetDuFichier(RunState& state) {
    for (int& defined : state.DonneesDefinies)
        defined = FlagTrue;
    state.DonneesEnregistrees = FlagTrue;
}

void CopierResultats(const std::string& path, const std::string& mode, const RunState& state) {
    const std::string companion = companionOf(path);
    if (companion.empty() || !FichierExiste(path))
        return;
    const std::string diagrams = CheminDiagrammes(state);
    if (mode == "R") {
        // The companion read back, or no diagrams: those of another
        // calculation must never pass for this project's.
        try {
            if (FichierExiste(companion)) {
                writeScratchBytes(diagrams, readAllBytes(companion), AtLink::ReplaceLink);
                return;
            }
        } catch (const std::exception&) {
        }
        try {
            SupprimerFichier(diagrams);
        } catch (const std::exception&) {
        }
    } else if (mode == "W") {
        // Kept on disk as the project is. A missing diagram file (a run
        // that drew none) leaves no companion; a copy that fails raises,
        // and the save with it.
        removeCompanion(path);
        if (FichierExiste(diagrams))
            writeAllBytes(companion, readAllBytes(diagrams), AtLink::ReplaceLink);
    }
}

}  // namespace zel
