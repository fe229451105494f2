// Reader of the project file, current and older layouts, chosen by the
// version in the first line. The file is read whole into a fresh project set
// to the new-project defaults, which replaces the project in memory only when
// everything was read: a bad file never leaves a half-read project behind.

#include "core/ErrorBox.h"
#include "core/FireClasses.h"
#include "core/Flag.h"
#include "core/Files.h"
#include "core/InputRules.h"
#include "core/Numbers.h"
#include "core/PhysicalRanges.h"
#include "core/ProjectFields.h"
#include "core/Messages.h"
#include "platform/Platform.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "core/Units.h"
#include "core/ProjectFile.h"
#include "core/RuntimeError.h"
#include "core/SettingsUpdates.h"
#include "core/SteelGradeCatalogue.h"
#include "core/Tokenizer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// message keys: FICHIERZELREFUSE ENROBAGEANCIENRAMENE YLMLARGEURAPPUIPRISE

namespace zel {

namespace {

bool holds(const std::string& s, const char* what) { return s.find(what) != std::string::npos; }

// A character no text of a project holds: a NUL ends the text a message box
// shows, a line end splits the line. A DEL harms neither, and a text pasted
// with one into a dialog was saved with it: such a project opens.
bool horsDuTexte(char c) { return c != '\x7F' && isControlCharacter(c); }

// The items of the file: a whole line, or the numbers of one line. Every
// version's file is read line by line: each line holds exactly the numbers
// the writer puts on it (one, or a group announced by lineOf), so that a
// second number, a decimal comma or an empty line is refused on its own line
// and never moves every later value up by one. The older versions' lines
// differ from this version's only in the lines a version lacks or adds. An
// item that cannot be read raises the old platform's error with the line of
// the file and what was expected there: "Input past end of file" after the
// last line, "Type mismatch" for a number that is not one, "Overflow" for
// one beyond its type, "Subscript out of range" for a count beyond its bounds.
class Items {
public:
    Items(const TextLines& lines, std::vector<ChampLu>* read) : lines_(lines), read_(read) {}

    // The next line holds exactly `n` numbers, the next `n` read (the
    // thickness step of a grade, a restraint, a curve point...).
    void lineOf(int n) {
        assert(pending_.empty());
        need("a line of numbers");
        const Item line{std::string(lines_[row_]), row_ + 1};
        std::vector<LineField> fields = splitLineFields(line.text);
        const size_t count = static_cast<size_t>(n);
        if (fields.size() != count)
            // The fields too many are quoted, however long the line before them.
            fail(ErrorNumber::TypeMismatch, line,
                 n == 1 ? std::string("a number alone on its line")
                        : std::to_string(n) + " numbers on the line",
                 fields.size() > count ? fields[count - 1].column + fields[count - 1].text.size()
                                       : 0);
        for (LineField& f : fields)
            pending_.push_back({std::move(f.text), row_ + 1, f.column});
        ++row_;
    }

    // An item as it stands in the file, with its line (from 1) and its column.
    struct Item {
        std::string text;
        size_t line;
        size_t column = 0;
    };

    std::string line() { return lineAt().text; }
    // A text the program compares or looks up (a name, a grade, a class),
    // held as it is compared: without the blanks around it.
    std::string field() { return TrimField(line()); }

    // A whole line with its line number, for a refusal that names it. A
    // control character (a NUL byte...) but DEL is no text of a project:
    // refused.
    Item lineAt() {
        need("a line");
        assert(pending_.empty());
        Item item{std::string(lines_[row_]), row_ + 1};
        ++row_;
        // The quote runs from the first control character, shown, however
        // long the text before it.
        const auto control = std::find_if(item.text.begin(), item.text.end(), horsDuTexte);
        if (control != item.text.end())
            fail(ErrorNumber::InvalidCall, item, "a text without control characters",
                 static_cast<size_t>(control - item.text.begin()));
        return item;
    }

    double number() { return parse(numberText(), "a number"); }
    // A number read whole from a piece of a line ("abc" or "4 cm" is
    // refused, with the item's line), an empty piece as well.
    static double numberIn(const Item& item) {
        if (TrimField(item.text).empty())
            fail(ErrorNumber::TypeMismatch, item, "a number");
        return parse(item, "a number");
    }
    // The same for a field that must be the number alone: a second field
    // after a blank ("1.6 2") is refused, never read as one number (1.62).
    static double numberAloneIn(const Item& item) {
        if (item.text.find_first_of(" \t") != std::string::npos)
            fail(ErrorNumber::TypeMismatch, item, "a number alone in its field");
        return numberIn(item);
    }

    // A number with the item it was read from, for a refusal that names it.
    struct NumberAt {
        double value;
        Item item;
    };
    NumberAt numberAt() {
        const Item item = numberText();
        return {parse(item, "a number"), item};
    }
    // "Invalid procedure call or argument at line 12: <expected> was expected,
    // not "0"": a value no beam can have.
    // The part refused, from `refused` on in the item, is quoted whole.
    [[noreturn]] static void refuse(const Item& item, const std::string& expected,
                                    size_t refused = 0) {
        fail(ErrorNumber::InvalidCall, item, expected, refused);
    }
    [[noreturn]] static void refuse(const NumberAt& n, const std::string& expected) {
        refuse(n.item, expected);
    }

    // A number within its physical range; anything else is refused with its line.
    double number(const PlagePhysique& plage) {
        const NumberAt n = numberAt();
        within(plage, n.value, n.item);
        return n.value;
    }

    int integer() { return integerOf(numberText()); }
    int integer(const PlagePhysique& plage) {
        const Item item = numberText();
        const int n = integerOf(item);
        within(plage, n, item);
        return n;
    }

    // Refuses a value outside its range with its line; notes what was read.
    void within(const PlagePhysique& plage, double v, const Item& item) {
        if (read_)
            read_->push_back({plage, item.line, item.column, item.text.size(), v});
        if (!plage.admet(v))
            fail(ErrorNumber::InvalidCall, item, plage.attendu());
    }

    // A count of items that follow, each on a line of its own at least: more
    // than the lines left cannot be right, and is refused before anything is
    // sized by it.
    int count(int most) {
        const Item item = numberText();
        const int n = integerOf(item);
        if (n < 0 || n > most)
            fail(ErrorNumber::SubscriptOutOfRange, item,
                 "a count from 0 to " + std::to_string(most));
        if (static_cast<size_t>(n) > lines_.size() - row_)
            fail(ErrorNumber::SubscriptOutOfRange, item,
                 "a count no larger than the " + std::to_string(lines_.size() - row_) +
                     " lines that follow");
        return n;
    }

    // An index of a table from 0 to `most`.
    int index(int most, const char* what) {
        const Item item = numberText();
        const int n = integerOf(item);
        if (n < 0 || n > most)
            fail(ErrorNumber::SubscriptOutOfRange, item,
                 std::string(what) + " from 0 to " + std::to_string(most));
        return n;
    }

    // Index of the first line not read yet; every line counts as read.
    size_t rest() {
        const size_t first = row_;
        row_ = lines_.size();
        return first;
    }

private:

    void need(const char* what) const {
        if (row_ >= lines_.size())
            raiseError(ErrorNumber::InputPastEndOfFile,
                       std::string(what) + " was expected after the last line (" +
                           std::to_string(lines_.size()) + ")");
    }
    // The next number of the line announced, or of the next line, which
    // then holds it alone.
    Item numberText() {
        if (pending_.empty())
            lineOf(1);
        Item item = std::move(pending_.front());
        pending_.pop_front();
        if (item.text.empty())
            fail(ErrorNumber::TypeMismatch, item, "a number");
        return item;
    }
    // A decimal number with "." as mark, an optional sign and exponent; an
    // empty field is 0. Anything else, or a value beyond a Single, is refused.
    static double parse(const Item& item, const char* what) {
        if (item.text.empty())
            return 0;
        NumberReading n;
        try {
            n = readLeadingNumber(item.text);
            if (n.whole)
                toSingle(n.value);
        } catch (const RuntimeError&) {
            fail(ErrorNumber::Overflow, item, std::string(what) + " within the range of a Single");
        }
        if (!n.whole)
            fail(ErrorNumber::TypeMismatch, item, what);
        return n.value;
    }
public:
    // A whole number: 2.5 in a count is a damaged file, never 2 bars.
    static int integerOf(const Item& item) {
        const double v = parse(item, "a whole number");
        if (v != std::nearbyint(v))
            fail(ErrorNumber::TypeMismatch, item, "a whole number");
        if (!(v >= -32768 && v <= 32767))
            fail(ErrorNumber::Overflow, item, "a whole number from -32768 to 32767");
        return toInteger(v);
    }

private:
    // "Type mismatch at line 57: a number was expected, not "abc"". The text
    // found is quoted from `refused` on (the value after a label, a field too
    // many): a long text is cut, the part before `refused` and the part
    // refused each after 24 characters, so that the quote always shows what
    // was refused.
    [[noreturn]] static void fail(int number, const Item& item, const std::string& expected,
                                  size_t refused = 0) {
        const std::string_view text = item.text;
        refused = std::min(refused, text.size());
        const std::string found = shortened(text.substr(0, refused)) + shortened(text.substr(refused));
        throw RuntimeError(number, errorText(number) + " at line " + std::to_string(item.line) +
                                       ": " + expected + " was expected, not \"" + found + "\"");
    }
    // The first 24 characters of a text, "..." after them when there are more.
    // A control character is shown, never passed to the box (a NUL ends its text).
    static std::string shortened(std::string_view text) {
        std::string shown = leftCharacters(text, 24);
        const bool cut = shown.size() < text.size();
        shown = controlCharactersShown(shown);
        return cut ? shown + "..." : shown;
    }

    const TextLines& lines_;
    std::vector<ChampLu>* read_;
    size_t row_ = 0;
    std::deque<Item> pending_;  // the numbers of a line announced by lineOf
};

// A yes/no line: the value after its label and colon (the whole line when
// it has none) is OUI or NON, letter case aside. Anything else ("YES", "1",
// "NON OUI", "OUIX", an empty value) is refused with its line: read as NON it
// dropped a load case, read as OUI it added one.
int yesNo(const Items::Item& line, bool ylm = false) {
    const size_t colon = line.text.rfind(':');
    const size_t from = colon == std::string::npos ? 0 : colon + 1;
    const std::string value = UCase(TrimField(line.text.substr(from)));
    if (value == "OUI")
        return FlagTrue;
    if (value == "NON" || (ylm && value == "YLM"))
        return FlagFalse;
    // The value refused is quoted whole, however long its label.
    Items::refuse(line, ylm ? "OUI, NON or YLM after the colon" : "OUI or NON", from);
}

// Bounds of the counts a file may hold.
constexpr int ZonesMax = 3;
constexpr int MaintiensMax = 12;
constexpr int CountMax = 32767;

struct Reading {
    Items in;
    std::string version;  // decimal text of the file's version
    const RunState& state;
    ProjectData p;
    int uniteForce = 0;
    int uniteLongueur = 0;
    // What the reader changed in a file's values to make them a project, to
    // be told once the whole file has been read.
    struct Notice {
        const char* key;
        std::string detail;
    };
    std::vector<Notice> notices = {};

    // The layout of files after version x / up to version x, compared as exact
    // decimals.
    bool after(const char* x) const { return compareVersions(version, x) > 0; }
    bool upTo(const char* x) const { return !after(x); }
    bool exists(int length) const { return p.Portees[length] > 0; }
    // A yes/no line.
    int flag() { return yesNo(in.lineAt()); }
};

bool slimFloorWithPlate(int typePoutre) { return typePoutre >= 3 && typePoutre <= 5; }

// The version line a file of this program's `version` begins with.
std::string versionLine(const std::string& version) {
    return "\"" + std::string(ProductTitle) + " - v" + version + "\"";
}

// The version the first line names: on a line that names the program, the
// decimal number after " - v", read whole, the blanks, tabs and no-break
// spaces around it aside ("3.100" is 3.1, a version before 3.65). A first
// line without one (a project file whose version line is lost, or no project
// file) is refused on line 1, never read in a layout guessed.
std::string versionOf(const Items::Item& first, const std::string& current) {
    const std::string& line = first.text;
    const size_t at = line.find(" - v");
    if (at != std::string::npos && (holds(line, ProductTitle) || holds(line, "OSTREL Beams"))) {
        const std::string version = TrimField(line.substr(at + 4));
        const auto digits = [](std::string_view s) {
            return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
        };
        const size_t point = version.find('.');
        if (digits(std::string_view(version).substr(0, point)) &&
            (point == std::string::npos || digits(std::string_view(version).substr(point + 1))))
            return version;
    }
    Items::refuse(first, "a version line such as " + versionLine(current));
}

// The version whose layout a file holds: its version to the second decimal,
// as the version line was always read ("3.206" is a 3.20 file, "2.995" a 2.99
// one). Every layout bound falls between two such versions.
std::string layoutOf(const std::string& version) {
    const size_t point = version.find('.');
    return point == std::string::npos ? version : version.substr(0, point + 3);
}

// The version the newer-version question names: to two decimals, or as the
// file gives it when it has more, so that a file of 3.651 is not said to be
// of 3.65, this program's own version.
std::string versionShown(const std::string& version) {
    return layoutOf(version) == version ? FormaterValeur(Val(version), "0.00") : version;
}

void header(Reading& r) {
    for (std::string* s : {&r.p.SocieteProjet, &r.p.NomAffaire, &r.p.ReferenceAffaire,
                           &r.p.ReferenceElement, &r.p.NomCalculateur})
        *s = r.in.line();
    r.in.line();  // title
    // Indices of the unit tables (0 to 2), which every displayed value uses.
    r.in.lineOf(2);
    r.uniteForce = r.in.index(2, "a force unit");
    r.uniteLongueur = r.in.index(2, "a length unit");
}

// A partial factor within the range the factors dialog admits ([1, 2], gamma
// G,inf [0.5, 2]). Anything else is a damaged file, refused with its line:
// gamma M0 = 1E-300 would make every resistance astronomical, a negative
// gamma v a negative stud resistance.
void factor(Reading& r, double CoefficientsPartiels::*champ) {
    const Items::NumberAt n = r.in.numberAt();
    const size_t i = IndexCoefficient(champ);
    assert(i < ChampsCoefficients.size());
    if (!CoefficientAdmissible(i, n.value))
        Items::refuse(n, "a partial factor " + std::string(NomsCoefficients[i]) + " from " +
                             Trim(FormaterValeur(CoefficientMinimum(i), "0.0")) + " to " +
                             Trim(FormaterValeur(CoefficientMaximum, "0.0")));
    r.p.Coefficients.*champ = n.value;
}

void factors(Reading& r) {
    using C = CoefficientsPartiels;
    r.in.line();
    for (double C::*champ : {&C::GammaGSup, &C::GammaGInf, &C::GammaQ, &C::GammaM0, &C::GammaM1,
                             &C::GammaM2, &C::GammaC, &C::GammaS, &C::GammaV1})
        factor(r, champ);
    if (r.after("3.469"))
        factor(r, &C::GammaV2);
    else
        r.p.Coefficients.GammaV2 = r.p.Coefficients.GammaV1;
    factor(r, &C::GammaAP);
    if (r.after("2.99"))
        for (double C::*champ : {&C::GammaMfi, &C::GammaMfis, &C::GammaMfic})
            factor(r, champ);
}

// The one main span and its cantilevers, within what the general-parameters
// dialog admits (cm): a span of 4 to 40 m, a cantilever of 0 (none) or from
// 50 cm to 0.3 L and 3 m. Anything else is a damaged file, refused with its
// line: a span of 0 would stop the analysis, a long cantilever the mesh.
void spans(Reading& r) {
    ProjectData& p = r.p;
    const Items::NumberAt count = r.in.numberAt();
    if (count.value != 1)
        Items::refuse(count, "a span count of 1");
    p.NombreTravees = 1;
    Items::NumberAt portee[3];
    for (Items::NumberAt& n : portee)
        n = r.in.numberAt();
    constexpr double Marge = 0.01;  // written values rounded to their mask
    const double L = portee[1].value;
    if (!(L >= 400 - Marge && L <= 4000 + Marge))
        Items::refuse(portee[1], "a main span from 400 to 4000 cm");
    const double consoleMax = std::min(300.0, 0.3 * L);
    for (int i : {0, 2}) {
        const double a = portee[i].value;
        if (a != 0 && !(a >= 50 - Marge && a <= consoleMax + Marge))
            Items::refuse(portee[i], "a cantilever of 0 or from 50 to " +
                                         Trim(FormaterValeur(consoleMax, "0.00")) + " cm");
    }
    for (int i = 0; i <= 2; ++i)
        p.Portees[i] = portee[i].value;
}

void general(Reading& r) {
    ProjectData& p = r.p;
    const std::string title = r.in.line();
    if (r.after("1.31"))
        p.TypePoutre = r.in.integer(Plages::TypePoutre);
    else
        p.TypePoutre = (r.state.ModeAutomatique || r.state.ModeEdition) &&
                               TrimField(title) == "POUTRE ACIER"
                           ? 1
                           : 2;
    spans(r);
    p.AbscisseCoupe = p.Portees[1] / 2 + p.Portees[0];
    p.PoutreDeRive = r.flag();
    p.PoutreEnrobee = r.flag();
    for (BoundedArray<double>* largeurs : {&p.LargeursDisponibles, &p.LargeursParticipantes})
        for (int side = 0; side <= 1; ++side)
            (*largeurs)[side] = r.in.number(Plages::LargeurDalle);
}

void slab(Reading& r) {
    ProjectData& p = r.p;
    r.in.line();
    p.DallePresente = r.after("1.31") ? r.flag() : FlagTrue;
    p.TypeDalle = r.in.integer(Plages::TypeDalle);
    p.EpaisseurDalle = r.in.number(Plages::EpaisseurDalle);
    switch (p.TypeDalle) {
    case 1:
        p.EpaisseurPredalle = r.in.number(Plages::EpaisseurDalle);
        break;
    case 2: {
        BacAcier& b = p.Bac;
        b.Nom = r.in.field();
        b.LargeurB1 = r.in.number(Plages::DimensionBac);
        b.LargeurB2 = r.in.number(Plages::DimensionBac);
        const Items::NumberAt pas = r.in.numberAt();
        if (!EntraxeAdmis(pas.value, b.LargeurB1, b.LargeurB2))
            Items::refuse(pas, "a rib pitch above 0 and no narrower than the ribs (" +
                                   Trim(FormaterValeur(LargeurNervures(b.LargeurB1, b.LargeurB2),
                                                       "0.00")) +
                                   " cm)");
        b.Entraxe = pas.value;
        b.Hauteur = r.in.number(Plages::DimensionBac);
        b.HauteurHpg = r.after("3.6") ? r.in.number(Plages::DimensionBac) : 0;
        b.Epaisseur = r.in.number(Plages::EpaisseurBac);
        b.Masse = r.in.number(Plages::MasseBac);
        b.LimiteElastique = r.in.number(Plages::LimiteElastique);
        p.OrientationBac = r.in.integer(Plages::OrientationBac);
        b.PrePerce = r.flag();
        if (p.OrientationBac == 1)
            p.BacInterrompu = r.flag();
        break;
    }
    case 3:
        p.HauteurRenformis = r.in.number(Plages::EpaisseurDalle);
        break;
    case 4:
        if (r.after("2.99")) {
            p.BacIntegre.Nom = r.in.field();
            p.BacIntegre.Epaisseur = r.in.number(Plages::EpaisseurDalle);
            p.BacIntegre.Poids = r.in.number(Plages::PoidsDalle);
        }
        break;
    default:
        break;
    }
    r.in.line();
    p.PourcentageArmatures = r.in.number(Plages::PourcentageArmatures);
    p.PositionArmatures = r.in.number(Plages::PositionArmatures);
}

// One thickness step of the grade: fy no higher than the nominal value its
// name gives, fu no lower than fy.
void gradeStep(Reading& r, const std::string& nuance, PalierEpaisseur& step) {
    r.in.lineOf(3);
    step.Epaisseur = r.in.number(Plages::EpaisseurProfil);
    step.fy = r.in.number(PlageFyPalier(nuance));
    step.fu = r.in.number(PlageAuMoins(Plages::FuPalier, step.fy));
}

void section(Reading& r) {
    ProfilAcier& s = r.p.Profil;
    r.in.line();
    if (r.after("3.205")) {
        s.VersionCatalogue = fixedWidthText(r.in.line(), 7);
    }
    s.Serie = r.in.field();
    s.Nom = r.in.field();
    s.Nuance = r.in.field();
    if (r.upTo("3.19")) {
        ConvertirNuanceAcier(s);
    } else {
        CourbeReduction& c = s.Courbe;
        s.Qualite = QualiteNormalisee(r.in.field());
        s.Norme = r.in.field();
        c.Nom = r.in.field();
        c.CodeDisponibilite = r.in.integer();
        c.IndiceNorme = r.in.integer();
        c.NombrePaliers = r.in.count(CountMax);
        c.Paliers.redim(1, c.NombrePaliers);
        for (PalierEpaisseur& step : c.Paliers)
            gradeStep(r, s.Nuance, step);
        c.EpaisseurMax = r.in.number(Plages::EpaisseurProfil);
    }
    s.Hauteur = r.in.number(Plages::DimensionProfil);
    s.Largeur = r.in.number(Plages::DimensionProfil);
    if (r.after("3.51")) {
        s.Debord = r.in.number(Plages::LargeurAppui);
        s.LargeurSemelleSuperieure = r.p.TypePoutre == 6 ? s.Largeur - 2 * s.Debord : s.Largeur;
    } else {
        s.Debord = 0;
        s.LargeurSemelleSuperieure = s.Largeur;
    }
    s.EpaisseurAme = r.in.number(Plages::EpaisseurProfil);
    s.EpaisseurSemelle = r.in.number(Plages::EpaisseurProfil);
    s.RayonRaccord = r.in.number(Plages::EpaisseurProfil);
    if (r.after("2.99"))
        s.HauteurTe = r.in.number(Plages::DimensionProfil);
}

void plate(Reading& r) {
    ProjectData& p = r.p;
    PlatRenfort& plat = p.Renfort;
    if (r.upTo("3.19"))
        r.in.line();
    // "YLM" is written for a YLM beam without a plate.
    const Items::Item w = r.in.lineAt();
    const bool present = yesNo(w, p.TypePoutre == 6) == FlagTrue;
    plat.RenfortPresent = toFlag(present);
    if (!present && !slimFloorWithPlate(p.TypePoutre)) {
        plat.LongueurRenfort = plat.LargeurRenfort = plat.EpaisseurRenfort = 0;
        if (p.TypePoutre == 6)
            p.PoutreIntegree.LargeurAppui = r.in.number(Plages::LargeurAppui);
        return;
    }
    plat.NuanceRenfort = r.in.field();
    plat.LongueurRenfort = r.in.number(Plages::LongueurPlat);
    plat.LargeurRenfort = r.in.number(Plages::DimensionProfil);
    plat.EpaisseurRenfort = r.in.number(Plages::EpaisseurProfil);
    if (slimFloorWithPlate(p.TypePoutre))
        p.PoutreIntegree.LargeurAppui = r.in.number(Plages::LargeurAppui);
    // A YLM given a plate: the file holds no bearing width after it, which
    // keeps its value, and the plate goes; the user is told which width the
    // design takes.
    if (p.TypePoutre == 6)
        r.notices.push_back({"YLMLARGEURAPPUIPRISE",
                             Trim(FormaterValeur(p.PoutreIntegree.LargeurAppui, "0.0#"))});
    AccorderRenfortAuType(p);
}

void encasement(Reading& r) {
    ArmaturesEnrobage& a = r.p.ArmaturesPoutre;
    if (r.after("2.99")) {
        r.in.line();
        a.DiametreCadres = r.in.number(Plages::DiametreBarre);
        a.EnrobageParement = r.in.number(Plages::PositionDansSection);
        a.EnrobageSemelles = r.in.number(Plages::PositionDansSection);
        a.PositionLitIntermediaire = r.in.number(Plages::PositionDansSection);
        // Each layer on its line: the bar diameter and the bar count.
        const auto layer = [&r](double& diametre, int& nombre) {
            r.in.lineOf(2);
            diametre = r.in.number(Plages::DiametreBarre);
            nombre = r.in.integer(Plages::NombreBarresEnrobage);
        };
        for (int i = 0; i <= 2; ++i) {
            layer(a.DiametresLitSuperieur[i], a.NombresLitSuperieur[i]);
            layer(a.DiametresLitIntermediaire[i], a.NombresLitIntermediaire[i]);
            layer(a.DiametresLitInferieur[i], a.NombresLitInferieur[i]);
        }
        return;
    }
    // The older layout: one bar of diameter d at cover c in each bottom corner.
    const double d = r.in.number(Plages::DiametreBarre);
    r.in.number();
    const double c = r.after("1.31") ? r.in.number(Plages::PositionDansSection) : 0;
    r.in.number();
    a.DiametreCadres = 0.6;
    // The cover to the web face left by a 0.6 cm stirrup around the bar, to
    // the file's six decimals as every value derived here. A bar nearer the
    // web than that (every file up to 1.31, which holds no c) gets the least
    // cover a section holds, 0, and the user is told: a negative cover would
    // be saved and the saved file refused. The bar moves in by what was
    // missing.
    a.EnrobageParement = ValeurEnregistrable(c - 0.6 - d / 2);
    if (a.EnrobageParement <= 0) {
        if (a.EnrobageParement < 0)
            r.notices.push_back({"ENROBAGEANCIENRAMENE", Trim(FormaterValeur(d, "0.0#"))});
        a.EnrobageParement = 0;  // -0 (c = 1.4, d = 1.6) as well
    }
    a.EnrobageSemelles = 2;
    a.PositionLitIntermediaire = ValeurEnregistrable(r.p.Profil.Hauteur / 3);
    for (int i = 0; i <= 2; ++i) {
        a.DiametresLitSuperieur[i] = i == 0 ? 0.8 : 0;
        a.DiametresLitIntermediaire[i] = 0;
        a.DiametresLitInferieur[i] = i == 0 ? d : 0;
        a.NombresLitSuperieur[i] = 0;
        a.NombresLitIntermediaire[i] = 0;
        a.NombresLitInferieur[i] = i == 0 ? 1 : 0;
    }
}

// A concrete class, or none (a steel beam of a batch record may have none).
std::string concreteClass(Reading& r) {
    const Items::Item classe = r.in.lineAt();
    if (!TrimField(classe.text).empty() && !ClasseBetonBienFormee(classe.text))
        Items::refuse(classe, "a concrete class such as C25/30");
    return TrimField(classe.text);
}

void materials(Reading& r) {
    ProjectData& p = r.p;
    r.in.line();
    p.BetonDalle = concreteClass(r);
    p.DensiteBeton = r.in.number(Plages::PoidsVolumiqueBeton);
    p.RetraitBeton = r.in.number(Plages::RetraitBeton);
    if (p.PoutreEnrobee)
        p.BetonEnrobage = concreteClass(r);
    const std::string cement = TrimField(r.in.line());
    p.ClasseCiment = cement.empty() ? " " : leftCharacters(cement, 1);
    p.HumiditeRelative = r.in.number(Plages::HumiditeRelative);
    p.FyArmatures = r.in.number(Plages::LimiteElastique);
}

void connection(Reading& r) {
    ProjectData& p = r.p;
    ConnecteurCisaillement& c = p.Connecteur;
    r.in.line();
    c.NomConnecteur = r.in.field();
    c.DiametreConnecteur = r.in.number(Plages::DimensionConnecteur);
    c.HauteurConnecteur = r.in.number(Plages::DimensionConnecteur);
    c.FyConnecteur = r.in.number(Plages::LimiteElastique);
    // fu below fy, which the connector dialog lets a free stud have, is
    // refused by the data check, not here: such a file still opens.
    c.FuConnecteur = r.in.number(Plages::LimiteElastique);
    const bool hilti = holds(c.NomConnecteur, "HILTI");
    if (hilti) {
        for (int i = 1; i <= 4; ++i)
            c.ResistancesHILTI[i] = r.in.number(Plages::ResistanceConnecteur);
        c.DiametreConnecteur = c.FyConnecteur = c.FuConnecteur = 0;
    }
    for (int l = 0; l <= 2; ++l) {
        if (!r.exists(l))
            continue;
        ConnexionTravee& z = p.Connexions[l];
        z.NombreZones = r.in.count(ZonesMax);
        for (int i = 1; i <= z.NombreZones; ++i) {
            z.LongueursZones[i] = r.in.number(Plages::LongueurZone);
            z.EspacementsZones[i] = r.in.number(Plages::EspacementConnecteurs);
            z.NombresRangees[i] = r.in.integer(Plages::RangeesConnecteurs);
            z.NombresConnecteurs[i] = r.in.integer(
                PlageNombreConnecteurs(z.LongueursZones[i], z.EspacementsZones[i]));
            if (hilti)
                z.OrientationsHILTI[i] = r.in.integer(Plages::OrientationConnecteur);
        }
    }
}

void restraints(Reading& r) {
    ProjectData& p = r.p;
    if (r.upTo("1.31")) {
        p.MaintienContinu = FlagFalse;
        for (MaintiensTravee& m : p.Maintiens) {
            m.NombreMaintiens = 2;
            m.PositionsMaintiens[1] = 0;
            m.TypesMaintiens[1] = 2;
            m.PositionsMaintiens[2] = 1;
            m.TypesMaintiens[2] = 2;
        }
        return;
    }
    r.in.line();
    p.MaintienContinu = r.flag();
    if (p.MaintienContinu)
        return;
    // A support left free or a length with fewer than two restraints is
    // refused by the data check, not here: such a project still opens, and
    // the restraint dialog puts it right.
    for (MaintiensTravee& m : p.Maintiens) {
        m.NombreMaintiens = r.in.count(MaintiensMax);
        for (int i = 1; i <= m.NombreMaintiens; ++i) {
            r.in.lineOf(2);
            m.PositionsMaintiens[i] = r.in.number(Plages::PositionMaintien);
            m.TypesMaintiens[i] = r.in.integer(Plages::TypeMaintien);
        }
    }
}

void propping(Reading& r) {
    ProjectData& p = r.p;
    EtaiementConstruction& e = p.Etaiement;
    r.in.line();
    e.TypeEtaiement = r.in.integer(Plages::TypeEtaiement);
    if (e.TypeEtaiement != 2)
        return;
    e.NombreEtais[1] = r.in.integer(Plages::NombreEtais);
    if (p.Portees[0] > 0)
        e.ConsoleGaucheEtayee = r.flag();
    if (p.Portees[2] > 0)
        e.ConsoleDroiteEtayee = r.flag();
}

// Table sizes the data model holds; a file with more is not a project file of ours.
constexpr int SurfaciquesMax = 2;
constexpr int LineiquesMax = 3;
constexpr int ConcentreesMax = 10;

struct NotConforming {};

// A load position on its length, from the length's start: the loads dialog
// admits 0 to L (a line load's ends to 1.001 L), the writer keeps the
// value whole. A position far off the beam is a damaged file.
double loadPosition(Reading& r, int length) {
    const Items::NumberAt n = r.in.numberAt();
    const double L = r.p.Portees[length];
    constexpr double Marge = 0.01;  // cm
    if (!(n.value >= -Marge && n.value <= 1.001 * L + Marge))
        Items::refuse(n, "a load position within the " + Trim(FormaterValeur(L, "0.00")) +
                             " cm of its length");
    return n.value;
}

void loads(Reading& r) {
    ProjectData& p = r.p;
    r.in.line();
    int nS = 2, nL = 3, nP = 5;
    if (r.after("1.31")) {
        nS = r.in.integer();
        nL = r.in.integer();
        nP = r.in.integer();
        if (nS < 0 || nS > SurfaciquesMax || nL < 0 || nL > LineiquesMax || nP < 0 ||
            nP > ConcentreesMax)
            throw NotConforming{};
    }
    auto clearConstructionLoads = [&] {
        for (int l = 0; l <= 2; ++l)
            for (int i = 1; i <= nP; ++i)
                for (int k = 1; k <= 3; ++k)
                    p.ChargesConcentreesConstruction(l, i, k) = 0;
    };
    if (r.upTo("1.499")) {
        p.ChargeConstruction = r.in.number(Plages::Charge);
        clearConstructionLoads();
    } else if (r.upTo("2.039") && (p.TypePoutre != 2 || p.Etaiement.TypeEtaiement == 1)) {
        p.ChargeConstruction = 0;
        clearConstructionLoads();
    } else {
        p.ChargeConstruction = r.in.number(Plages::Charge);
        for (int l = 0; l <= 2; ++l)
            if (r.exists(l))
                for (int i = 1; i <= nP; ++i) {
                    r.in.lineOf(3);
                    for (int k = 1; k <= 3; ++k)
                        p.ChargesConcentreesConstruction(l, i, k) =
                            k == 1 ? loadPosition(r, l) : r.in.number(Plages::Charge);
                }
    }
    for (CasDeCharges& cas : p.Chargements) {
        cas.CasActif = r.flag();
        cas.NomCas = r.in.line();
        cas.Psi0 = r.in.number(Plages::Psi);
        if (r.after("2.99")) {
            cas.Psi1 = r.in.number(Plages::Psi);
            cas.Psi2 = r.in.number(Plages::Psi);
        }
        for (int l = 0; l <= 2; ++l) {
            if (!r.exists(l))
                continue;
            for (int i = 1; i <= nS; ++i)
                cas.ChargesSurfaciques(l, i) = r.in.number(Plages::Charge);
            for (int i = 1; i <= nL; ++i) {
                cas.XoLineiques(l, i) = loadPosition(r, l);
                cas.QoLineiques(l, i) = r.in.number(Plages::Charge);
                cas.XeLineiques(l, i) = loadPosition(r, l);
                cas.QeLineiques(l, i) = r.in.number(Plages::Charge);
            }
            for (int i = 1; i <= nP; ++i) {
                cas.XConcentrees(l, i) = loadPosition(r, l);
                cas.FConcentrees(l, i) = r.in.number(Plages::Charge);
            }
        }
    }
}

void vibrations(Reading& r) {
    ParametresHIVOSS& h = r.p.DonneesHIVOSS;
    if (r.upTo("3.59") || !r.flag()) {
        h.ApplicationHIVOSS = FlagFalse;
        return;
    }
    h.ApplicationHIVOSS = FlagTrue;
    // Indices of the dialog's lists and the damping parts in whole percent:
    // G + 3276.7 Q, or a load case -1 or 32767, is no floor's data.
    h.IndiceCombinaison = r.in.index(5, "a mass combination index");
    h.CasQ = r.in.index(1, "a variable load case");
    h.Utilisation = r.in.index(9, "a floor use index");
    h.FauxPlafond = r.flag();
    h.ChapeFlottante = r.flag();
    h.AmortissementD1 = r.in.index(100, "a structural damping in percent");
    h.IndiceMobilier = r.in.index(7, "a furniture index");
    h.AmortissementD2 = r.in.index(5, "a furniture damping in percent");
    h.AmortissementD3 = r.in.index(2, "a finishes damping in percent");
}

// Reads a curve; returns its title line.
Items::Item curve(Reading& r, int& count, BoundedArray2<double>& points,
                  const PlagePhysique& valeur) {
    const Items::Item title = r.in.lineAt();
    count = r.in.count(CountMax);
    if (count < 1)
        return title;
    points.redim(0, 1, 0, count - 1);
    for (int i = 0; i < count; ++i) {
        r.in.lineOf(2);
        points(0, i) = r.in.number(Plages::Temperature);
        points(1, i) = r.in.number(valeur);
    }
    return title;
}

// A fire bar diameter the file's six decimals hold: one above 0 but below
// 0.000001 cm would be saved as 0.000000 and reopen as a beam without its
// bars. It is refused when read, as the fire dialog refuses it when typed.
constexpr PlagePhysique DiametreArmaturesFeu{"a fire bar diameter", 0.000001, 5, "cm"};

// The fire bars of a YLM beam, from the title line of its Cp curve
// ("... # Armatures feu : n ; D ; X ; Y"); a title without them leaves the
// bars as they are. The record holds exactly its four fields, each a number
// in the range of the bars of the types 3 to 5, the diameter above 0 (the
// record is written for bars alone): anything else, an empty field among
// them, is refused with the title's line, never read as a beam without its
// bars.
void ylmFireBars(const Items::Item& titleLine, ParametresFeu& f) {
    const std::string& title = titleLine.text;
    constexpr std::string_view marker = "ARMATURES FEU";
    const size_t at = UCase(title).find(marker);
    if (at == std::string::npos)
        return;
    const size_t colon = title.find(':', at);
    const std::string record =
        TrimField(title.substr(colon == std::string::npos ? at + marker.size() : colon + 1));
    std::vector<std::string> v;
    for (size_t from = 0;;) {
        const size_t end = record.find(';', from);
        v.push_back(TrimField(record.substr(from, end == std::string::npos ? std::string::npos : end - from)));
        if (end == std::string::npos)
            break;
        from = end + 1;
    }
    if (colon == std::string::npos || v.size() != 4)
        Items::refuse(Items::Item{record, titleLine.line},
                      "the fire bars as four fields \"count ; diameter ; X ; Y\" after a colon");
    auto within = [&titleLine](const std::string& text, const PlagePhysique& plage,
                               bool whole = false) {
        const Items::Item item{text, titleLine.line};
        const double value = Items::numberAloneIn(item);
        if (!plage.admet(value))
            Items::refuse(item, plage.attendu());
        if (whole)
            Items::integerOf(item);
        return value;
    };
    f.NombreArmaturesFeu = toInteger(within(v[0], Plages::NombreBarres, true));
    f.DiametreArmaturesFeu = within(v[1], DiametreArmaturesFeu);
    f.XArmaturesFeu = within(v[2], Plages::PositionDansSection);
    f.YArmaturesFeu = within(v[3], Plages::PositionDansSection);
}

// The fire bar diameter of the types 3 to 5: 0 without bars.
double fireBarDiameter(const Items::NumberAt& n) {
    if (n.value != 0 && !DiametreArmaturesFeu.admet(n.value))
        Items::refuse(n, "0 (no bars) or " + DiametreArmaturesFeu.attendu());
    return n.value;
}

// The protection thickness (mm, micrometres for a paint). An imposed
// protection (methods 1 and 2, and slim-floor beams) is written by the fire
// dialog with its kind, from the kind's list; method 0 keeps there what its
// last design found, -2 when no thickness sufficed, within the tables of a
// protection product, or the thickness of a kind chosen before it.
double protectionThickness(Reading& r, int methode, int typeMateriau) {
    const Items::NumberAt n = r.in.numberAt();
    if (methode == 0) {
        if (n.value != -2 && !Plages::EpaisseurProduit.admet(n.value))
            Items::refuse(n, "-2 (no thickness found) or " + Plages::EpaisseurProduit.attendu());
        return n.value;
    }
    static constexpr const PlagePhysique* parType[] = {
        &Plages::EpaisseurFlocage, &Plages::EpaisseurPeinture, &Plages::EpaisseurCaisson};
    assert(typeMateriau >= 0 && typeMateriau <= 2);
    const PlagePhysique& plage = *parType[typeMateriau];
    if (!plage.admet(n.value))
        Items::refuse(n, plage.attendu());
    return n.value;
}

// The required class: a class no fire design knows would be checked at
// 0 minutes and pass.
std::string fireClass(Reading& r) {
    const Items::Item classe = r.in.lineAt();
    const std::string texte = TrimField(classe.text);
    if (MinutesClasseFeu(texte) == 0)
        Items::refuse(classe, "a fire class " + ListeClassesFeu());
    return texte;
}

void fire(Reading& r) {
    ProjectData& p = r.p;
    ParametresFeu& f = p.DonneesFeu;
    if (r.upTo("2.99"))
        return;
    if (!r.flag()) {
        f.CalculFeu = FlagFalse;
        return;
    }
    f.CalculFeu = FlagTrue;
    f.ChoixMethode = r.in.index(2, "a fire method");
    f.TypeMateriau = r.in.index(2, "a protection kind");
    f.ParametreMateriau = r.in.number(Plages::ParametreMateriau);
    f.EpaisseurProtection = protectionThickness(r, f.ChoixMethode, f.TypeMateriau);
    f.DureeExigee = fireClass(r);
    if (r.after("3.029"))
        f.OrigineMateriau = r.in.integer(Plages::OrigineMateriau);
    std::string material = r.in.line();
    const size_t hash = material.find('#');
    if (hash != std::string::npos) {
        f.FabricantProtection = TrimField(material.substr(hash + 1));
        material.resize(hash);
    }
    f.MateriauProtection = TrimField(material);
    f.ConfigProtection = r.in.integer(Plages::ConfigProtection);
    f.CoefficientConvection = r.in.integer(Plages::CoefficientConvection);
    if (slimFloorWithPlate(p.TypePoutre)) {
        const Items::Item bars = r.in.lineAt();
        if (!holds(UCase(TrimField(bars.text)), "ARMATURES FEU")) {
            // The older layout: one bar, its diameter alone on the line; a
            // line holding more is damaged, not a diameter and a remark.
            f.NombreArmaturesFeu = 1;
            f.DiametreArmaturesFeu =
                Items::numberAloneIn(Items::Item{TrimField(bars.text), bars.line, bars.column});
            fireBarDiameter(Items::NumberAt{f.DiametreArmaturesFeu, bars});
        } else {
            f.NombreArmaturesFeu = r.in.integer(Plages::NombreBarres);
            const Items::NumberAt d = r.in.numberAt();
            r.in.within(Plages::DiametreBarre, d.value, d.item);
            f.DiametreArmaturesFeu = fireBarDiameter(d);
        }
        f.XArmaturesFeu = r.in.number(Plages::PositionDansSection);
        f.YArmaturesFeu = r.in.number(Plages::PositionDansSection);
    }
    const Items::Item titleCp = curve(r, f.NombrePointsCp, p.CourbeCp, Plages::ChaleurSpecifique);
    if (p.TypePoutre == 6)
        ylmFireBars(titleCp, f);
    curve(r, f.NombrePointsLambda, p.CourbeLambda, Plages::Conductivite);
    curve(r, f.NombrePointsRho, p.CourbeRho, Plages::MasseVolumique);
}

void combinationRows(Reading& r, BoundedArray<Combinaison>& rows) {
    r.in.line();  // the count, fixed by the data model
    for (Combinaison& c : rows) {
        c.Active = r.flag();
        for (int i = 1; i <= 3; ++i)
            c.Facteurs[i] = r.in.number(Plages::FacteurCombinaison);
    }
}

void combinations(Reading& r) {
    ProjectData& p = r.p;
    r.in.line();
    Combinaison& c = p.CombinaisonsConstruction[1];
    r.in.line();
    c.Active = r.flag();
    for (int i = 1; i <= 3; ++i)
        c.Facteurs[i] = r.in.number(Plages::FacteurCombinaison);
    combinationRows(r, p.CombinaisonsELU);
    combinationRows(r, p.CombinaisonsELS);
    if (r.after("2.99"))
        combinationRows(r, p.CombinaisonsFEU);
}

// The line after the data: "RESULTATS" before the note, "FIN DES DONNEES"
// without one, in the files of every version. One of them stands there,
// letter case aside: a line too many at the end of the data is refused on
// its line, never passed over with the note after it.
bool endOfData(Reading& r) {
    const Items::Item end = r.in.lineAt();
    const std::string marker = UCase(TrimField(end.text));
    if (marker != "RESULTATS" && marker != "FIN DES DONNEES")
        Items::refuse(end, "RESULTATS or FIN DES DONNEES");
    return marker == "RESULTATS";
}

// The data after the version line, in the layout of the file's version;
// returns whether the note follows them.
bool readData(Reading& r) {
    header(r);
    factors(r);
    general(r);
    slab(r);
    section(r);
    plate(r);
    if (r.p.PoutreEnrobee)
        encasement(r);
    materials(r);
    connection(r);
    restraints(r);
    propping(r);
    loads(r);
    vibrations(r);
    fire(r);
    combinations(r);
    return endOfData(r);
}

// Whether the lines after the first are those of a file of `version`, read
// whole: a file refused in the layout of the version its first line names
// that reads in this one has its version line, not a later line, damaged.
bool readsAs(const std::string& version, const TextLines& lines, const RunState& state,
             const ProjectData& nouveauProjet) {
    Reading r{Items(lines, nullptr), version, state, nouveauProjet};
    r.in.line();
    try {
        readData(r);
    } catch (const NotConforming&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
    return true;
}


// The line of the first CR of a file of LF line ends that is not part of a
// CR LF, less its own line end; none in a file of CR line ends alone. A CR
// that ends the file is the line end of its last line, cut short of its LF.
std::optional<Items::Item> strayCarriageReturn(std::string_view bytes) {
    if (bytes.find('\n') == std::string_view::npos)
        return std::nullopt;
    while (bytes.ends_with('\r'))
        bytes.remove_suffix(1);
    for (size_t cr = bytes.find('\r'); cr != std::string_view::npos; cr = bytes.find('\r', cr + 1)) {
        if (cr + 1 < bytes.size() && bytes[cr + 1] == '\n')
            continue;
        const size_t start = bytes.rfind('\n', cr) + 1;  // npos + 1 is 0: line 1
        const size_t end = std::min(bytes.find('\n', cr), bytes.size());
        std::string text = decodeText(bytes.substr(start, end - start));
        if (text.ends_with('\r') && end < bytes.size())
            text.pop_back();  // the CR of the line's own CR LF
        const auto before = bytes.substr(0, start);
        return Items::Item{text, static_cast<size_t>(std::count(before.begin(), before.end(), '\n')) + 1};
    }
    return std::nullopt;
}

// The lines of a project file's bytes. A file of two or four bytes a
// character holds no line this reader can read: it is refused naming its
// encoding. In a file whose lines end in LF or CR LF, a CR elsewhere ends no
// line (the writer writes none): it is part of its line, which is refused on
// its own line as a text with a control character, as a line ended by CR CR
// LF (a file whose line ends were converted twice) is. Taken for a line end,
// it made an empty line that moved every later one, and the file was refused
// at a later line or read with its values shifted. A file of CR line ends
// alone (older editors) is read as it is.
TextLines projectFileLines(const std::string& path) {
    const std::vector<uint8_t> raw = readAllBytes(path, MaxTextFileBytes);
    const std::string_view bytes(reinterpret_cast<const char*>(raw.data()), raw.size());
    if (const char* encoding = wideEncoding(bytes))
        throw RuntimeError(ErrorNumber::InvalidCall,
                           errorText(ErrorNumber::InvalidCall) +
                               " at line 1: a project file in UTF-8 or Windows-1252 (ANSI) was "
                               "expected, not one in " + encoding);
    if (const std::optional<Items::Item> line = strayCarriageReturn(bytes))
        Items::refuse(*line, "a text without control characters", line->text.find('\r'));
    return TextLines::fromBytes(bytes);
}

// The lines of `p` saved with the file's units and read back over `p`
// itself: every value the writer writes is taken back with its own mask,
// and every value the reader derives from them is derived again; what the
// file does not hold is kept. Raises as the reader does on what it refuses.
ProjectData readBack(const ProjectData& p, int uniteForce, int uniteLongueur,
                     const RunState& state) {
    Settings units;
    units.Unites.UniteForce = uniteForce;
    units.Unites.UniteLongueur = uniteLongueur;
    std::vector<std::string> saved = LignesProjet(p, units, state);
    saved.push_back("FIN DES DONNEES");
    const TextLines lines = TextLines::fromLines(saved);
    Reading again{Items(lines, nullptr), state.VersionProgramme, state, p};
    again.in.line();
    try {
        readData(again);
    } catch (const NotConforming&) {
        throw RuntimeError(ErrorNumber::InvalidCall, "its load tables too large");
    }
    // The header's texts are kept whole, as read: the writer trims them for
    // the page, and no calculation reads them.
    for (std::string ProjectData::*texte :
         {&ProjectData::SocieteProjet, &ProjectData::NomAffaire, &ProjectData::ReferenceAffaire,
          &ProjectData::ReferenceElement, &ProjectData::NomCalculateur})
        again.p.*texte = p.*texte;
    return std::move(again.p);
}

// The project read, held as its file will hold it once saved, so that the
// first calculation already gives the note its save gives again: a value
// typed with a seventh decimal is computed on the six the file keeps. A
// value the saved file cannot hold (a conversion from an older record, a
// value that rounds out of its range) is refused here with what the save
// would hold, never found when the saved file is opened and the one read is
// gone.
void holdAsSaved(Reading& r, const RunState& state, bool older) {
    try {
        r.p = readBack(r.p, r.uniteForce, r.uniteLongueur, state);
    } catch (const std::exception& e) {
        throw RuntimeError(ErrorNumber::InvalidCall,
                           std::string("the values of this ") + (older ? "older file" : "file") +
                               " give a project that could not be opened once saved: " + e.what());
    }
}

}  // namespace

bool LireZEL(const std::string& path, ProjectData& project, Settings& settings, RunState& state,
             const ProjectData& nouveauProjet, std::vector<ChampLu>* champsLus) {
    if (!FichierExiste(path)) {
        state.ResultatsValides = FlagFalse;
        return false;
    }
    try {
        const TextLines lines = projectFileLines(path);
        Reading r{Items(lines, champsLus), "", state, nouveauProjet};
        const Items::Item first = r.in.lineAt();
        // The whole version says whether the file is newer than this program;
        // its layout is that of its second decimal.
        const std::string version = versionOf(first, state.VersionProgramme);
        r.version = layoutOf(version);
        const int age = compareVersions(version, state.VersionProgramme);
        if (age > 0 && Message("?", MessageStyle::OkCancel, "FICHIERZELVERSIONPLUSRECENTE",
                               versionShown(version)) != Answer::Ok)
            return false;
        bool withNote = false;
        try {
            withNote = readData(r);
        } catch (const NotConforming&) {
            state.ResultatsValides = FlagFalse;
            Message("!", MessageStyle::Ok, "FICHIERNONCONFORME", path);
            return false;
        } catch (const RuntimeError&) {
            if (age < 0 && readsAs(state.VersionProgramme, lines, state, nouveauProjet))
                Items::refuse(first, versionLine(state.VersionProgramme) +
                                         ", the version the lines that follow are written in,");
            throw;
        }
        holdAsSaved(r, state, age < 0);
        if (withNote)
            writeTextLines(CheminNote(state), lines, r.in.rest());

        project = std::move(r.p);
        settings.Unites.UniteForce = r.uniteForce;
        settings.Unites.UniteLongueur = r.uniteLongueur;
        state.ResultatsValides = toFlag(withNote);
        if (withNote)
            CopierResultats(path, "R", state);
        MarquerProjetDuFichier(state);
        for (const Reading::Notice& n : r.notices)
            Message("i", MessageStyle::Ok, n.key, n.detail);
        return true;
    } catch (const std::exception& e) {
        state.ResultatsValides = FlagFalse;
        // The file and the outcome in the run's language, then the line and
        // what was expected there.
        showProcedureError("LireZEL", std::runtime_error(TexteMessage("FICHIERZELREFUSE", path) +
                                                         "\n" + e.what()));
        return false;
    }
}

ProjectData ProjetEnregistre(const ProjectData& project, const Settings& settings,
                             const RunState& state) {
    try {
        return readBack(project, settings.Unites.UniteForce, settings.Unites.UniteLongueur, state);
    } catch (const std::exception& e) {
        throw RuntimeError(ErrorNumber::InvalidCall,
                           std::string("its values give a project that could not be opened once saved: ") +
                               e.what());
    }
}

void ConvertirNuanceAcier(ProfilAcier& profil) {
    struct Grade {
        const char* nuance;
        const char* qualite;
        double fy1, fu1, fy2, fu2;  // N/mm2, steps from 0.3 cm and from 4.0 cm
    };
    static const Grade grades[] = {
        {"S235", "JR/J0/J2", 235, 360, 215, 360},
        {"S275", "JR/J0/J2", 275, 430, 255, 410},
        {"S355", "JR/J0/J2/K2", 355, 510, 335, 470},
        {"S460", "M/ML", 460, 540, 430, 530},
    };
    const Grade* grade = nullptr;
    for (const Grade& g : grades)
        if (profil.Nuance == g.nuance)
            grade = &g;
    CourbeReduction& c = profil.Courbe;
    if (grade)
        profil.Qualite = grade->qualite;
    profil.Norme = "EC3";
    c.Nom = "EC3";
    c.CodeDisponibilite = 1;
    c.IndiceNorme = 1;
    c.NombrePaliers = 2;
    c.Paliers.redim(1, 2);
    c.EpaisseurMax = 8.0;
    if (grade) {
        c.Paliers[1] = {0.3, grade->fy1, grade->fu1};
        c.Paliers[2] = {4.0, grade->fy2, grade->fu2};
    }
}

}  // namespace zel
