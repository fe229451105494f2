#include "ui/input/Frm_HIVOSS.h"

#include "core/Messages.h"
#include "core/Units.h"
#include "ui/input/ControlesSaisie.h"
#include "ui/input/DonneesVibrations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace zel {

namespace {

constexpr int LargeurForme = 5415;
constexpr int HauteurForme = 7320;

QString zero(int n) { return qtexte(FormaterValeur(n, "0")); }

// Only a ticked box counts; the grey third state does not.
bool coche(const QCheckBox* c) { return c->checkState() == Qt::Checked; }

// The four damping boxes: read-only, button-face background, text centred.
QLineEdit* boiteAmortissement(QWidget* parent, const char* nom, int top) {
    auto* b = creer<QLineEdit>(parent, nom, 3960, top, 495, 315);
    b->setReadOnly(true);
    b->setAlignment(Qt::AlignCenter);
    QPalette palette = b->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    b->setPalette(palette);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

QLabel* etiquette(QWidget* parent, const char* nom, const char* texte, int left, int top,
                  int width, int height) {
    auto* e = creer<QLabel>(parent, nom, left, top, width, height);
    e->setText(QString::fromUtf8(texte));
    return e;
}

}  // namespace

Frm_HIVOSS::Frm_HIVOSS(Application& app, QWidget* parent) : FormulaireSaisie(app, parent) {
    setObjectName("Frm_HIVOSS");
    construire();
    bool ouvert = false;
    proteger("Form_Load", [this, &ouvert] {
        LireMSG();
        Initialisation();
        AfficherDonnees();
        ouvert = true;
    });
    Cmd_OK->setEnabled(ouvert);
}

void Frm_HIVOSS::construire() {
    setFont(arial(8));
    fixerTaille(this, LargeurForme, HauteurForme);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle("Vibrations");
    if (parentWidget())
        setWindowIcon(parentWidget()->window()->windowIcon());

    Cdr_Options = creer<QGroupBox>(this, "Cdr_Options", 120, 120, 5175, 2775);
    Cdr_Options->setTitle("Options");
    CCh_ApplicationHIVOSS = creer<QCheckBox>(Cdr_Options, "CCh_ApplicationHIVOSS", 240, 360, 4695, 375);
    CCh_ApplicationHIVOSS->setText(QString::fromUtf8("Application de la méthode HIVOSS"));
    Etq_Combinaison = etiquette(Cdr_Options, "Etq_Combinaison",
                                "Combinaisons de masses pour la fréquence :", 240, 840, 4575, 375);
    Cmb_Combinaison = creer<QComboBox>(Cdr_Options, "Cmb_Combinaison", 480, 1200, 2055, 315);
    Etq_Avec = etiquette(Cdr_Options, "Etq_Avec", "avec", 2640, 1200, 855, 375);
    Etq_Avec->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Cmb_CasQ = creer<QComboBox>(Cdr_Options, "Cmb_CasQ", 3600, 1200, 1215, 315);
    Etq_Utilisation = etiquette(Cdr_Options, "Etq_Utilisation", "Utilisation du plancher", 240,
                                1800, 3975, 375);
    Cmb_Utilisation = creer<QComboBox>(Cdr_Options, "Cmb_Utilisation", 480, 2160, 4335, 315);

    Cdr_Amortissement = creer<QGroupBox>(this, "Cdr_Amortissement", 120, 3120, 5175, 3375);
    Cdr_Amortissement->setTitle("Amortiss.");
    QWidget* a = Cdr_Amortissement;
    Etq_AmortissementStructure = etiquette(a, "Etq_AmortissementStructure",
                                           "Amortissement de structure", 240, 360, 4815, 255);
    Etq_Structure = etiquette(a, "Etq_Structure", "Structure ?", 480, 600, 2955, 375);
    Etq_D1 = etiquette(a, "Etq_D1", "D1 =", 3480, 600, 435, 255);
    Txt_D1 = boiteAmortissement(a, "Txt_D1", 600);
    Etq_AmortissementMobilier = etiquette(a, "Etq_AmortissementMobilier",
                                          "Amortissement de mobilier", 240, 960, 4695, 255);
    Cmb_AmortissementMobilier = creer<QComboBox>(a, "Cmb_AmortissementMobilier", 480, 1200, 2895, 315);
    Etq_D2 = etiquette(a, "Etq_D2", "D2 =", 3480, 1200, 435, 255);
    Txt_D2 = boiteAmortissement(a, "Txt_D2", 1200);
    Cmb_PourCentAmortissement = creer<QComboBox>(a, "Cmb_PourCentAmortissement", 3960, 1560, 855, 315);
    Etq_AmortissementFinition = etiquette(a, "Etq_AmortissementFinition",
                                          "Amortissement de finition", 240, 1680, 4695, 255);
    CCh_FauxPlafond = creer<QCheckBox>(a, "CCh_FauxPlafond", 480, 2040, 2535, 255);
    CCh_FauxPlafond->setText(QString::fromUtf8("Faux-plaf."));
    CCh_Chape = creer<QCheckBox>(a, "CCh_Chape", 480, 2400, 2535, 255);
    CCh_Chape->setText(QString::fromUtf8("Chape flott."));
    Etq_D3 = etiquette(a, "Etq_D3", "D3 =", 3480, 2400, 435, 255);
    Txt_D3 = boiteAmortissement(a, "Txt_D3", 2400);
    Etq_AmortissementTotal = etiquette(a, "Etq_AmortissementTotal", "Amortissement total", 240,
                                       2880, 3135, 255);
    Etq_D = etiquette(a, "Etq_D", "D =", 3480, 2880, 435, 255);
    Txt_D = boiteAmortissement(a, "Txt_D", 2880);
    const int hauts[] = {600, 1200, 2400, 2880};
    for (int i = 0; i < 4; ++i) {
        Etq_Pourcent[i] = creerElement<QLabel>(a, "Etq_Pourcent", i, 4560, hauts[i], 255, 255);
        Etq_Pourcent[i]->setText("%");
    }
    // The three boxes start grey, as designed.
    for (QCheckBox* c : {CCh_ApplicationHIVOSS, CCh_FauxPlafond, CCh_Chape}) {
        c->setTristate(true);
        c->setCheckState(Qt::PartiallyChecked);
    }

    Cmd_OK = creer<QPushButton>(this, "Cmd_OK", 2400, 6720, 1335, 375);
    Cmd_OK->setText("OK");
    Cmd_OK->setDefault(true);
    Cmd_Annuler = creer<QPushButton>(this, "Cmd_Annuler", 3960, 6720, 1335, 375);
    Cmd_Annuler->setText("Annuler");

    auto regle = [this](const char* nom, void (Frm_HIVOSS::*corps)()) {
        return [this, nom, corps] { proteger(nom, [this, corps] { (this->*corps)(); }); };
    };
    connect(CCh_ApplicationHIVOSS, &QCheckBox::stateChanged, this,
            regle("CCh_ApplicationHIVOSS_Click", &Frm_HIVOSS::CCh_ApplicationHIVOSS_Click));
    connect(CCh_FauxPlafond, &QCheckBox::stateChanged, this,
            regle("CCh_FauxPlafond_Click", &Frm_HIVOSS::CCh_Finition_Click));
    connect(CCh_Chape, &QCheckBox::stateChanged, this,
            regle("CCh_Chape_Click", &Frm_HIVOSS::CCh_Finition_Click));
    connect(Cmb_AmortissementMobilier, &QComboBox::currentIndexChanged, this,
            regle("Cmb_AmortissementMobilier_Click", &Frm_HIVOSS::Cmb_AmortissementMobilier_Click));
    connect(Cmb_PourCentAmortissement, &QComboBox::currentIndexChanged, this,
            regle("Cmb_PourCentAmortissement_Click", &Frm_HIVOSS::Cmb_PourCentAmortissement_Click));
    for (QLineEdit* b : {Txt_D1, Txt_D2, Txt_D3})
        connect(b, &QLineEdit::textChanged, b, [b] { b->selectAll(); });
    selectionnerAuFocus(Txt_D);
    connect(Cmd_OK, &QPushButton::clicked, this, regle("Cmd_OK_Click", &Frm_HIVOSS::Cmd_OK_Click));
    connect(Cmd_Annuler, &QPushButton::clicked, this, &QDialog::reject);
}

void Frm_HIVOSS::LireMSG() {
    static_assert(LignesTextes == 35);
    const auto legende = [](auto* controle) {
        return [controle](const QString& t) { controle->setText(t); };
    };
    const auto titre = [](QGroupBox* cadre) {
        return [cadre](const QString& t) { cadre->setTitle(t); };
    };
    const auto article = [](QComboBox* liste) {
        return [liste](const QString& t) { liste->addItem(t); };
    };
    const bool mixte = copie().TypePoutre == 2;
    std::vector<Legende> legendes{[this](const QString& t) { setWindowTitle(t); },
                                  legende(Cmd_OK),
                                  legende(Cmd_Annuler),
                                  titre(Cdr_Options),
                                  legende(CCh_ApplicationHIVOSS),
                                  legende(Etq_Combinaison),
                                  legende(Etq_Avec),
                                  legende(Etq_Utilisation)};
    for (int i = 0; i < 10; ++i)
        legendes.push_back(article(Cmb_Utilisation));
    legendes.push_back(titre(Cdr_Amortissement));
    legendes.push_back(legende(Etq_AmortissementStructure));
    // Line 21 for every beam but the composite one, line 22 for it.
    legendes.push_back([this, mixte](const QString& t) { if (!mixte) Etq_Structure->setText(t); });
    legendes.push_back([this, mixte](const QString& t) { if (mixte) Etq_Structure->setText(t); });
    legendes.push_back(legende(Etq_AmortissementMobilier));
    for (int i = 0; i < 8; ++i)
        legendes.push_back(article(Cmb_AmortissementMobilier));
    legendes.push_back(legende(Etq_AmortissementFinition));
    legendes.push_back(legende(CCh_FauxPlafond));
    legendes.push_back(legende(CCh_Chape));
    legendes.push_back(legende(Etq_AmortissementTotal));
    appliquerLegendes(LireSectionMSG("#HIVOS", 35, "LireMSG"), legendes);
}

void Frm_HIVOSS::Initialisation() {
    QSignalBlocker b1(Cmb_Combinaison), b2(Cmb_CasQ), b3(Cmb_PourCentAmortissement);
    Cmb_Combinaison->clear();
    for (int i = 0; i <= 5; ++i)
        Cmb_Combinaison->addItem(QStringLiteral("G + 0,%1 Q").arg(i));
    Cmb_CasQ->clear();
    Cmb_CasQ->addItems({"Q = Q1", "Q = Q2"});
    // The percentage list covers the furniture damping box.
    Cmb_PourCentAmortissement->move(Txt_D2->pos());
    Cmb_PourCentAmortissement->clear();
    for (int i = 0; i <= 5; ++i)
        Cmb_PourCentAmortissement->addItem(QStringLiteral("%1 %").arg(i));
    Txt_D2->setVisible(true);
}

void Frm_HIVOSS::choisir(QComboBox* liste, int indice, int borne) {
    {
        QSignalBlocker bloque(liste);
        liste->setCurrentIndex(indice >= 0 && indice <= borne && indice < liste->count() ? indice : -1);
    }
    if (liste == Cmb_AmortissementMobilier)
        Cmb_AmortissementMobilier_Click();
    else if (liste == Cmb_PourCentAmortissement)
        Cmb_PourCentAmortissement_Click();
}

void Frm_HIVOSS::cocher(QCheckBox* boite, bool etat) {
    {
        QSignalBlocker bloque(boite);
        boite->setTristate(false);
        boite->setCheckState(etat ? Qt::Checked : Qt::Unchecked);
    }
    if (boite == CCh_ApplicationHIVOSS)
        CCh_ApplicationHIVOSS_Click();
    else
        CCh_Finition_Click();
}

void Frm_HIVOSS::AfficherDonnees() {
    // Every control shows the record, the assessment on or off, so that
    // ticking it later starts from the stored data; an index outside its
    // list shows no entry.
    const ParametresHIVOSS& h = copie().DonneesHIVOSS;
    cocher(CCh_ApplicationHIVOSS, h.ApplicationHIVOSS == -1);
    choisir(Cmb_Combinaison, h.IndiceCombinaison, 5);
    choisir(Cmb_CasQ, h.CasQ, 1);
    choisir(Cmb_Utilisation, h.Utilisation, 9);
    Txt_D1->setText(zero(h.AmortissementD1));
    choisir(Cmb_AmortissementMobilier, h.IndiceMobilier, MobilierAuChoix);
    if (h.IndiceMobilier == MobilierAuChoix)
        choisir(Cmb_PourCentAmortissement, h.AmortissementD2, 5);
    cocher(CCh_FauxPlafond, h.FauxPlafond != 0);
    cocher(CCh_Chape, h.ChapeFlottante != 0);
    Txt_D->setText(zero(h.AmortissementD1 + h.AmortissementD2 + h.AmortissementD3));
}

void Frm_HIVOSS::ActiverControles(int& active) {
    const bool oui = active != 0;
    for (QWidget* c : std::initializer_list<QWidget*>{
             Etq_Combinaison, Cmb_Combinaison, Cmb_CasQ, Etq_Avec, Etq_Utilisation, Cmb_Utilisation,
             Cdr_Amortissement, Etq_AmortissementStructure, Etq_Structure, Etq_AmortissementMobilier,
             Cmb_AmortissementMobilier, Etq_AmortissementFinition, CCh_FauxPlafond, CCh_Chape,
             Etq_AmortissementTotal, Etq_D1, Etq_D2, Etq_D3, Etq_D, Txt_D1, Txt_D2, Txt_D3, Txt_D})
        c->setEnabled(oui);
}

void Frm_HIVOSS::CCh_ApplicationHIVOSS_Click() {
    int active = coche(CCh_ApplicationHIVOSS) ? -1 : 0;
    ActiverControles(active);
}

void Frm_HIVOSS::Cmb_AmortissementMobilier_Click() {
    const int indice = Cmb_AmortissementMobilier->currentIndex();
    // The list of given dampings shows its own "%" where the box's label stood.
    Etq_Pourcent[1]->setVisible(indice != MobilierAuChoix);
    if (indice == MobilierAuChoix) {
        Txt_D2->setVisible(false);
        Cmb_PourCentAmortissement->setVisible(true);
        choisir(Cmb_PourCentAmortissement, 0, 5);
    } else {
        Txt_D2->setVisible(true);
        Txt_D2->setText(zero(amortissementMobilier(indice)));
        Cmb_PourCentAmortissement->setVisible(false);
    }
    AfficherAmortissementTotal();
}

void Frm_HIVOSS::Cmb_PourCentAmortissement_Click() {
    const int indice = Cmb_PourCentAmortissement->currentIndex();
    Txt_D2->setText(indice >= 0 ? zero(indice) : QString::number(indice));
    AfficherAmortissementTotal();
}

void Frm_HIVOSS::CCh_Finition_Click() {
    Txt_D3->setText(zero(int(coche(CCh_FauxPlafond)) + int(coche(CCh_Chape))));
    AfficherAmortissementTotal();
}

void Frm_HIVOSS::AfficherAmortissementTotal() {
    const int total = lireAmortissement(texte(Txt_D1->text())) + lireAmortissement(texte(Txt_D2->text())) +
                      lireAmortissement(texte(Txt_D3->text()));
    Txt_D->setText(zero(total));
}

void Frm_HIVOSS::Cmd_OK_Click() {
    SaisieHIVOSS s;
    s.application = CCh_ApplicationHIVOSS->checkState() != Qt::Unchecked;
    if (s.application) {
        // A list without a choice (an index the file held outside it) is
        // chosen first: nothing is written before.
        for (QComboBox* liste : {Cmb_Combinaison, Cmb_CasQ, Cmb_Utilisation, Cmb_AmortissementMobilier})
            if (liste->currentIndex() < 0)
                return void(refuser(liste));
        if (Cmb_AmortissementMobilier->currentIndex() == MobilierAuChoix &&
            Cmb_PourCentAmortissement->currentIndex() < 0)
            return void(refuser(Cmb_PourCentAmortissement));
    }
    s.combinaison = Cmb_Combinaison->currentIndex();
    s.casQ = Cmb_CasQ->currentIndex();
    s.utilisation = Cmb_Utilisation->currentIndex();
    s.mobilier = Cmb_AmortissementMobilier->currentIndex();
    s.d1 = texte(Txt_D1->text());
    s.d2 = texte(Txt_D2->text());
    s.d3 = texte(Txt_D3->text());
    s.fauxPlafond = CCh_FauxPlafond->checkState() != Qt::Unchecked;
    s.chape = CCh_Chape->checkState() != Qt::Unchecked;
    if (enregistrerSaisie(copie().DonneesHIVOSS, s))
        enregistrer({.dessin = true});
    else
        enregistrer();
    accept();
}

}  // namespace zel
