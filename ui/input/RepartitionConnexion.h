#pragma once
// The rules of the connection-zone dialog that need no window: the spacing
// rules and limits, the correction of spacings that are no multiple of the
// rib pitch, the limits and the sharing out of zone lengths, adding and
// removing a zone, and the change test of OK. Units: cm.

#include "core/Records.h"

#include <array>

namespace zel {

// The rib-pitch rule: on a steel deck laid across the beam and running on
// over it, a connector stands in a rib, so every spacing is 1 to 4 rib pitches.
bool RegleEntraxe(int typeDalle, int orientationBac, int bacInterrompu);

// Limits of a typed longitudinal spacing.
struct Limites {
    double min = 0;
    double max = 0;
};
// Studs 5 d to min(6 e, 80 cm) (EN 1994-1-1 6.6.5.7(4) and 6.6.5.5(3));
// nailed connectors 10 cm to min(4 e, 60 cm), e the slab thickness.
Limites LimitesEspacement(const ConnecteurCisaillement& connecteur, double epaisseurDalle);

// The multiple m of 1 to 4 of the rib pitch that the spacing lies within 0.01
// of (in pitches); 0 for none.
int MultipleEntraxe(double espacement, double entraxe);

// Gives every zone of the part whose spacing is no multiple of the rib pitch
// the pitch as spacing and recounts its connectors; returns how many zones it
// corrected.
int CorrigerEspacements(ConnexionTravee& connexion, double entraxe);

// Limits of a typed zone length on a part of length L in n zones:
// dmin = L / n / 10, at least 100 cm, and dmax = L - (n - 1) dmin.
Limites LimitesLongueurZone(double L, int n);

// Zones whose length the user fixed, indexed 1 to 3 (element 0 unused); the
// others are free.
using ZonesFixees = std::array<bool, 4>;

// How a typed zone length was taken.
enum class IssueRepartition {
    Appliquee,   // the zone has its length and is fixed, the free ones share the rest
    TropCourte,  // below dmin: nothing changed
    TropLongue,  // above dmax: nothing changed
    SansPlace,   // no free zone, or the rest below dmin for them: nothing changed
};
// Gives zone `zone` of the part of length L the length d: the other free
// zones share what the fixed ones leave equally.
IssueRepartition Repartir(ConnexionTravee& connexion, ZonesFixees& fixees, int zone, double d,
                          double L);

// Adds a zone after the last (at most 3) or removes the last (at least 1);
// every zone then has the length L / n and one row, and a new zone takes the
// spacing of the zone before it. False when the count cannot change.
bool AjouterZone(ConnexionTravee& connexion, double L);
bool SupprimerZone(ConnexionTravee& connexion, double L);

// The edited part differs from the stored one in a zone's spacing or length
// by more than 0.01 cm, in its rows or count, or, for nailed connectors
// (`hilti`), in its orientation; the zones of the edited part are compared.
bool ConnexionModifiee(const ConnexionTravee& copie, const ConnexionTravee& stockee, bool hilti);

// Connectors over the zones of the part: rows x count, summed.
int TotalConnecteurs(const ConnexionTravee& connexion);

}  // namespace zel
