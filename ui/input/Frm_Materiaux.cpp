#include "ui/input/Frm_Materiaux.h"

#include "core/Messages.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/Units.h"
#include "mechanics/SlabWeightLoad.h"
#include "ui/input/ControlesSaisie.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <cmath>

// message keys: DENSITEINCORRECTE RETRAITINCORRECT FYARMATURESINCORRECTE HUMIDITERELATIVEINCORRECTE

namespace zel {

namespace {

constexpr int LargeurForme = 6120;
constexpr int HauteurForme = 6420;

// Bounds of the values typed, in internal units.
constexpr double DensiteMin = 17.5, DensiteMax = 25;      // kN/m3, lightweight to normal concrete
constexpr double RetraitMax = 700;                         // 1e-6
constexpr double FyArmaturesMin = 2000, FyArmaturesMax = 8000;  // daN/cm2
constexpr double HumiditeMin = 10, HumiditeMax = 100;      // %
// Differences the change test lets pass.
constexpr double ToleranceDensite = 0.1;    // kN/m3
constexpr double ToleranceRetrait = 0.1;
constexpr double ToleranceFy = 0.1;         // daN/cm2
constexpr double ToleranceHumidite = 0.1;   // %
// The encasement concrete is always taken at 25 kN/m3.
constexpr double DensiteEnrobage = 25;

// A plain number of the program with the user's decimal mark, for a detail.
std::string avecMarqueLocale(double valeur) {
    return replaceFirst(plainText(valeur), ".", localeDecimalMark());
}

void activer(std::initializer_list<QWidget*> controles, bool actif) {
    for (QWidget* c : controles)
        c->setEnabled(actif);
}

}  // namespace

const std::vector<std::string>& Frm_Materiaux::ClassesBeton() {
    static const std::vector<std::string> classes = {"C20/25", "C25/30", "C30/37", "C35/45",
                                                     "C40/50", "C45/55", "C50/60"};
    return classes;
}

const std::vector<std::string>& Frm_Materiaux::NuancesRenfort() {
    static const std::vector<std::string> nuances = {"S235", "S275", "S355", "S460"};
    return nuances;
}

Frm_Materiaux::Frm_Materiaux(Application& app, QWidget* parent) : FormulaireSaisie(app, parent) {
    setObjectName("Frm_Materiaux");
    construire();
    remplir(Cmd_OK, [this] {
        LireMSG();
        AfficherDonnees();
    });
    definirContexteAide(2006);
}

void Frm_Materiaux::construire() {
    setFont(arial(8));
    fixerTaille(this, LargeurForme, HauteurForme);
    setWindowTitle(QString::fromUtf8("Matériaux"));
    const auto legende = [](auto* controle, const char* t) {
        controle->setText(QString::fromUtf8(t));
        return controle;
    };
    const auto cadre = [this](const char* nom, int top, int height, const char* titre) {
        auto* c = creer<QGroupBox>(this, nom, 120, top, 5880, height);
        c->setTitle(QString::fromUtf8(titre));
        return c;
    };

    Cdr_BetonDalle = cadre("Cdr_BetonDalle", 120, 1740, "Béton de la dalle");
    Etq_BetonDalle = legende(creer<QLabel>(Cdr_BetonDalle, "Etq_BetonDalle", 120, 330, 2640, 285),
                             "Classe de résistance :");
    Ldr_BetonDalle = creer<QComboBox>(Cdr_BetonDalle, "Ldr_BetonDalle", 2880, 300, 1320, 315);
    Etq_DensiteBeton = legende(
        creer<QLabel>(Cdr_BetonDalle, "Etq_DensiteBeton", 120, 810, 2640, 285), "Densité (kN/m3) =");
    Txt_DensiteBeton = creer<QLineEdit>(Cdr_BetonDalle, "Txt_DensiteBeton", 2880, 780, 1320, 315);
    Etq_RetraitBeton = legende(
        creer<QLabel>(Cdr_BetonDalle, "Etq_RetraitBeton", 120, 1290, 2640, 285), "Retrait libre =");
    Txt_RetraitBeton = creer<QLineEdit>(Cdr_BetonDalle, "Txt_RetraitBeton", 2880, 1260, 1320, 315);
    Img_Retrait = creer<QLabel>(Cdr_BetonDalle, "Img_Retrait", 4320, 1200, 1440, 435);

    Cdr_BetonEnrobage = cadre("Cdr_BetonEnrobage", 1980, 1260, "Béton de la poutre partiellement enrobée");
    Etq_BetonEnrobage = legende(
        creer<QLabel>(Cdr_BetonEnrobage, "Etq_BetonEnrobage", 120, 330, 2640, 285), "Classe de résistance :");
    Ldr_BetonEnrobage = creer<QComboBox>(Cdr_BetonEnrobage, "Ldr_BetonEnrobage", 2880, 300, 1320, 315);
    Etq_DensiteEnrobage =
        creer<QLabel>(Cdr_BetonEnrobage, "Etq_DensiteEnrobage", 120, 810, 5640, 285);
    Etq_DensiteEnrobage->setText(
        qtexte("Densité =" + FormaterValeur(DensiteEnrobage, "0.00") + " kN/m3"));

    Cdr_Armatures = cadre("Cdr_Armatures", 3360, 720, "Armatures");
    Etq_Armatures = legende(creer<QLabel>(Cdr_Armatures, "Etq_Armatures", 120, 330, 2640, 285), "fy =");
    Txt_Armatures = creer<QLineEdit>(Cdr_Armatures, "Txt_Armatures", 2880, 300, 1320, 315);

    Cdr_Humidite = cadre("Cdr_Humidite", 4200, 720, "Humidité relative");
    Etq_RH = legende(creer<QLabel>(Cdr_Humidite, "Etq_RH", 120, 330, 2640, 285), "RH (%) =");
    Txt_RH = creer<QLineEdit>(Cdr_Humidite, "Txt_RH", 2880, 300, 1320, 315);

    Cdr_AcierRenfort = cadre("Cdr_AcierRenfort", 5040, 720, "Acier pour renfort sous semelle inférieure");
    Etq_AcierRenfort = legende(
        creer<QLabel>(Cdr_AcierRenfort, "Etq_AcierRenfort", 120, 330, 2640, 285), "Nuance :");
    Ldr_AcierRenfort = creer<QComboBox>(Cdr_AcierRenfort, "Ldr_AcierRenfort", 2880, 300, 1320, 315);

    Cmd_OK = legende(creer<QPushButton>(this, "Cmd_OK", 3300, 5910, 1215, 375), "OK");
    Cmd_Annuler = legende(creer<QPushButton>(this, "Cmd_Annuler", 4785, 5910, 1215, 375), "Annuler");
    Cmd_OK->setDefault(true);

    for (auto [etiquette, boite] : {std::pair{Etq_DensiteBeton, Txt_DensiteBeton},
                                    std::pair{Etq_RetraitBeton, Txt_RetraitBeton},
                                    std::pair{Etq_Armatures, Txt_Armatures}, std::pair{Etq_RH, Txt_RH}}) {
        donnerFocusAuClic(etiquette, boite);
        selectionnerAuFocus(boite);
    }
    connect(Cmd_OK, &QPushButton::clicked, this,
            [this] { proteger("Cmd_OK_Click", [this] { Cmd_OK_Click(); }); });
    connect(Cmd_Annuler, &QPushButton::clicked, this, &QDialog::reject);
}

void Frm_Materiaux::LireMSG() {
    static_assert(LignesTextes == 18);
    const DisplayUnits& u = application().settings.Unites;
    const QString uniteContrainte =
        qtexte(" (" + u.NomsUnitesForce[u.UniteForce] + "/" + u.NomsUnitesLongueur[u.UniteLongueur] + "2) =");
    const auto titre = [](QGroupBox* c) { return [c](const QString& t) { c->setTitle(t); }; };
    const auto suivi = [](QLabel* l, const QString& fin) {
        return [l, fin](const QString& t) { l->setText(t + fin); };
    };
    const Legende ignoree = [](const QString&) {};
    appliquerLegendes(
        LireSectionMSG("#MATERIAUX", 18),
        {[this](const QString& t) { setWindowTitle(t); },
         [this](const QString& t) { Cmd_OK->setText(t); },
         [this](const QString& t) { Cmd_Annuler->setText(t); },
         titre(Cdr_BetonDalle),
         suivi(Etq_BetonDalle, " :"),
         suivi(Etq_DensiteBeton, " (kN/m3) ="),
         suivi(Etq_RetraitBeton, " ="),
         titre(Cdr_BetonEnrobage),
         suivi(Etq_BetonEnrobage, " :"),
         suivi(Etq_DensiteEnrobage, qtexte(" = " + FormaterValeur(DensiteEnrobage, "0.00") + " kN/m3")),
         titre(Cdr_Armatures),
         suivi(Etq_Armatures, uniteContrainte),
         ignoree, ignoree, ignoree,
         titre(Cdr_AcierRenfort),
         suivi(Etq_AcierRenfort, " :"),
         titre(Cdr_Humidite)});
}

Frm_Materiaux::Poutre Frm_Materiaux::poutre() const {
    const ProjectData& p = copie();
    return {p.DallePresente != 0, p.PoutreEnrobee != 0, p.TypePoutre == 2,
            p.Renfort.RenfortPresent != 0};
}

// The slim-floor types 3 to 5 always stand on a bottom plate.
bool Frm_Materiaux::renfortPossible() const {
    const int type = copie().TypePoutre;
    return poutre().renfort || (type >= 3 && type <= 5);
}

void Frm_Materiaux::AfficherDonnees() {
    const ProjectData& p = copie();
    const Poutre b = poutre();
    AfficherBetonDalle();
    AfficherBetonEnrobage();

    activer({Cdr_Humidite, Etq_RH, Txt_RH}, b.mixte);
    if (b.mixte)
        afficherValeur(Txt_RH, p.HumiditeRelative, [](double v) { return FormaterValeur(v, "0.0"); });
    else
        Txt_RH->clear();

    const bool renfort = renfortPossible();
    activer({Cdr_AcierRenfort, Etq_AcierRenfort, Ldr_AcierRenfort}, renfort);
    if (renfort) {
        for (const std::string& n : NuancesRenfort())
            Ldr_AcierRenfort->addItem(qtexte(n));
        choisirParTexte(Ldr_AcierRenfort, p.Renfort.NuanceRenfort);
    }

    activer({Cdr_Armatures, Etq_Armatures, Txt_Armatures}, b.armatures());
    const DisplayUnits& u = application().settings.Unites;
    if (b.armatures())
        afficherValeur(Txt_Armatures, p.FyArmatures, [&u](double v) { return ConvertirUnites(u, v, 1, -2); });
    else
        Txt_Armatures->clear();
}

void Frm_Materiaux::AfficherBetonDalle() {
    const ProjectData& p = copie();
    const bool actif = poutre().cadreDalle();
    activer({Cdr_BetonDalle, Etq_BetonDalle, Ldr_BetonDalle, Etq_DensiteBeton, Txt_DensiteBeton,
             Etq_RetraitBeton, Txt_RetraitBeton, Img_Retrait},
            actif);
    Img_Retrait->setPixmap(QPixmap::fromImage(
        reduite(imageBanque("RETRAIT"), Img_Retrait->width(), Img_Retrait->height())));
    if (!actif) {
        Txt_DensiteBeton->clear();
        Txt_RetraitBeton->clear();
        return;
    }
    for (const std::string& c : ClassesBeton())
        Ldr_BetonDalle->addItem(qtexte(c));
    choisirParTexte(Ldr_BetonDalle, p.BetonDalle);
    afficherValeur(Txt_DensiteBeton, p.DensiteBeton, [](double v) { return FormaterValeur(v, "0.00"); });
    afficherValeur(Txt_RetraitBeton, p.RetraitBeton, [](double v) { return FormaterValeur(v, "0"); });
}

void Frm_Materiaux::AfficherBetonEnrobage() {
    const bool actif = poutre().enrobee;
    activer({Cdr_BetonEnrobage, Etq_BetonEnrobage, Ldr_BetonEnrobage, Etq_DensiteEnrobage}, actif);
    if (!actif)
        return;
    for (const std::string& c : ClassesBeton())
        Ldr_BetonEnrobage->addItem(qtexte(c));
    choisirParTexte(Ldr_BetonEnrobage, copie().BetonEnrobage);
}

// OK steps 1 to 5: lists chosen and boxes holding numbers; then the values.
bool Frm_Materiaux::verifierSaisie(Saisie& s) {
    const Poutre b = poutre();
    // The slab frame is checked whenever it is enabled, since OK stores what
    // it shows (an encased beam without slab included).
    if (b.cadreDalle()) {
        if (Ldr_BetonDalle->currentIndex() < 0)
            return refuser(Ldr_BetonDalle);
        if (!EstNumerique(Txt_DensiteBeton))
            return refuser(Txt_DensiteBeton);
        if (!EstNumerique(Txt_RetraitBeton))
            return refuser(Txt_RetraitBeton);
    }
    if (b.enrobee && Ldr_BetonEnrobage->currentIndex() < 0)
        return refuser(Ldr_BetonEnrobage);
    if (Txt_RH->isEnabled() && !EstNumerique(Txt_RH))
        return refuser(Txt_RH);
    if (renfortPossible() && Ldr_AcierRenfort->currentIndex() < 0)
        return refuser(Ldr_AcierRenfort);
    if (Txt_Armatures->isEnabled() && !EstNumerique(Txt_Armatures))
        return refuser(Txt_Armatures);

    s.betonDalle = texteChoisi(Ldr_BetonDalle);
    s.betonEnrobage = texteChoisi(Ldr_BetonEnrobage);
    s.nuanceRenfort = texteChoisi(Ldr_AcierRenfort);
    // A box left as it was filled gives back the stored value itself.
    s.densite = valeurBoite(Txt_DensiteBeton, application().settings.Unites, 0, 0);
    // A typed free shrinkage is kept as a whole number of 1e-6, rounded down.
    s.retrait = valeurGardee(Txt_RetraitBeton).value_or(Int(LireValeur(Txt_RetraitBeton)));
    s.fyArmatures = valeurBoite(Txt_Armatures, application().settings.Unites, 1, -2);
    s.humidite = valeurBoite(Txt_RH, application().settings.Unites, 0, 0);
    return true;
}

// OK steps 6 to 9: the values within their bounds.
bool Frm_Materiaux::verifierBornes(const Saisie& s) {
    const Poutre b = poutre();
    if (b.cadreDalle() && !(s.densite >= DensiteMin && s.densite <= DensiteMax))
        return signaler(Txt_DensiteBeton, "DENSITEINCORRECTE",
                        "(" + avecMarqueLocale(DensiteMin) + " kN/m3 - " +
                            avecMarqueLocale(DensiteMax) + " kN/m3)");
    if (b.mixte && !(s.retrait >= 0 && s.retrait <= RetraitMax))
        return signaler(Txt_RetraitBeton, "RETRAITINCORRECT",
                        "(0 - " + plainText(RetraitMax) + ")");
    // A bound typed as the insert shows it (800 N/mm2 in kN/mm2 is 0.8, which
    // comes back 8000.0005 daN/cm2) is admitted.
    const DisplayUnits& u = application().settings.Unites;
    if (Txt_Armatures->isEnabled() &&
        !valeurDansPlage(u, s.fyArmatures, FyArmaturesMin, FyArmaturesMax, 1, -2)) {
        return signaler(Txt_Armatures, "FYARMATURESINCORRECTE",
                        textePlage(u, FyArmaturesMin, FyArmaturesMax, 1, -2));
    }
    if (Txt_RH->isEnabled() && !(s.humidite >= HumiditeMin && s.humidite <= HumiditeMax))
        return signaler(Txt_RH, "HUMIDITERELATIVEINCORRECTE", "(10% - 100%)");
    return true;
}

void Frm_Materiaux::Cmd_OK_Click() {
    Saisie s;
    if (!verifierSaisie(s) || !verifierBornes(s))
        return;

    // Step 10: what changed.
    const ProjectData& p = copie();
    const Poutre b = poutre();
    const bool densiteModifiee =
        b.cadreDalle() && std::abs(s.densite - p.DensiteBeton) > ToleranceDensite;
    bool modifie = densiteModifiee;
    if (b.cadreDalle() && s.betonDalle != Trim(p.BetonDalle))
        modifie = true;
    if (b.mixte && std::abs(s.retrait - p.RetraitBeton) > ToleranceRetrait)
        modifie = true;
    if (b.enrobee && s.betonEnrobage != Trim(p.BetonEnrobage))
        modifie = true;
    if (renfortPossible() && s.nuanceRenfort != Trim(p.Renfort.NuanceRenfort))
        modifie = true;
    if (b.armatures() && std::abs(s.fyArmatures - p.FyArmatures) > ToleranceFy)
        modifie = true;
    if (b.mixte && std::abs(s.humidite - p.HumiditeRelative) > ToleranceHumidite)
        modifie = true;

    // Step 11: a slab weight the user set apart from the computed one is
    // replaced only when they agree.
    const bool poidsDalle = b.dalle && densiteModifiee;
    if (poidsDalle && PoidsDalleDifferentDeCharge(p) &&
        Message("!", 1, "MODIFPOIDSDALLE") == 2)
        return;

    ecrire(s);
    if (poidsDalle)
        EcrirePoidsDalle(copie());
    if (modifie)
        enregistrer({.dessin = false, .donneesDefinies = 4});
    else
        enregistrer();
    accept();
}

// Step 13: each value where the beam has it.
void Frm_Materiaux::ecrire(const Saisie& s) {
    ProjectData& p = copie();
    const Poutre b = poutre();
    if (b.cadreDalle()) {
        p.BetonDalle = s.betonDalle;
        p.DensiteBeton = s.densite;
    }
    if (b.mixte) {
        p.RetraitBeton = s.retrait;
        p.HumiditeRelative = s.humidite;
    }
    if (b.enrobee)
        p.BetonEnrobage = s.betonEnrobage;
    if (renfortPossible())
        p.Renfort.NuanceRenfort = s.nuanceRenfort;
    if (b.armatures())
        p.FyArmatures = s.fyArmatures;
}

}  // namespace zel
