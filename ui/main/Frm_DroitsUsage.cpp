#include "ui/main/Frm_DroitsUsage.h"

#include "core/ErrorBox.h"
#include "core/Messages.h"
#include "core/Text.h"
#include "ui/input/FormHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <array>

namespace zel {

namespace {

// The tabs in their order, with their fixed captions and language codes.
struct Onglet {
    const char* legende;
    const char* langue;
};
constexpr std::array<Onglet, 4> Onglets = {{
    {"Deutsch", "D"},
    {"English", "UK"},
    {"Français", "F"},
    {"Spanish", "E"},
}};

// Heading and paragraphs of each language; each paragraph runs on without a
// line break and the label wraps it.
struct Clauses {
    const char* titre;
    const char* portee;
    const char* utilisateurs;
    const char* droits;
    const char* acceptation;
};

const Clauses Allemand = {
    "WARNUNG !",
    "Diese Software ist ein Hilfsmittel für Vorentwürfe von Stahl- und Stahlverbundbauten. "
    "Ihre Berechnungsverfahren folgen den Grundsätzen der angewandten Normen und erlauben eine "
    "Reihe von Nachweisen, mit denen sich eine Vorbemessung beurteilen lässt. Sie untersucht "
    "nicht jede mögliche Situation und liefert nicht alle Berechnungen einer "
    "Ausführungsplanung; diese ist stets einem externen Ingenieurbüro zu übertragen.",
    "Diese Software ist ausschließlich für berufliche Anwender des Stahlbaus bestimmt, die "
    "ihre Möglichkeiten, ihre Grenzen und ihre Eignung für die Fälle ihrer Praxis kennen. Sie "
    "verwenden sie in eigener Verantwortung und auf eigenes Risiko.",
    "Diese Software wird kostenlos zur Verfügung gestellt. Dem Anwender werden keinerlei Rechte "
    "an ihr eingeräumt. Das Eigentum an der Software und alle geistigen Eigentumsrechte daran "
    "verbleiben bei Ostravik oder bei der Gesellschaft der Ostravik-Gruppe, die sie innehat. Es "
    "wird keinerlei Gewähr übernommen. Weder Ostravik noch eine andere Gesellschaft der Gruppe "
    "haftet für Verluste oder Schäden jeglicher Art, die aus der Nutzung dieser Software "
    "entstehen. Der Anwender stellt Ostravik von allen Ansprüchen und Schadenersatzforderungen "
    "frei, insbesondere von solchen aus einer fehlerhaften oder unsachgemäßen Nutzung der "
    "Software.",
    "MIT DEM DRÜCKEN DER SCHALTFLÄCHE „AKZEPTIEREN“ ERKLÄRT DER ANWENDER, DIESEN TEXT "
    "SORGFÄLTIG GELESEN ZU HABEN, UND ÜBERNIMMT ALLE DARAUS FOLGENDEN RECHTLICHEN "
    "KONSEQUENZEN UND VERPFLICHTUNGEN.",
};

const Clauses Anglais = {
    "WARNING !",
    "This software is an aid to the preliminary design of steel and composite steel and "
    "concrete structures. Its calculation methods follow the principles of the standards it "
    "applies and allow a number of checks by which a preliminary design can be assessed. It "
    "does not analyse every situation that may arise, nor does it produce all the calculations "
    "of a construction design, which must always be entrusted to an independent engineering "
    "office.",
    "This software is intended solely for professional users in steel construction who know "
    "its possibilities, its limits and how far it suits the practical cases they meet. They use "
    "it under their own responsibility and at their own risk.",
    "This software is provided free of charge. No right in it is granted to the user. The "
    "property of the software and all intellectual property rights in it remain with Ostravik, "
    "or with the company of the Ostravik group that holds them. No warranty of any kind is "
    "given. Neither Ostravik nor any other company of its group shall be liable for any loss or "
    "damage of any nature arising from the use of this software. The user shall hold Ostravik "
    "harmless against any claim and any damages, in particular those arising from an incorrect "
    "or inappropriate use of the software.",
    "BY PRESSING THE \"ACCEPT\" BUTTON, THE USER DECLARES THAT HE OR SHE HAS READ THIS TEXT "
    "CAREFULLY AND ACCEPTS ALL ITS LEGAL CONSEQUENCES AND OBLIGATIONS.",
};

const Clauses Francais = {
    "AVERTISSEMENT !",
    "Ce logiciel est une aide aux études d'avant-projet des constructions métalliques et mixtes "
    "acier-béton. Ses méthodes de calcul, conformes aux principes des normes qu'il applique, "
    "permettent un certain nombre de vérifications pour apprécier un prédimensionnement. Il "
    "n'analyse pas toutes les situations susceptibles de se présenter et ne fournit pas "
    "l'ensemble des calculs d'une étude d'exécution, qui doit toujours être confiée à un bureau "
    "d'études extérieur.",
    "Ce logiciel est destiné exclusivement à des utilisateurs professionnels de la construction "
    "métallique qui connaissent ses possibilités, ses limites et son adéquation aux cas "
    "pratiques qu'ils rencontrent. Ils l'utilisent sous leur propre responsabilité et à leurs "
    "risques.",
    "Ce logiciel est fourni gratuitement. Aucun droit sur ce logiciel n'est concédé à "
    "l'utilisateur. La propriété du logiciel et l'ensemble des droits de propriété "
    "intellectuelle qui s'y rattachent restent acquis à Ostravik ou à la société du groupe "
    "Ostravik qui en est titulaire. Aucune garantie d'aucune sorte n'est donnée. Ni Ostravik ni "
    "aucune autre société de son groupe ne pourra être tenue pour responsable d'une perte ou "
    "d'un dommage de quelque nature que ce soit résultant de l'utilisation de ce logiciel. "
    "L'utilisateur garantit Ostravik contre toute réclamation et tous dommages et intérêts, "
    "notamment ceux qui résulteraient d'une utilisation incorrecte ou inappropriée du logiciel.",
    "EN APPUYANT SUR LE BOUTON « ACCEPTER », L'UTILISATEUR DÉCLARE AVOIR LU ATTENTIVEMENT LE "
    "PRÉSENT TEXTE ET EN ACCEPTER TOUTES LES CONSÉQUENCES ET OBLIGATIONS JURIDIQUES.",
};

const Clauses Espagnol = {
    "\u00A1ATENCIÓN!",
    "Este programa es una ayuda para los estudios de anteproyecto de estructuras de acero y "
    "mixtas de acero y hormigón. Sus métodos de cálculo siguen los principios de las normas que "
    "aplica y permiten varias comprobaciones con las que valorar un predimensionamiento. No "
    "analiza todas las situaciones que pueden presentarse ni realiza todos los cálculos de un "
    "proyecto de ejecución, que debe encargarse siempre a una oficina técnica externa.",
    "Este programa está destinado exclusivamente a usuarios profesionales de la construcción "
    "metálica que conocen sus posibilidades, sus límites y su adecuación a los casos prácticos "
    "que encuentran. Lo utilizan bajo su propia responsabilidad y por su cuenta y riesgo.",
    "Este programa se proporciona de forma gratuita. No se concede al usuario ningún derecho "
    "sobre él. La propiedad del programa y todos los derechos de propiedad intelectual sobre él "
    "siguen perteneciendo a Ostravik o a la sociedad del grupo Ostravik que sea su titular. No "
    "se otorga garantía de ningún tipo. Ni Ostravik ni ninguna otra sociedad de su grupo serán "
    "responsables de pérdidas o daños de cualquier naturaleza derivados del uso de este "
    "programa. El usuario mantendrá indemne a Ostravik frente a cualquier reclamación y "
    "cualquier indemnización por daños, en particular las derivadas de un uso incorrecto o "
    "inadecuado del programa.",
    "AL PULSAR EL BOTÓN «ACEPTAR», EL USUARIO DECLARA HABER LEÍDO ATENTAMENTE ESTE TEXTO Y "
    "ACEPTA TODAS SUS CONSECUENCIAS Y OBLIGACIONES JURÍDICAS.",
};

std::string assembler(const Clauses& c) {
    std::string text = c.titre;
    for (const char* paragraphe : {c.portee, c.utilisateurs, c.droits, c.acceptation})
        text += std::string("\n\n") + paragraphe;
    return text;
}

// The tab of a language: "D" 0, "F" 2, "E" 3, any other 1 (English).
int ongletDeLangue(const std::string& langue) {
    const std::string code = Trim(langue);
    if (code == "D")
        return 0;
    if (code == "F")
        return 2;
    if (code == "E")
        return 3;
    return 1;
}

}  // namespace

std::string texteDroitsUsage(const std::string& langue) {
    switch (ongletDeLangue(langue)) {
    case 0: return assembler(Allemand);
    case 2: return assembler(Francais);
    case 3: return assembler(Espagnol);
    default: return assembler(Anglais);
    }
}

Frm_DroitsUsage::Frm_DroitsUsage(std::string& langue, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      langue_(langue) {
    setObjectName("Frm_DroitsUsage");
    fixerTaille(this, 8445, 7590);

    SST_Clause_ = creer<QTabWidget>(this, "SST_Clause", 120, 120, 8175, 6495);
    QLabel** labels[] = {&Etq_Allemand_, &Etq_Anglais_, &Etq_Francais_, &Etq_Espagnol_};
    const char* names[] = {"Etq_Allemand", "Etq_Anglais", "Etq_Francais", "Etq_Espagnol"};
    for (size_t i = 0; i < Onglets.size(); ++i) {
        auto* page = new QWidget;
        // The label stands under the tab strip, which the tab page does not hold.
        QLabel* label = creer<QLabel>(page, names[i], 120, 120, 7935, 5895);
        label->setText("Clause...");
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setForegroundRole(QPalette::WindowText);
        *labels[i] = label;
        SST_Clause_->addTab(page, QString::fromUtf8(Onglets[i].legende));
    }

    Cmd_Accepte_ = creer<QPushButton>(this, "Cmd_Accepte", 2160, 6840, 1695, 495);
    Cmd_Accepte_->setText(QString::fromUtf8("Accepté"));
    Cmd_Accepte_->setDefault(true);
    Cmd_Quitter_ = creer<QPushButton>(this, "Cmd_Quitter", 4320, 6840, 1695, 495);
    Cmd_Quitter_->setText("Quitter WQT");
    // Escape quits, as the quit button does.
    connect(Cmd_Accepte_, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cmd_Quitter_, &QPushButton::clicked, this, &QDialog::reject);

    LireMSG();
    AfficherNouveauxTextes();
    setWindowTitle(ProductTitle);
    setWindowIcon(QApplication::windowIcon());
    // The tab of the current language is shown first; showing it chooses no
    // language (an unknown code stays as it is).
    SST_Clause_->setCurrentIndex(ongletDeLangue(langue_));
    connect(SST_Clause_, &QTabWidget::currentChanged, this, &Frm_DroitsUsage::SST_Clause_Click);
    Cmd_Accepte_->setFocus();
}

bool Frm_DroitsUsage::afficher(std::string& langue) {
    Frm_DroitsUsage notice(langue, QApplication::activeWindow());
    return notice.exec() == QDialog::Accepted;
}

void Frm_DroitsUsage::AfficherNouveauxTextes() {
    QLabel* labels[] = {Etq_Allemand_, Etq_Anglais_, Etq_Francais_, Etq_Espagnol_};
    for (size_t i = 0; i < Onglets.size(); ++i)
        labels[i]->setText(qtexte(texteDroitsUsage(Onglets[i].langue)));
}

void Frm_DroitsUsage::LireMSG() {
    appliquerLegendes(LireSectionMSG("#DROITS", 2),
                      {[this](const QString& t) { Cmd_Accepte_->setText(t); },
                       [this](const QString& t) { Cmd_Quitter_->setText(t); }});
}

void Frm_DroitsUsage::SST_Clause_Click(int tab) {
    if (tab < 0 || tab >= static_cast<int>(Onglets.size()))
        return;
    // The run and the messages change language together.
    langue_ = Onglets[static_cast<size_t>(tab)].langue;
    languageFiles().Langue = langue_;
    LireMSG();
}

}  // namespace zel
