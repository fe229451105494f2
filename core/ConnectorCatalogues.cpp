#include "core/ConnectorCatalogues.h"

#include "core/Numbers.h"
#include "core/PhysicalRanges.h"
#include "core/ProjectFile.h"
#include "core/Text.h"
#include "core/TextCatalogue.h"

#include <utility>

namespace zel {

namespace {

constexpr size_t ChampsParGoujon = 7;
constexpr size_t ChampsParConnecteurHILTI = 6;

// A Single of the catalogue as the project file holds it: the connector goes
// into projects.
double single(double valeur) { return SimpleEnregistrable(toSingle(valeur)); }

// The project file takes a connector whose name holds "HILTI" for a nailed
// connector (its four resistances and no shank) and any other for a stud: a
// stud of such a name would open again without its diameter and strengths,
// a nailed connector of another name without its resistances.
bool nomCloue(const std::string& nom) { return nom.find("HILTI") != std::string::npos; }

// A connector whose values lie within their physical ranges; a line with
// others gives no entry, as a damaged line.
std::optional<ConnecteurCisaillement> admis(const ConnecteurCisaillement& c) {
    const std::pair<double, const PlagePhysique*> valeurs[] = {
        {c.HauteurConnecteur, &Plages::DimensionConnecteur},
        {c.DiametreConnecteur, &Plages::DimensionConnecteur},
        {c.FyConnecteur, &Plages::LimiteElastique},
        {c.FuConnecteur, &Plages::LimiteElastique},
        {c.ResistancesHILTI[1], &Plages::ResistanceConnecteur},
        {c.ResistancesHILTI[2], &Plages::ResistanceConnecteur},
        {c.ResistancesHILTI[3], &Plages::ResistanceConnecteur},
        {c.ResistancesHILTI[4], &Plages::ResistanceConnecteur}};
    for (const auto& [valeur, plage] : valeurs)
        if (!plage->admet(valeur))
            return std::nullopt;
    return c;
}

}  // namespace

bool LigneConnecteurListee(std::string_view ligne) {
    const size_t virgule = ligne.find(',');
    return virgule != std::string_view::npos && virgule >= 2;
}

std::vector<std::string> ListeGoujons(const std::string& chemin) {
    return nomsListes(readTextFile(chemin), LigneConnecteurListee);
}

std::vector<std::string> ListeConnecteursHILTI(const std::string& chemin) {
    return nomsListes(readTextFile(chemin), LigneConnecteurListee);
}

bool ResistancesGoujonAdmises(const ConnecteurCisaillement& goujon) {
    return goujon.FyConnecteur > 0 && goujon.FuConnecteur >= goujon.FyConnecteur;
}

std::optional<ConnecteurCisaillement> GoujonDeLigne(std::string_view ligne) {
    const std::optional<std::vector<double>> v = nombresDeLigne(ligne, ChampsParGoujon);
    const std::optional<double> fy = v ? simpleConverti((*v)[5], 10) : std::nullopt;
    const std::optional<double> fu = v ? simpleConverti((*v)[6], 10) : std::nullopt;
    if (!fy || !fu)
        return std::nullopt;
    // Lengths from mm to cm, strengths from N/mm2 to daN/cm2; fields 4 and 5
    // (the head's dimensions) are not used.
    ConnecteurCisaillement goujon;
    goujon.NomConnecteur = Trim(nomDeLigne(ligne));
    goujon.HauteurConnecteur = single((*v)[1] / 10);
    goujon.DiametreConnecteur = single((*v)[2] / 10);
    goujon.FyConnecteur = *fy;
    goujon.FuConnecteur = *fu;
    if (nomCloue(goujon.NomConnecteur) || !ResistancesGoujonAdmises(goujon))
        return std::nullopt;
    return admis(goujon);
}

std::optional<ConnecteurCisaillement> ConnecteurHILTIDeLigne(std::string_view ligne) {
    const std::optional<std::vector<double>> v = nombresDeLigne(ligne, ChampsParConnecteurHILTI);
    if (!v)
        return std::nullopt;
    // Height from mm to cm, resistances from kN to daN.
    ConnecteurCisaillement connecteur;
    connecteur.NomConnecteur = Trim(nomDeLigne(ligne));
    if (!nomCloue(connecteur.NomConnecteur))
        return std::nullopt;
    connecteur.HauteurConnecteur = single((*v)[1] / 10);
    for (int k = 1; k <= 4; ++k) {
        const std::optional<double> r = simpleConverti((*v)[static_cast<size_t>(k) + 1], 100);
        if (!r)
            return std::nullopt;
        connecteur.ResistancesHILTI[k] = *r;
    }
    return admis(connecteur);
}

std::optional<ConnecteurCisaillement> LireGoujon(const std::string& chemin, const std::string& nom) {
    const TextLines lignes = readTextFile(chemin);
    const std::optional<std::string_view> ligne = ligneDuNom(lignes, nom, LigneConnecteurListee);
    return ligne ? GoujonDeLigne(*ligne) : std::nullopt;
}

std::optional<ConnecteurCisaillement> LireConnecteurHILTI(const std::string& chemin,
                                                          const std::string& nom) {
    const TextLines lignes = readTextFile(chemin);
    const std::optional<std::string_view> ligne = ligneDuNom(lignes, nom, LigneConnecteurListee);
    return ligne ? ConnecteurHILTIDeLigne(*ligne) : std::nullopt;
}

}  // namespace zel
