#include "vibration/generator/ChartBuilder.h"

#include "core/Files.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace zel::vibration::generateur {

namespace {

constexpr double MasseMin = 100.0;
constexpr double MasseMax = 100000.0;
// A computed K is kept this far inside what its stretch allows, so that no
// rounding puts a boundary on an edge of the window.
constexpr double Marge = 1.01;

[[noreturn]] void refuser(const std::string& quoi) { throw SourceError(quoi); }

std::string sansZerosFinaux(std::string t) {
    const size_t point = t.find('.');
    if (point == std::string::npos)
        return t;
    while (t.size() > point + 2 && t.back() == '0')
        t.pop_back();
    return t;
}

std::string fixe(double x, int decimales) {
    char texte[64];
    std::snprintf(texte, sizeof texte, "%.*f", decimales, x);
    return texte;
}

bool presente(const std::string& masse) { return masse != "-1"; }

std::string nomAbaque(int D) { return "chart " + std::to_string(D) + " %"; }

// First and last present boundaries of a row (-1, -1 for none).
std::pair<int, int> etendue(const Ligne& l) {
    int premier = -1, dernier = -1;
    for (int k = 0; k < 6; ++k)
        if (presente(l.masses[k])) {
            if (premier < 0)
                premier = k;
            dernier = k;
        }
    return {premier, dernier};
}

Ligne ligneDeK(double f, double K, const std::string& nature) {
    Ligne l;
    l.frequence = texteFrequence(f);
    l.nature = nature;
    l.K = K;
    for (int k = 0; k < 6; ++k) {
        const std::string t = texteMasse(K / Niveaux[k]);
        const double m = nombre(t);
        l.masses[k] = (m >= MasseMin && m <= MasseMax) ? t : "-1";
    }
    l.valeurMasseMin = (!presente(l.masses[0]) || nombre(l.masses[0]) == MasseMin)
                           ? texteValeur(K / MasseMin) : "-1";
    l.valeurMasseMax = (!presente(l.masses[5]) || nombre(l.masses[5]) == MasseMax)
                           ? texteValeur(K / MasseMax) : "-1";
    return l;
}

// The K a stretch allows: boundaries premier .. dernier inside the window.
std::pair<double, double> intervalle(const Troncon& t) {
    double bas = MasseMin * Niveaux[t.premier];
    double haut = MasseMax * Niveaux[t.dernier];
    if (t.dernier < 5)
        bas = std::max(bas, MasseMax * Niveaux[t.dernier + 1]);
    if (t.premier > 0)
        haut = std::min(haut, MasseMin * Niveaux[t.premier - 1]);
    return {bas, haut};
}

int tronconDe(const DefinitionAbaque& a, double f) {
    for (size_t j = 0; j < a.troncons.size(); ++j)
        if (f >= a.troncons[j].debut && f <= a.troncons[j].fin)
            return static_cast<int>(j);
    refuser(nomAbaque(a.D) + ": " + texteFrequence(f) + " Hz lies in no stretch");
}

DefinitionAbaque& abaqueDe(TableStations& t, const catalogues::SourceTable& table,
                           const catalogues::SourceLine& line) {
    const double D = table.number(line, line.fields.at(0));
    for (DefinitionAbaque& a : t.abaques)
        if (a.D == D)
            return a;
    table.fail(line, "no chart of damping " + line.fields.at(0) + " declared before");
}

void verifierLigne(const Ligne& l, const std::string& ou) {
    int presentes = 0;
    bool fini = false;
    double precedente = 0;
    for (int k = 0; k < 6; ++k) {
        if (!presente(l.masses[k])) {
            fini = fini || presentes > 0;
            continue;
        }
        if (fini)
            refuser(ou + ": a gap between present boundary masses");
        const double m = nombre(l.masses[k]);
        if (m < MasseMin || m > MasseMax)
            refuser(ou + ": boundary mass " + l.masses[k] + " outside 100 .. 100000 kg");
        if (presentes > 0 && m <= precedente)
            refuser(ou + ": a falling mass (" + l.masses[k] + " kg after " +
                    texteMasse(precedente) + " kg)");
        precedente = m;
        ++presentes;
    }
    if (presentes < 2)
        refuser(ou + ": fewer than two boundary masses");
    const auto [premier, dernier] = etendue(l);
    const double m0 = nombre(l.masses[premier]);
    const bool minDonnee = premier > 0 || m0 == MasseMin;
    if (minDonnee != presente(l.valeurMasseMin))
        refuser(ou + ": ValeurMasseMin given where it should not be, or missing");
    if (minDonnee) {
        const double v = nombre(l.valeurMasseMin);
        const bool juste = m0 == MasseMin ? v == Niveaux[premier]
                                          : v > Niveaux[premier] && v < Niveaux[premier - 1];
        if (!juste)
            refuser(ou + ": ValeurMasseMin " + l.valeurMasseMin + " does not match its boundaries");
    }
    const double m5 = nombre(l.masses[dernier]);
    const bool maxDonnee = dernier < 5 || m5 == MasseMax;
    if (maxDonnee != presente(l.valeurMasseMax))
        refuser(ou + ": ValeurMasseMax given where it should not be, or missing");
    if (maxDonnee) {
        const double v = nombre(l.valeurMasseMax);
        const bool juste = m5 == MasseMax ? v == Niveaux[dernier]
                                          : v >= Niveaux[dernier + 1] && v < Niveaux[dernier];
        if (!juste)
            refuser(ou + ": ValeurMasseMax " + l.valeurMasseMax + " does not match its boundaries");
    }
}

}  // namespace

std::string texteFrequence(double f) { return sansZerosFinaux(fixe(f, 3)); }

std::string texteMasse(double m) {
    const std::string dixiemes = fixe(m, 1);
    return std::stod(dixiemes) < 1000.0 ? dixiemes : fixe(m, 0);
}

std::string texteValeur(double v) {
    assert(v > 0);
    const int decimales = std::max(1, 2 - static_cast<int>(std::floor(std::log10(v))));
    return sansZerosFinaux(fixe(v, decimales));
}

double nombre(const std::string& texte) {
    size_t fin = 0;
    double x = 0;
    try {
        x = std::stod(texte, &fin);
    } catch (const std::exception&) {
        fin = 0;
    }
    if (fin != texte.size() || texte.empty() || !std::isfinite(x))
        refuser("\"" + texte + "\" is not a number");
    return x;
}

TableStations lireStations(const catalogues::SourceTable& table) {
    TableStations t;
    t.sources = table.sources();
    const std::vector<std::string> m = catalogues::splitTrimmed(table.single("model"), '|');
    if (m.size() != 2)
        refuser(table.path() + ": \"model:\" holds sigma | scale");
    t.modele = {nombre(m[0]), nombre(m[1])};
    for (const catalogues::SourceLine& line : table.lines()) {
        if (line.key == "chart") {
            table.fields(line, 2);
            const int D = static_cast<int>(table.number(line, line.fields[0]));
            if (D != static_cast<int>(t.abaques.size()) + 1)
                table.fail(line, "charts come in the order 1 to 9");
            t.abaques.push_back({D, static_cast<int>(table.number(line, line.fields[1])), {}, {}, ""});
        } else if (line.key == "stretch") {
            table.fields(line, 4);
            DefinitionAbaque& a = abaqueDe(t, table, line);
            const std::vector<std::string> bornes = catalogues::splitTrimmed(line.fields[1], '-');
            Troncon tr{static_cast<int>(table.number(line, bornes.at(0))),
                       static_cast<int>(table.number(line, bornes.at(bornes.size() - 1))),
                       table.number(line, line.fields[2]), table.number(line, line.fields[3])};
            if (bornes.size() != 2 || tr.premier < 0 || tr.dernier > 5 || tr.premier >= tr.dernier ||
                tr.debut > tr.fin || (!a.troncons.empty() && tr.debut <= a.troncons.back().fin))
                table.fail(line, "a stretch is \"first-last | from | to\", after the one before");
            a.troncons.push_back(tr);
        } else if (line.key == "printed") {
            table.fields(line, 10);
            DefinitionAbaque& a = abaqueDe(t, table, line);
            Ligne l;
            l.frequence = line.fields[1];
            l.nature = "printed";
            for (int k = 0; k < 6; ++k)
                l.masses[k] = line.fields[2 + k];
            l.valeurMasseMin = line.fields[8];
            l.valeurMasseMax = line.fields[9];
            double somme = 0;
            int n = 0;
            for (int k = 0; k < 6; ++k)
                if (presente(l.masses[k])) {
                    somme += std::log(nombre(l.masses[k]) * Niveaux[k]);
                    ++n;
                }
            l.K = n > 0 ? std::exp(somme / n) : 0;
            a.publiees.push_back(l);
        } else if (line.key == "min20") {
            table.fields(line, 2);
            abaqueDe(t, table, line).valeurMin20 = line.fields[1];
        }
    }
    if (t.abaques.size() != 9)
        refuser(table.path() + ": nine charts, damping 1 to 9 %, are expected");
    return t;
}

std::vector<double> stations(const DefinitionAbaque& a) {
    std::vector<double> s;
    for (const Troncon& t : a.troncons) {
        s.push_back(t.debut);
        s.push_back(t.fin);
    }
    for (const Ligne& l : a.publiees)
        s.push_back(nombre(l.frequence));
    std::sort(s.begin(), s.end());
    s.erase(std::unique(s.begin(), s.end()), s.end());
    for (double f : s)
        tronconDe(a, f);
    while (static_cast<int>(s.size()) < a.lignes) {
        // The widest gap, in log f, between two stations of one stretch.
        int meilleur = -1;
        double largeur = 0;
        for (size_t i = 0; i + 1 < s.size(); ++i) {
            if (tronconDe(a, s[i]) != tronconDe(a, s[i + 1]))
                continue;
            const double l = std::log(s[i + 1] / s[i]);
            if (l > largeur) {
                largeur = l;
                meilleur = static_cast<int>(i);
            }
        }
        if (meilleur < 0)
            refuser(nomAbaque(a.D) + ": no gap left inside a stretch");
        const double f = nombre(texteFrequence(std::sqrt(s[meilleur] * s[meilleur + 1])));
        if (f <= s[meilleur] || f >= s[meilleur + 1])
            refuser(nomAbaque(a.D) + ": stations too close near " + texteFrequence(f) + " Hz");
        s.insert(s.begin() + meilleur + 1, f);
    }
    if (static_cast<int>(s.size()) != a.lignes)
        refuser(nomAbaque(a.D) + ": wrong count: " + std::to_string(s.size()) +
                " fixed stations for " + std::to_string(a.lignes) + " rows");
    return s;
}

namespace {

// Above this frequency a floor is a high-frequency one: the first harmonics of
// walking no longer build a resonance and the response falls with frequency.
constexpr double FrequenceHaute = 10.0;

// The computed K of one stretch kept inside the range it allows (1 % inside):
// where the model leaves that range, the stretch's values are squeezed in ln K,
// lowest and highest onto the range (or kept where inside), the others in
// proportion, so that a resonance peak keeps its place and no two rows are
// flattened onto one value.
void resserrer(std::vector<double>& K, const std::vector<size_t>& rangs, double bas, double haut) {
    if (rangs.empty())
        return;
    double kMin = K[rangs.front()], kMax = kMin;
    for (size_t i : rangs) {
        kMin = std::min(kMin, K[i]);
        kMax = std::max(kMax, K[i]);
    }
    double cibleMin = std::clamp(kMin, bas, haut), cibleMax = std::clamp(kMax, bas, haut);
    // All on one side of the range: the spread kept, its near end on the bound.
    if (kMin > haut)
        cibleMin = std::max(bas, haut * kMin / kMax);
    if (kMax < bas)
        cibleMax = std::min(haut, bas * kMax / kMin);
    if (cibleMin == kMin && cibleMax == kMax)
        return;
    for (size_t i : rangs) {
        const double x = kMax > kMin ? std::log(K[i] / kMin) / std::log(kMax / kMin) : 0.0;
        K[i] = std::exp(std::log(cibleMin) + x * std::log(cibleMax / cibleMin));
    }
}

// Above FrequenceHaute the chart falls with frequency. Up to each anchor row
// above it (published, edge or the published value of the 20 Hz row), the
// computed rows at or above FrequenceHaute follow the model where it falls
// from the row before them to that anchor by more than the rounding of the
// values (1 %) at each row; elsewhere they are interpolated log-log between
// the row before them and the anchor.
void lisserHautesFrequences(std::vector<double>& K, const std::vector<double>& f,
                            const std::vector<bool>& ancre) {
    size_t a = 0;
    for (size_t b = 1; b < K.size(); ++b) {
        if (!ancre[b])
            continue;
        size_t r = a + 1;
        while (r < b && f[r] < FrequenceHaute)
            ++r;
        const size_t depart = r - 1;
        bool descend = true;
        for (size_t i = r; i <= b && r < b; ++i)
            descend = descend && K[i] < K[i - 1] / Marge;
        if (!descend)
            for (size_t i = r; i < b; ++i)
                K[i] = std::exp(std::log(K[depart]) + std::log(K[b] / K[depart]) *
                                                          std::log(f[i] / f[depart]) /
                                                          std::log(f[b] / f[depart]));
        a = b;
    }
}

}  // namespace

Abaque construireAbaque(const DefinitionAbaque& a, const modele::ModeleMarche& m) {
    const std::vector<double> s = stations(a);
    const size_t n = s.size();
    std::vector<int> troncon(n);
    std::vector<const Ligne*> publiee(n, nullptr);
    std::vector<double> epingle(n, 0.0);
    for (size_t i = 0; i < n; ++i) {
        troncon[i] = tronconDe(a, s[i]);
        for (const Ligne& l : a.publiees)
            if (nombre(l.frequence) == s[i])
                publiee[i] = &l;
    }
    // Where a boundary enters or leaves the window between two stretches, the
    // row that holds it lies on the edge.
    for (size_t i = 0; i + 1 < n; ++i) {
        if (troncon[i] == troncon[i + 1])
            continue;
        const Troncon& ta = a.troncons[troncon[i]];
        const Troncon& tb = a.troncons[troncon[i + 1]];
        for (int k = 0; k < 6; ++k) {
            const bool dansA = k >= ta.premier && k <= ta.dernier;
            const bool dansB = k >= tb.premier && k <= tb.dernier;
            if (dansA == dansB)
                continue;
            const size_t r = dansA ? i : i + 1;
            const Troncon& autre = dansA ? tb : ta;
            const double bord = k < autre.premier ? MasseMin : MasseMax;
            const std::string ou = nomAbaque(a.D) + ", " + texteFrequence(s[r]) + " Hz";
            if (publiee[r]) {
                if (nombre(publiee[r]->masses[k]) != bord)
                    refuser(ou + ": the published row lacks its edge mass");
                continue;
            }
            const double K = bord * Niveaux[k];
            if (epingle[r] != 0 && epingle[r] != K)
                refuser(ou + ": two different edges on one row");
            epingle[r] = K;
        }
    }
    // K of every row: anchors (published, edge, the published value at 100 kg
    // of the 20 Hz row) as given, the others from the model.
    std::vector<double> K(n);
    std::vector<bool> ancre(n, true);
    const bool min20 = !a.valeurMin20.empty() && !publiee[n - 1] && epingle[n - 1] == 0;
    for (size_t i = 0; i < n; ++i) {
        if (publiee[i])
            K[i] = publiee[i]->K;
        else if (epingle[i] != 0)
            K[i] = epingle[i];
        else if (i + 1 == n && min20)
            K[i] = MasseMin * nombre(a.valeurMin20);
        else {
            K[i] = m.K(s[i], a.D);
            ancre[i] = false;
        }
    }
    for (size_t j = 0; j < a.troncons.size(); ++j) {
        std::vector<size_t> rangs;
        for (size_t i = 0; i < n; ++i)
            if (!ancre[i] && troncon[i] == static_cast<int>(j))
                rangs.push_back(i);
        const auto [bas, haut] = intervalle(a.troncons[j]);
        resserrer(K, rangs, bas * Marge, haut / Marge);
    }
    lisserHautesFrequences(K, s, ancre);
    Abaque c{a.D, a.lignes, {}};
    for (size_t i = 0; i < n; ++i) {
        if (publiee[i]) {
            c.rangees.push_back(*publiee[i]);
        } else if (ancre[i]) {
            c.rangees.push_back(ligneDeK(s[i], K[i], epingle[i] != 0 ? "edge" : "computed"));
            if (epingle[i] == 0 && c.rangees.back().valeurMasseMin != a.valeurMin20)
                refuser(nomAbaque(a.D) + ": the 20 Hz row does not keep its published value");
        } else {
            const auto [bas, haut] = intervalle(a.troncons[troncon[i]]);
            c.rangees.push_back(
                ligneDeK(s[i], std::clamp(K[i], bas * Marge, haut / Marge), "computed"));
        }
    }
    verifierAbaque(c);
    return c;
}

void verifierAbaque(const Abaque& a) {
    const std::string nom = nomAbaque(a.D);
    if (static_cast<int>(a.rangees.size()) != a.lignes)
        refuser(nom + ": wrong count: " + std::to_string(a.rangees.size()) + " rows for " +
                std::to_string(a.lignes));
    if (a.rangees.empty() || nombre(a.rangees.front().frequence) != 1.0 ||
        nombre(a.rangees.back().frequence) != 20.0)
        refuser(nom + ": rows run from 1.0 to 20.0 Hz");
    for (size_t i = 0; i < a.rangees.size(); ++i) {
        const Ligne& l = a.rangees[i];
        verifierLigne(l, nom + ", " + l.frequence + " Hz");
        if (i == 0)
            continue;
        const Ligne& p = a.rangees[i - 1];
        if (nombre(l.frequence) <= nombre(p.frequence))
            refuser(nom + ": frequencies not ascending at " + l.frequence + " Hz");
        const auto [premierP, dernierP] = etendue(p);
        const auto [premierL, dernierL] = etendue(l);
        for (int k = 0; k < 6; ++k) {
            if (presente(p.masses[k]) == presente(l.masses[k]))
                continue;
            const Ligne& tenue = presente(p.masses[k]) ? p : l;
            const int premierAutre = presente(p.masses[k]) ? premierL : premierP;
            const double bord = k < premierAutre ? MasseMin : MasseMax;
            if (nombre(tenue.masses[k]) != bord)
                refuser(nom + ": missing edge row between " + p.frequence + " and " + l.frequence +
                        " Hz (boundary " + std::to_string(k) + ")");
        }
        (void)dernierP;
        (void)dernierL;
    }
}

std::string texteAbaques(const TableStations& t, const std::vector<Abaque>& abaques) {
    std::ostringstream o;
    o << "# OS-RMS90 design charts, total damping 1 to 9 %: written by zel_osrms90 from\n"
         "# stations.txt; see README.md. Do not edit: change stations.txt and run\n"
         "#   zel_osrms90 charts data/vibration/stations.txt data/vibration/osrms90.txt\n";
    for (const std::string& s : t.sources)
        o << "source: " << s << "\n";
    o << "model: " << t.modele.sigma << " | " << t.modele.echelle << "\n"
      << "#\n# Row: damping (%) | frequency (Hz) | printed, edge or computed |\n"
         "#      boundary masses of 51.2, 12.8, 3.2, 0.8, 0.2 and 0.1 mm/s (kg, -1 outside\n"
         "#      100 .. 100000 kg) | OS-RMS90 at 100 kg | OS-RMS90 at 100000 kg (mm/s, -1\n"
         "#      where not given)\n";
    for (const Abaque& a : abaques) {
        o << "\nchart: " << a.D << " | " << a.lignes << "\n";
        for (const Ligne& l : a.rangees) {
            o << a.D << " | " << l.frequence << " | " << l.nature;
            for (const std::string& m : l.masses)
                o << " | " << m;
            o << " | " << l.valeurMasseMin << " | " << l.valeurMasseMax << "\n";
        }
    }
    return o.str();
}

std::vector<Abaque> lireAbaques(const catalogues::SourceTable& table) {
    std::vector<Abaque> abaques;
    for (const catalogues::SourceLine& line : table.lines()) {
        if (line.key == "chart") {
            table.fields(line, 2);
            abaques.push_back({static_cast<int>(table.number(line, line.fields[0])),
                               static_cast<int>(table.number(line, line.fields[1])), {}});
            if (abaques.back().D != static_cast<int>(abaques.size()))
                table.fail(line, "charts come in the order 1 to 9");
        } else if (line.key.empty()) {
            table.fields(line, 11);
            if (abaques.empty() || table.number(line, line.fields[0]) != abaques.back().D)
                table.fail(line, "a row outside its chart");
            Ligne l;
            l.frequence = line.fields[1];
            l.nature = line.fields[2];
            if (l.nature != "printed" && l.nature != "edge" && l.nature != "computed")
                table.fail(line, "a row is printed, edge or computed");
            for (int k = 0; k < 6; ++k) {
                l.masses[k] = line.fields[3 + k];
                table.number(line, l.masses[k]);
            }
            l.valeurMasseMin = line.fields[9];
            l.valeurMasseMax = line.fields[10];
            table.number(line, l.frequence);
            table.number(line, l.valeurMasseMin);
            table.number(line, l.valeurMasseMax);
            abaques.back().rangees.push_back(l);
        }
    }
    if (abaques.size() != 9)
        refuser(table.path() + ": nine charts, damping 1 to 9 %, are expected");
    for (const Abaque& a : abaques)
        verifierAbaque(a);
    return abaques;
}

std::string texteTables(const std::vector<Abaque>& abaques) {
    std::ostringstream o;
    o << "// The nine OS-RMS90 design charts. Generated by zel_osrms90 from\n"
         "// data/vibration/osrms90.txt; do not edit, run\n"
         "//   zel_osrms90 tables data/vibration/osrms90.txt vibration/ChartTables.cpp\n\n"
         "#include \"vibration/ChartTables.h\"\n\n"
         "namespace zel::vibration {\n\nnamespace {\n";
    for (const Abaque& a : abaques) {
        o << "\nconst LigneTable D" << a.D << "[] = {\n";
        for (const Ligne& l : a.rangees) {
            o << "    {" << l.frequence << ", {";
            for (int k = 0; k < 6; ++k)
                o << (k ? ", " : "") << l.masses[k];
            o << "}, " << l.valeurMasseMin << ", " << l.valeurMasseMax << "},  // " << l.nature
              << "\n";
        }
        o << "};\n";
    }
    o << "\n}  // namespace\n\nconst TableAbaque TablesAbaques[9] = {\n";
    for (const Abaque& a : abaques)
        o << "    {" << a.D << ", " << a.lignes << ", D" << a.D << "},\n";
    o << "};\n\n}  // namespace zel::vibration\n";
    return o.str();
}

std::string genererAbaques(const std::string& cheminStations) {
    const TableStations t = lireStations(catalogues::SourceTable::read(cheminStations));
    const modele::ModeleMarche m(t.modele);
    std::vector<Abaque> abaques;
    for (const DefinitionAbaque& a : t.abaques)
        abaques.push_back(construireAbaque(a, m));
    return texteAbaques(t, abaques);
}

std::string genererTables(const std::string& cheminAbaques) {
    return texteTables(lireAbaques(catalogues::SourceTable::read(cheminAbaques)));
}

}  // namespace zel::vibration::generateur
