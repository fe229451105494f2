/*
 * Reads and writes the binary catalogue of fire-protection products and answers queries on it. The
 * reader takes a 6-byte header at position 1 (a 4-byte tag and a record count) and a directory of
 * 4-byte record positions from 7. It walks the directory, skips deleted records and checks each
 * live record's texts and thickness table before keeping it. If reading fails, the error number
 * and text are stored in the catalogue rather than thrown, and the query functions check that
 * state first. The writer builds the same layout from in-memory contents, so reader and writer
 * must change together.
 */
#include "core/ProtectionCatalogue.h"

#include "core/BinaryFile.h"
#include "core/CatalogueFields.h"
#include "core/ErrorBox.h"
#include "core/Files.h"
#include "core/PhysicalRanges.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "core/TextFile.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

// Each text slot is 400 bytes. Only the first 200 carry text and the rest is zero padding, as
// writeRecord lays it out.
constexpr int SlotBytes = 400;
constexpr int TextBytes = 200;
constexpr int MinimumSlots = 5;

// Slots are numbered from 1 and start 6 bytes into the record, after its deleted flag, type and
// slot count. With record at 1000, slot 3 starts at 1000 + 6 + 800 = 1806.
std::string slotText(BinaryReader& in, int64_t record, int slot) {
    in.seek(record + 6 + int64_t{SlotBytes} * (slot - 1));
    return Trim(decodeWindows1252(in.readString(TextBytes)));
}

// Slot 2 holds the duration as decimal digits: anything else is a damaged record.
int durationOf(const std::string& text) {
    // The length cap of 5 digits keeps std::stoi from overflowing before the range test. "90"
    // gives 90, while "0", "99999" and "" raise.
    const bool digits = !text.empty() && text.size() <= 5 &&
                        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || std::stoi(text) < 1 || std::stoi(text) > 32767)
        raiseError(ErrorNumber::TypeMismatch, "duration \"" + text + "\"");
    return std::stoi(text);
}

// Reads the table of a record from `position` (its nT): both axes strictly
// ascending, every cell finite and either a thickness (0 or more) or a
// missing cell (-1 or less).
void readTable(BinaryReader& in, int64_t position, ProduitProtection& p) {
    // nT is a 2-byte count; requireInside is called before reading it.
    requireInside(in, position, 2);
    const int nT = integerAt(in, position);
    requireCount(nT);
    // The 2-byte count nS follows the nT temperatures, so this one check covers them all plus nS.
    requireInside(in, position + 2, 2 * int64_t{nT} + 2);
    for (int j = 0; j < nT; ++j) {
        p.Temperatures.push_back(in.readInteger());
        exigerPlage(Plages::Temperature, p.Temperatures[j], "");
        if (j > 0 && p.Temperatures[j] <= p.Temperatures[j - 1])
            raiseError(ErrorNumber::InvalidCall, "temperatures not ascending");
    }
    const int nS = in.readInteger();
    requireCount(nS);
    // The factors start after nT, the temperatures and nS: position + 2 + 2·nT + 2. With nT = 3
    // that is position + 10.
    const int64_t factors = position + 4 + 2 * int64_t{nT};
    // The nS section factors and the nS·nT cells are 8-byte doubles stored back to back, so one
    // bound covers both.
    requireInside(in, factors, 8 * int64_t{nS} * (1 + int64_t{nT}));
    for (int i = 0; i < nS; ++i) {
        p.Massivetes.push_back(doubleAt(in, factors + 8 * i));
        exigerPlage(Plages::FacteurMassivete, p.Massivetes[i], "");
        if (i > 0 && p.Massivetes[i] <= p.Massivetes[i - 1])
            raiseError(ErrorNumber::InvalidCall, "section factors not ascending");
    }
    p.Epaisseurs.reserve(static_cast<size_t>(nS) * static_cast<size_t>(nT));
    // Cells are stored row by row, one row per section factor and one column per temperature. This
    // matches the index that cellule computes.
    for (int k = 0; k < nS * nT; ++k) {
        const double cell = doubleAt(in, factors + 8 * (int64_t{nS} + k));
        // Values in (-1, 0) are rejected. Values of -1 or less are kept as missing cells, and
        // between and alongRow test for that.
        if (cell < 0 && cell > -1)
            raiseError(ErrorNumber::InvalidCall, "negative thickness");
        if (cell >= 0)
            exigerPlage(Plages::EpaisseurProduit, cell, "");
        p.Epaisseurs.push_back(cell);
    }
}

// The record at `position`, or nothing for a deleted record.
std::optional<ProduitProtection> readRecord(BinaryReader& in, int64_t position) {
    requireInside(in, position, 2);
    // A nonzero first integer marks a deleted record. Only that integer is read for such a record.
    if (integerAt(in, position) != 0)
        return std::nullopt;
    requireInside(in, position, 6);
    ProduitProtection p;
    p.TypeProduit = integerAt(in, position + 2);
    const int n = in.readInteger();
    if (n < MinimumSlots)
        raiseError(ErrorNumber::SubscriptOutOfRange, "a record with fewer than 5 texts");
    // All n slots must lie inside the file, including any beyond slot 6 that are never read. The
    // table begins right after the last slot.
    requireInside(in, position + 6, int64_t{SlotBytes} * n);
    p.Duree = durationOf(slotText(in, position, 2));
    p.Nom = slotText(in, position, 3);
    p.Fabricant = slotText(in, position, 4);
    p.AdresseWeb = slotText(in, position, 5);
    // Slot 6 is optional. A record with only 5 slots is never three-sides-only.
    p.TroisFacesSeulement = n >= 6 && UCase(slotText(in, position, 6)) == MotTroisFacesSeulement;
    readTable(in, position + 6 + int64_t{SlotBytes} * n, p);
    return p;
}

// Names compare after trimming and upper-casing. "  Abc " matches "ABC".
bool sameName(const std::string& a, const std::string& b) {
    return UCase(TrimField(a)) == UCase(TrimField(b));
}

bool matches(const ProduitProtection& p, int typeProduit, const std::string& nom) {
    return p.TypeProduit == typeProduit && sameName(p.Nom, nom);
}

void raiseIfDamaged(const CatalogueProtection& catalogue) {
    if (catalogue.NumeroErreur != 0)
        throw RuntimeError(catalogue.NumeroErreur, catalogue.TexteErreur);
}

template <class T>
void append(BoundedArray<T>& list, const T& value) {
    // Grows the array by one and writes at the new upper bound. An array set up by redim(1, 0)
    // gets its first value at index 1.
    list.redimPreserve(list.upper() + 1);
    list[list.upper()] = value;
}

// The value between two table points, none when either has no data.
std::optional<double> between(double v1, double v2, double x1, double x2, double x) {
    // Any value at or below -1 is a missing cell, and then no value is interpolated.
    if (v1 <= -1 || v2 <= -1)
        return std::nullopt;
    // Straight-line interpolation. v1 = 10, v2 = 20, x1 = 500, x2 = 600 and x = 550 give 10 + 10 ·
    // 0.5 = 15.
    return v1 + (v2 - v1) * checkedDivide(x - x1, x2 - x1);
}

// Where a value stands on an ascending axis: the exact point (lower = upper)
// or the bracketing pair, from 1; none outside the axis.
struct Bracket {
    int lower = 0, upper = 0;
};
template <class T, class V>
std::optional<Bracket> bracketOf(const std::vector<T>& axis, V value) {
    if (axis.empty() || value < axis.front() || value > axis.back())
        return std::nullopt;
    for (size_t k = 0; k < axis.size(); ++k) {
        if (axis[k] == value)
            return Bracket{static_cast<int>(k + 1), static_cast<int>(k + 1)};
        if (k > 0 && axis[k - 1] < value && value < axis[k])
            return Bracket{static_cast<int>(k), static_cast<int>(k + 1)};
    }
    return std::nullopt;
}

// The thickness of one row of the table at the temperature, in the entry unit.
std::optional<double> alongRow(const ProduitProtection& p, int row, const Bracket& column,
                               int temperature) {
    // An exact temperature returns the cell unless it is missing. Otherwise the row is
    // interpolated between the two bracketing columns.
    const double v1 = p.cellule(row, column.lower);
    if (column.lower == column.upper)
        return v1 <= -1 ? std::nullopt : std::optional<double>(v1);
    return between(v1, p.cellule(row, column.upper), p.Temperatures[column.lower - 1],
                   p.Temperatures[column.upper - 1], temperature);
}

void writeRecord(BinaryWriter& w, const ProtectionRecordContents& r) {
    const size_t nT = r.temperatures.size(), nS = r.massivetes.size();
    // The table must hold exactly one cell per pair of section factor and temperature, the shape
    // the reader expects.
    if (r.epaisseurs.size() != nT * nS)
        raiseError(ErrorNumber::InvalidCall, "a table whose size differs from its axes");
    w.writeInteger(r.supprime);
    w.writeInteger(r.type);
    w.writeInteger(static_cast<int16_t>(r.textes.size()));
    for (const std::string& text : r.textes) {
        const std::string bytes = encodeWindows1252(text);
        // The limit applies to the encoded bytes, not to the characters of the UTF-8 input.
        if (bytes.size() > TextBytes)
            raiseError(ErrorNumber::InvalidCall, "a text longer than 200 characters");
        w.writeString(bytes, TextBytes);
        w.writeString("", SlotBytes - TextBytes, '\0');
    }
    w.writeInteger(static_cast<int16_t>(nT));
    for (int16_t t : r.temperatures)
        w.writeInteger(t);
    w.writeInteger(static_cast<int16_t>(nS));
    for (double s : r.massivetes)
        w.writeDouble(s);
    for (double e : r.epaisseurs)
        w.writeDouble(e);
}

}  // namespace

// Indices are 1-based, i a section-factor row and j a temperature column. Index (i, j) maps to
// (i-1)·nT + (j-1). With nT = 4, cell (2, 3) is element 6.
double ProduitProtection::cellule(int i, int j) const {
    const int nT = static_cast<int>(Temperatures.size());
    // Also raises when the cell count does not fit the axes, so a hand-built product cannot index
    // past its data.
    if (i < 1 || j < 1 || j > nT || i > static_cast<int>(Massivetes.size()) ||
        Epaisseurs.size() != Massivetes.size() * Temperatures.size())
        raiseError(ErrorNumber::SubscriptOutOfRange);
    return Epaisseurs[static_cast<size_t>((i - 1) * nT + (j - 1))];
}

CatalogueProtection lireCatalogueProtection(const std::vector<uint8_t>& bytes) {
    CatalogueProtection catalogue;
    BinaryReader in(bytes);
    try {
        // Positions are 1-based: the header takes bytes 1–6 and the directory begins at 7.
        requireInside(in, 1, 6);
        catalogue.EnteteFireProtMat = in.readString(4);
        const int n = in.readInteger();
        if (n < 0)
            raiseError(ErrorNumber::SubscriptOutOfRange, "a negative record count");
        requireInside(in, 7, 4 * int64_t{n});
        // A directory may point at deleted records, which yield nothing.
        for (int k = 0; k < n; ++k)
            if (auto p = readRecord(in, longAt(in, 7 + 4 * int64_t{k})))
                catalogue.Produits.push_back(std::move(*p));
    } catch (const RuntimeError& e) {
        // "Type mismatch: FIREPROTMAT.DBB, duration "x"": the run that stops
        // on it says which file is damaged.
        const std::string texte = e.what(), erreur = errorText(e.number());
        // The detail is copied only when what() has the form "<error text>: <detail>". Any other
        // message keeps just the error text and file name.
        const bool detail = texte.size() > erreur.size() + 2 && texte.starts_with(erreur + ": ");
        // Products read before the failure stay in Produits. The query functions still refuse the
        // catalogue because the error number is set.
        catalogue.NumeroErreur = e.number();
        catalogue.TexteErreur = erreur + ": " + NomCatalogueProtection +
                                (detail ? ", " + texte.substr(erreur.size() + 2) : "");
    }
    return catalogue;
}

CatalogueProtection lireCatalogueProtection(const std::string& repInstallation) {
    const std::string path = repInstallation + NomCatalogueProtection;
    // A missing file gives an empty catalogue with no error set, unlike an unreadable one.
    if (!FichierExiste(path))
        return {};
    try {
        // Real catalogues are a few hundred kB; a larger file is refused unread.
        return lireCatalogueProtection(readAllBytes(path, 64u * 1024u * 1024u));
    } catch (const RuntimeError& e) {
        CatalogueProtection unreadable;
        unreadable.NumeroErreur = e.number();
        // Here the message is kept as thrown, without the file name that the byte-level reader
        // adds.
        unreadable.TexteErreur = e.what();
        return unreadable;
    }
}

void LireFireProtectionProducts(const CatalogueProtection& catalogue, int typeProduit,
                                BoundedArray<std::string>& noms,
                                BoundedArray<std::string>& fabricants,
                                BoundedArray<std::string>& adressesWeb) {
    bool first = true;
    for (const ProduitProtection& p : catalogue.Produits) {
        if (p.TypeProduit != typeProduit)
            continue;
        // Lists each name once, in catalogue order. The maker and web address come from the first
        // record with that name.
        if (!first && std::any_of(noms.begin(), noms.end(),
                                  [&](const std::string& n) { return sameName(n, p.Nom); }))
            continue;
        // The output arrays are reset only when a first matching product is found. With no match
        // they keep whatever the caller passed in.
        if (first) {
            noms.redim(1, 0), fabricants.redim(1, 0), adressesWeb.redim(1, 0);
            first = false;
        }
        append(noms, p.Nom), append(fabricants, p.Fabricant), append(adressesWeb, p.AdresseWeb);
    }
    // A damaged catalogue still lists the products read before the failure, then reports the error
    // as non-fatal.
    if (catalogue.NumeroErreur != 0)
        showProcedureError("LireFireProtectionProducts",
                           RuntimeError(catalogue.NumeroErreur, catalogue.TexteErreur), false);
}

void LireFireProtectionProducts(const std::string& repInstallation, int typeProduit,
                                BoundedArray<std::string>& noms,
                                BoundedArray<std::string>& fabricants,
                                BoundedArray<std::string>& adressesWeb) {
    LireFireProtectionProducts(lireCatalogueProtection(repInstallation), typeProduit, noms,
                               fabricants, adressesWeb);
}

BoundedArray<int> LireDureesProduit(const CatalogueProtection& catalogue, const std::string& nom,
                                    int typeProduit) {
    raiseIfDamaged(catalogue);
    // Starts empty (upper bound 0). Durations are added once each, in the order the matching
    // records appear.
    BoundedArray<int> durees(1, 0);
    for (const ProduitProtection& p : catalogue.Produits)
        if (matches(p, typeProduit, nom) &&
            std::find(durees.begin(), durees.end(), p.Duree) == durees.end())
            append(durees, p.Duree);
    return durees;
}

std::optional<AxesProduit> LireListesProduit(const CatalogueProtection& catalogue,
                                             int typeProduit, const std::string& nom, int duree) {
    raiseIfDamaged(catalogue);
    std::optional<AxesProduit> axes;
    for (const ProduitProtection& p : catalogue.Produits) {
        // When several records match, the axes of the last one are returned.
        if (!matches(p, typeProduit, nom) || p.Duree != duree)
            continue;
        axes.emplace();
        axes->Temperatures.redim(1, static_cast<int>(p.Temperatures.size()));
        axes->Massivetes.redim(1, static_cast<int>(p.Massivetes.size()));
        std::copy(p.Temperatures.begin(), p.Temperatures.end(), axes->Temperatures.begin());
        std::copy(p.Massivetes.begin(), p.Massivetes.end(), axes->Massivetes.begin());
    }
    return axes;
}

std::optional<double> EpaisseurProduitProtection(const CatalogueProtection& catalogue,
                                                 int typeProduit, const std::string& nom,
                                                 int duree, int temperature, double massivete) {
    raiseIfDamaged(catalogue);
    // Only the first record with this type, name and duration is used.
    auto record = std::find_if(catalogue.Produits.begin(), catalogue.Produits.end(),
                               [&](const ProduitProtection& p) {
                                   return matches(p, typeProduit, nom) && p.Duree == duree;
                               });
    if (record == catalogue.Produits.end())
        return std::nullopt;
    const ProduitProtection& p = *record;
    const std::optional<Bracket> column = bracketOf(p.Temperatures, temperature);
    const std::optional<Bracket> row = bracketOf(p.Massivetes, massivete);
    if (!column || !row)
        return std::nullopt;
    // Bilinear lookup: interpolate along temperature in each bracketing row, then between the two
    // rows by section factor. Any missing cell on the way gives no result.
    const std::optional<double> w1 = alongRow(p, row->lower, *column, temperature);
    std::optional<double> thickness = w1;
    if (row->lower != row->upper) {
        const std::optional<double> w2 = alongRow(p, row->upper, *column, temperature);
        thickness = w1 && w2 ? between(*w1, *w2, p.Massivetes[row->lower - 1],
                                       p.Massivetes[row->upper - 1], massivete)
                             : std::nullopt;
    }
    if (!thickness)
        return std::nullopt;
    // Paint thicknesses are divided by 1000; other types are returned as stored.
    return *thickness / diviseurEpaisseur(typeProduit);
}

std::optional<PlageProduit> PlageProduitProtection(const CatalogueProtection& catalogue,
                                                   int typeProduit, const std::string& nom) {
    raiseIfDamaged(catalogue);
    std::optional<PlageProduit> plage;
    for (const ProduitProtection& p : catalogue.Produits) {
        if (!matches(p, typeProduit, nom))
            continue;
        // Takes in every matching record, whatever its duration. Missing and zero cells are left
        // out, and a product with no positive cell gives none.
        for (double cell : p.Epaisseurs) {
            if (cell <= 0)
                continue;
            const double mm = cell / diviseurEpaisseur(typeProduit);
            if (!plage)
                plage = PlageProduit{mm, mm, typeProduit == ProduitPeinture ? 0.1 : 1.0};
            plage->Minimum = std::min(plage->Minimum, mm);
            plage->Maximum = std::max(plage->Maximum, mm);
        }
    }
    return plage;
}

bool ProduitTroisFacesSeulement(const CatalogueProtection& catalogue, int typeProduit,
                                const std::string& nom) {
    // Does not check for a read error, so a damaged catalogue answers from the products it did
    // read.
    return std::any_of(catalogue.Produits.begin(), catalogue.Produits.end(),
                       [&](const ProduitProtection& p) {
                           return matches(p, typeProduit, nom) && p.TroisFacesSeulement;
                       });
}

double diviseurEpaisseur(int typeProduit) { return typeProduit == ProduitPeinture ? 1000.0 : 1.0; }

std::vector<std::string> textesProduit(int duree, const std::string& nom,
                                       const std::string& fabricant, const std::string& adresse,
                                       bool troisFacesSeulement) {
    // Slot 1 stays empty, and the other slots follow the order readRecord reads them.
    std::vector<std::string> textes = {"", std::to_string(duree), nom, fabricant, adresse};
    if (troisFacesSeulement)
        textes.push_back(MotTroisFacesSeulement);
    return textes;
}

std::vector<uint8_t> writeProtectionCatalogue(const ProtectionCatalogueContents& contents) {
    // An empty directory lists every record once, in order.
    std::vector<int> directory = contents.directory;
    if (directory.empty())
        for (size_t k = 0; k < contents.records.size(); ++k)
            directory.push_back(static_cast<int>(k));
    BinaryWriter w;
    w.writeString(contents.entete, 4, '\0');
    w.writeInteger(static_cast<int16_t>(directory.size()));
    // The records are written after room for the directory. With two records that is 7 + 8 = 15.
    const int64_t first = w.position() + 4 * static_cast<int64_t>(directory.size());
    std::vector<int32_t> positions;
    w.seek(first);
    for (const ProtectionRecordContents& r : contents.records) {
        // A record's position is known only once it is written, so the directory is filled in
        // afterwards.
        positions.push_back(static_cast<int32_t>(w.position()));
        writeRecord(w, r);
    }
    // Goes back to the directory's start. An entry may name any record more than once, and a
    // record no entry names is written but unreachable.
    w.seek(7);
    for (int k : directory) {
        if (k < 0 || k >= static_cast<int>(positions.size()))
            raiseError(ErrorNumber::InvalidCall, "a directory entry outside the records");
        w.writeLong(positions[static_cast<size_t>(k)]);
    }
    return w.bytes();
}

}  // namespace zel
