// Writes the seed corpora of the fuzz targets, one folder per target, with
// the program's own writers: projects of several beam types saved by the
// project writer, settings files by the settings writer, the language files
// of the installation, texts and numbers as the files hold them.
//
// Besides: the batch file of the examples, a tables control file, the binary
// and text catalogues by their writers, and a diagram file by the analysis's
// writer.
//
//   fuzz_seeds <output folder> <batch file> <language files...>

#include "analysis/DiagramFile.h"
#include "core/Files.h"
#include "core/Flag.h"
#include "core/ProfileCatalogue.h"
#include "core/ProjectFile.h"
#include "core/Results.h"
#include "core/ProtectionCatalogue.h"
#include "core/RunState.h"
#include "core/Settings.h"
#include "core/SettingsFile.h"
#include "core/SteelGradeCatalogue.h"
#include "core/TextFile.h"
#include "core/ThermalMaterialDatabase.h"
#include "core/Units.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

using namespace zel;
namespace fs = std::filesystem;

namespace {

// A composite beam with both cantilevers on a perpendicular deck: every block
// of the file holds something.
ProjectData compositeBeam() {
    ProjectData p;
    p.Coefficients = CoefficientsPartielsIntegres();
    p.SocieteProjet = "Bureau d'études Nord";
    p.NomAffaire = "Entrepôt frigorifique";
    p.ReferenceAffaire = "H4-2026";
    p.ReferenceElement = "Poutre P12";
    p.NomCalculateur = "A. Martin";
    p.TypePoutre = 2;
    p.NombreTravees = 1;
    p.Portees[0] = 150, p.Portees[1] = 750, p.Portees[2] = 120.5;
    p.LargeursDisponibles[0] = p.LargeursDisponibles[1] = 250;
    p.LargeursParticipantes[0] = p.LargeursParticipantes[1] = 125;
    p.DallePresente = FlagTrue;
    p.TypeDalle = 2;
    p.EpaisseurDalle = 14;
    p.Bac = {"Nervure 60/207", 6.2, 10.1, 20.7, 5.8, 0.5, 0.075, 8.53, 3500, FlagTrue};
    p.OrientationBac = 1;
    p.PourcentageArmatures = 0.4;
    p.PositionArmatures = 4;
    ProfilAcier& s = p.Profil;
    s.VersionCatalogue = "2011.01";
    s.Serie = "IPE", s.Nom = "IPE 300", s.Nuance = "S355", s.Qualite = "JR/J0/J2/K2";
    s.Norme = s.Courbe.Nom = "EN 10025-2";
    s.Courbe.CodeDisponibilite = 1, s.Courbe.IndiceNorme = 3, s.Courbe.NombrePaliers = 2;
    s.Courbe.Paliers.redim(1, 2);
    s.Courbe.Paliers[1] = {0.3, 355, 510};
    s.Courbe.Paliers[2] = {1.6, 345, 510};
    s.Courbe.EpaisseurMax = 25;
    s.Hauteur = 30, s.Largeur = 15, s.EpaisseurAme = 0.71, s.EpaisseurSemelle = 1.07;
    s.RayonRaccord = 1.5;
    p.BetonDalle = "C25/30", p.DensiteBeton = 25, p.RetraitBeton = 325, p.ClasseCiment = "N";
    p.HumiditeRelative = 50, p.FyArmatures = 5000;
    p.Connecteur.NomConnecteur = "Goujon 19 x 100";
    p.Connecteur.DiametreConnecteur = 1.9, p.Connecteur.HauteurConnecteur = 10;
    p.Connecteur.FyConnecteur = 3500, p.Connecteur.FuConnecteur = 4500;
    for (int l = 0; l <= 2; ++l) {
        p.Connexions[l].NombreZones = 1;
        p.Connexions[l].LongueursZones[1] = p.Portees[l];
        p.Connexions[l].EspacementsZones[1] = 20.7;
        p.Connexions[l].NombresRangees[1] = 1;
        // The studs a row of the zone holds at its spacing, as the connection dialog counts them.
        p.Connexions[l].NombresConnecteurs[1] = static_cast<int>(p.Portees[l] / 20.7 - 0.51) + 1;
        p.Maintiens[l].NombreMaintiens = 2;
        p.Maintiens[l].PositionsMaintiens[1] = 0, p.Maintiens[l].TypesMaintiens[1] = 2;
        p.Maintiens[l].PositionsMaintiens[2] = 1, p.Maintiens[l].TypesMaintiens[2] = 2;
    }
    p.Etaiement.TypeEtaiement = 2;
    p.Etaiement.NombreEtais[1] = 2;
    p.ChargeConstruction = 0.0075;
    const char* const names[] = {"", "Permanentes", "Exploitation", "Neige"};
    for (int c = 1; c <= 3; ++c) {
        p.Chargements[c].CasActif = FlagTrue;
        p.Chargements[c].NomCas = names[c];
        p.Chargements[c].Psi0 = 0.7, p.Chargements[c].Psi1 = 0.5, p.Chargements[c].Psi2 = 0.3;
        p.Chargements[c].ChargesSurfaciques(1, 1) = 0.025 * c;
    }
    p.CombinaisonsELU[1].Active = FlagTrue;
    p.CombinaisonsELU[1].Facteurs[1] = 1.35, p.CombinaisonsELU[1].Facteurs[2] = 1.5;
    p.DonneesHIVOSS.ApplicationHIVOSS = FlagTrue;
    p.DonneesHIVOSS.IndiceCombinaison = 1, p.DonneesHIVOSS.Utilisation = 2;
    p.DonneesFeu.CalculFeu = FlagTrue;
    p.DonneesFeu.DureeExigee = "R60";
    p.DonneesFeu.MateriauProtection = "Plâtre projeté";
    p.DonneesFeu.NombrePointsCp = 2;
    p.CourbeCp.redim(0, 1, 0, 1);
    p.CourbeCp(0, 0) = 20, p.CourbeCp(1, 0) = 900, p.CourbeCp(0, 1) = 600, p.CourbeCp(1, 1) = 1100;
    return p;
}

// A slim-floor beam with a plate and fire bars, a nailed connector.
ProjectData slimFloorBeam() {
    ProjectData p = compositeBeam();
    p.TypePoutre = 4;
    p.TypeDalle = 4;
    p.BacIntegre = {"Dalle alvéolée 200", 20, 0.028};
    p.Renfort = {FlagTrue, 600, 40, 1.5, "S355"};
    p.PoutreIntegree.LargeurAppui = 10;
    p.Connecteur.NomConnecteur = "HILTI X-HVB 110";
    p.Connecteur.ResistancesHILTI[1] = 2300;
    p.Connecteur.ResistancesHILTI[4] = 2400;
    p.DonneesFeu.NombreArmaturesFeu = 2;
    p.DonneesFeu.DiametreArmaturesFeu = 2.5;
    return p;
}

// A steel beam without cantilevers, slab, fire or vibrations.
ProjectData steelBeam() {
    ProjectData p = compositeBeam();
    p.TypePoutre = 1;
    p.Portees[0] = p.Portees[2] = 0;
    p.DallePresente = FlagFalse;
    p.TypeDalle = 0;
    p.Etaiement.TypeEtaiement = 1;
    p.DonneesFeu.CalculFeu = FlagFalse;
    p.DonneesHIVOSS.ApplicationHIVOSS = FlagFalse;
    p.MaintienContinu = FlagTrue;
    return p;
}

void write(const fs::path& path, const std::string& bytes) { writeAllBytes(path.string(), bytes); }

std::string text(const fs::path& path) {
    std::vector<uint8_t> bytes = readAllBytes(path.string());
    return std::string(bytes.begin(), bytes.end());
}

void projects(const fs::path& folder, const fs::path& scratch) {
    Settings settings;
    InitialiserUnites(settings.Unites);
    RunState state;
    state.VersionProgramme = "3.65";
    state.RepApplicationData = scratch.string() + "/";
    writeTextLines(CheminNote(state),
                   {"", "#DEBUTRESULTATS", "\\GNote de calculs\\g", "M = 312.5 kN.m\\E"});
    int n = 0;
    for (ProjectData (*make)() : {compositeBeam, slimFloorBeam, steelBeam})
        for (int withNote : {FlagFalse, FlagTrue}) {
            state.ResultatsValides = withNote;
            const fs::path path = folder / ("project-" + std::to_string(++n) + ".ZEL");
            if (!EcrireZEL(path.string(), make(), settings, state))
                throw std::runtime_error("a seed project could not be written");
        }
    // The same project as an older program wrote it, and with CR alone.
    std::string old = text(folder / "project-1.ZEL");
    write(folder / "project-older.ZEL", old.replace(old.find("3.65"), 4, "3.19"));
    std::string cr = text(folder / "project-2.ZEL");
    for (size_t at = cr.find("\r\n"); at != std::string::npos; at = cr.find("\r\n", at))
        cr.erase(at + 1, 1);
    write(folder / "project-cr.ZEL", cr);
}

void settingsFiles(const fs::path& folder) {
    Settings settings;
    InitialiserUnites(settings.Unites);
    settings.Societe = "Acier SA", settings.Utilisateur = "J. Dupont";
    RunState run;
    run.VersionProgramme = "3.65";
    run.RepInstallation = "/usr/share/zel/", run.RepTravail = "/home/u/Projets/";
    run.RepCatalogues = "/home/u/Projets/Databases/", run.Langue = "UK";
    std::vector<std::string> lines = lignesINI(settings, run, CoefficientsPartielsIntegres());
    writeTextLines((folder / "settings.INI").string(), lines);
    lines.insert(lines.end(), {"RepApp=/home/u/Autres/", "Eta = 1.0", "DUMP=1", "GammaV=1.3",
                               "OptionsResultats=101", ": commentaire", "PoliceNormale=Arial",
                               "Couleur=bleu", "Fenetre=70000"});
    writeTextLines((folder / "settings-edited.INI").string(), lines);
}

void catalogues(const fs::path& binaires, const fs::path& textes) {
    ProfileRecord ipe;
    ipe.nom = "IPE 300", ipe.h = 300, ipe.b = 150, ipe.tf = 10.7f, ipe.tw = 7.1f, ipe.r = 15;
    ipe.livraison = {2, 1}, ipe.normes = {1, 0}, ipe.applications = {1};
    ProfileRecord he = ipe;
    he.nom = "HE 300 A", he.h = 290, he.b = 300;
    ProfileCatalogueContents profils;
    profils.version = "2011.01";
    profils.columnCodes = {"C0", "C1"};
    profils.conditions = {{"+AR", "as rolled"}, {"+N", "normalised"}};
    profils.standards = {{1, "EN 10025-2"}, {2, "EN 10025-4"}};
    profils.applications = {"Beam"};
    profils.series = {{"IPE", {ipe}}, {"HE", {he, ipe}}};
    const std::vector<uint8_t> p = writeProfileCatalogue(profils);
    writeAllBytes((binaires / "profiles.BDB").string(), std::string(p.begin(), p.end()));

    SteelGradeCatalogueContents aciers;
    aciers.version = "2011.01";
    aciers.standards = {{1, "EN 10025-2"}};
    aciers.curves = {{"S235", "JR", "EN 10025-2", 1, 1, 100, {{0, 235, 360}, {16, 225, 360}}},
                     {"S355", "J2", "EN 10025-2", 1, 1, 100, {{0, 355, 470}, {16, 345, 470}}}};
    const std::vector<uint8_t> a = writeSteelGradeCatalogue(aciers);
    writeAllBytes((binaires / "steels.BDB").string(), std::string(a.begin(), a.end()));

    writeTextLines((textes / "decks.DB").string(),
                   {"Name,b1,b2,pitch,h,hpg,t,mass,fy", "Deck 60/207,62,101,207,58,0,0.75,8.53,350",
                    "Deck 40/183,40,70,183,40,12,1.0,11.2,320"});
    writeTextLines((textes / "studs.DB").string(),
                   {"Name,Height,Diameter,n1,n2,fy,fu", "Stud 19x100,100,19,32,10,350,450",
                    "Stud 22x125,125,22,35,10,350,450"});
    writeTextLines((textes / "nailed.DB").string(),
                   {"Name,h,P1,P2,P3,P4", "HILTI X-HVB 95,95,23.5,22,21.25,20"});
}

void fichierDiagrammes(const fs::path& dossier) {
    Results r;
    constexpr int points = 4;
    r.NombrePoints = points;
    r.AbscissesPoints.redim(1, points);
    r.EffortsTranchantsCas.redim(0, 4, 1, 3, 1, points);
    r.MomentsCas.redim(0, 4, 1, 3, 1, points);
    for (int i = 1; i <= points; ++i) {
        r.AbscissesPoints[i] = 200.0 * (i / 2);
        r.EffortsTranchantsCas(1, 1, i) = 1500 - 500.0 * i;
        r.MomentsCas(1, 1, i) = 90000.0 * i;
    }
    const std::string chemin = (dossier / "resultat.rst").string();
    if (!EcrireCasBIN(chemin, r, 1, 1, "Poids propre") ||
        !EcrireCasBIN(chemin, r, 1, 1, "Charges d'exploitation"))
        throw std::runtime_error("the seed diagram file could not be written");
}

// Protection catalogues: two products of two kinds with a deleted record and
// a directory out of file order, and the shipped catalogue without product.
void protectionCatalogues(const fs::path& folder) {
    ProtectionRecordContents spray;
    spray.type = ProduitFlocage;
    spray.textes = textesProduit(60, "Spray", "Fabricant", "https://example.com", true);
    spray.temperatures = {450, 550, 650};
    spray.massivetes = {80, 160};
    spray.epaisseurs = {20, 15, 10, 35, -1, 18};
    ProtectionRecordContents paint = spray;
    paint.type = ProduitPeinture;
    paint.textes = textesProduit(30, "Peinture", "Société", "");
    ProtectionRecordContents gone = spray;
    gone.supprime = -1;
    const std::vector<uint8_t> two = writeProtectionCatalogue({"ZEL1", {spray, gone, paint}, {2, 1, 0}});
    write(folder / "two-products.DBB", std::string(two.begin(), two.end()));
    const std::vector<uint8_t> none = writeProtectionCatalogue({});
    write(folder / "no-product.DBB", std::string(none.begin(), none.end()));
}

}  // namespace

// A thermal material database as its writer writes it, and one with its
// items spread over lines and commas.
void thermalMaterials(const fs::path& folder) {
    const thermal::MateriauThermique steel{"T", {{20, 53.334}, {800, 27.3}, {1200, 27.3}},
                                           {{20, 0}, {735, 35069.312}, {1200, 70868.056}}};
    write(folder / "written.DB", thermal::texteBaseMateriaux("sources", {{"STEEL_WEB", steel}, {"A", steel}}));
    write(folder / "free-format.DB", "comment\r\n#a \r\nT,x\r\n2\r\n1, 20,1.5\r\n100 1.25\r\n20,0\r\n");
}

// A thermal model in the writers' layout (a concrete domain, a steel plate, a
// void, two groups) and the same with free-format items.
void thermalModels(const fs::path& folder) {
    const std::string layout =
        " F    2.000000E-01    1.000000E-01    2.000000E-01    1.000000E-01           3\r\n"
        "           1           1           0\r\n"
        " F    5.000000E-02    0.000000E+00    1.500000E-01    2.000000E-02\r\n"
        " T    0.000000E+00    0.000000E+00    5.000000E-02    2.000000E-02\r\n"
        "    1.000000E-01\r\n    5.000000E-02\r\n"
        "CONCRETE_N\r\nT,  5, 05,,,\r\n"
        "       20, 1.60000,   100, 1.50000,   200, 1.40000,   400, 1.20000,\r\n     1200, 0.60000\r\n"
        "       20, 0,   100, 60000,   200, 70000,   400, 150000,\r\n     1200, 600000\r\n"
        "STEEL_BPT\r\nT,  2, 02,,,\r\n       20, 53.33400,  1200, 27.30000\r\n       20, 0,  1200, 2000000\r\n"
        "           2\r\n"
        "           1           7    7.000000E-01    25.000000    1.000000\r\n"
        "           2           3           4           7           8          12\r\n          13\r\n"
        "           2           3    7.000000E-01    04.000000    1.000000\r\n"
        "          16          17          18\r\n"
        "           2\r\n    T           1\r\n    F           2\r\n\r\n";
    write(folder / "efth.dat", layout);
    write(folder / "free-format.dat",
          "F .2 .1 .2 .1 2\n0 0 0\nF 0 0 .1 .1\nA\nT,2,4,,,\n20,1,1200,1\n20,0,100,20.,100,5,1200,300\n"
          "B\nx,y,2,4,,,\n0,50,\n1200,20\n0,0\n735,100 735,90 1200,10\n1\n1 2 0.5 10 1\n1 3\n1\nT 1\n");
}

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: fuzz_seeds <output folder> <batch file> <language files...>\n", stderr);
        return 2;
    }
    try {
        const fs::path out = argv[1];
        for (const char* target :
             {"project_reader", "settings_reader", "language_file", "text_layer", "number_parser",
              "thermal_materials", "batch_file", "tables_control", "binary_catalogues",
              "text_catalogues", "diagram_file", "protection_catalogue", "thermal_model",
              "protection_materials"})
            fs::create_directories(out / target);
        fs::create_directories(out / "scratch");
        projects(out / "project_reader", out / "scratch");
        settingsFiles(out / "settings_reader");
        fs::copy_file(argv[2], out / "batch_file" / "VDX_IN.TXT");
        write(out / "tables_control" / "TABLESWQT.INI",
              "RepInstallation=/opt/zel/share\r\nRepTables = /home/u/Tables/\r\nLimiteFleche= 250\r\n"
              "FacteurCharge =1.4\r\nNombreFichiers=2\r\nbeam.ZEL\r\ncomposite.ZEL\r\n");
        catalogues(out / "binary_catalogues", out / "text_catalogues");
        fichierDiagrammes(out / "diagram_file");
        protectionCatalogues(out / "protection_catalogue");
        for (int i = 3; i < argc; ++i)
            fs::copy_file(argv[i], out / "language_file" / fs::path(argv[i]).filename());
        for (const auto& entry : fs::directory_iterator(out / "project_reader"))
            fs::copy_file(entry.path(), out / "text_layer" / entry.path().filename());
        write(out / "text_layer" / "windows-1252-line.txt", "caf\xC3\xA9\r\nth\xE9\r\n\xEF\xBB\xBFx\r");
        const char* const numbers[] = {"1.35", " 1.350000", "-2.5E+03", "1e39", "3.65", "0.000001",
                                       "   12 abc", "-0", "4.9406564584124654E-324", "1D2"};
        int n = 0;
        for (const char* number : numbers)
            write(out / "number_parser" / ("number-" + std::to_string(++n)), number);
        thermalMaterials(out / "thermal_materials");
        thermalModels(out / "thermal_model");
        write(out / "protection_materials" / "MATERIAUPROTECTION.DB",
              "Generic protection materials\r\n#Spray\r\nFLOCAGE\r\n300, 1, 2, 1\r\n20, 1000\r\n"
              "20, 0.12, 1200, 0.2\r\n20, 300\r\n#Board\r\n CAISSON \r\n800 2 2 2\r\n"
              "20 1200 1200 1200\r\n20 0.2 1200 0.2\r\n20 800 1200 790\r\n#Paint\r\nintumescente\r\n"
              "0 1 1 1 20 1500 20 0.05 20 600\r\n");
        fs::remove_all(out / "scratch");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz_seeds: %s\n", e.what());
        return 1;
    }
    return 0;
}
