// Every form, in each of the four languages of the installation, shows each
// caption whole: a label's text within its box (wrapped text within its
// height), a check box's or an option's text beside its mark, a button's and
// a frame title's text within their width. A caption cut at the edge of its
// control ("decanewton (c") or running under the next one fails here with
// the form, the control and the widths.

#include "ui/input/Frm_Chargement.h"
#include "ui/input/Frm_Combinaisons.h"
#include "ui/input/Frm_Connecteur.h"
#include "ui/input/Frm_Connexion.h"
#include "ui/input/Frm_Dalle.h"
#include "ui/input/Frm_Etaiement.h"
#include "ui/input/Frm_Feu.h"
#include "ui/input/Frm_HIVOSS.h"
#include "ui/input/Frm_Maintiens.h"
#include "ui/input/Frm_Materiaux.h"
#include "ui/input/Frm_ParametresGeneraux.h"
#include "ui/input/Frm_Section.h"
#include "ui/input/Frm_SelProfilAcier.h"
#include "ui/input/tests/DialogHarness.h"
#include "ui/main/Frm_Coefficients.h"
#include "ui/main/Frm_ModeExpert.h"
#include "ui/main/Frm_OptionsResultats.h"
#include "ui/main/Frm_Unites.h"
#include "ui/main/Frm_ZEL.h"

#include "core/Messages.h"
#include "mechanics/NewProject.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace zel;
using namespace zel::test;

namespace {

// The captions of the form's visible controls that do not fit, one line each.
std::vector<std::string> captionsCoupees(QWidget& forme) {
    std::vector<std::string> coupees;
    const auto signaler = [&](const QWidget* w, const QString& t, int besoin, int place) {
        if (besoin > place)
            coupees.push_back(w->objectName().toStdString() + " \"" + t.toStdString() + "\" needs " +
                              std::to_string(besoin) + " px, has " + std::to_string(place));
    };
    for (QLabel* l : forme.findChildren<QLabel*>()) {
        const QString t = l->text();
        if (!l->isVisibleTo(&forme) || t.trimmed().isEmpty() || Qt::mightBeRichText(t))
            continue;
        const QFontMetrics fm(l->font());
        const QRect place = l->contentsRect();
        if (l->wordWrap()) {
            const QRect r = fm.boundingRect(QRect(0, 0, place.width(), 100000),
                                            Qt::TextWordWrap | static_cast<int>(l->alignment()), t);
            signaler(l, t, r.height(), place.height());
            signaler(l, t, r.width(), place.width());
        } else {
            signaler(l, t, fm.horizontalAdvance(t), place.width());
        }
    }
    for (QAbstractButton* b : forme.findChildren<QAbstractButton*>()) {
        const QString t = b->text();
        if (!b->isVisibleTo(&forme) || t.trimmed().isEmpty() || b->objectName().isEmpty())
            continue;
        const QFontMetrics fm(b->font());
        int marque = 0;
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
            const bool option = qobject_cast<QRadioButton*>(b) != nullptr;
            marque = b->style()->pixelMetric(option ? QStyle::PM_ExclusiveIndicatorWidth
                                                    : QStyle::PM_IndicatorWidth, nullptr, b) +
                     b->style()->pixelMetric(option ? QStyle::PM_RadioButtonLabelSpacing
                                                    : QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
        }
        // A caption may hold its own line breaks: its widest line counts.
        int ligneLaPlusLarge = 0;
        for (const QString& ligne : QString(t).remove('&').split('\n'))
            ligneLaPlusLarge = std::max(ligneLaPlusLarge, fm.horizontalAdvance(ligne));
        signaler(b, t, marque + ligneLaPlusLarge, b->width());
    }
    for (QGroupBox* g : forme.findChildren<QGroupBox*>()) {
        const QString t = g->title();
        if (!g->isVisibleTo(&forme) || t.trimmed().isEmpty())
            continue;
        // The title's place as the style lays it out in the frame.
        QStyleOptionGroupBox option;
        option.initFrom(g);
        option.text = t;
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect titre =
            g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
        signaler(g, t, titre.right() + 1, g->width());
    }
    for (QTableWidget* g : forme.findChildren<QTableWidget*>()) {
        if (!g->isVisibleTo(&forme))
            continue;
        for (int l = 0; l < g->rowCount(); ++l)
            for (int k = 0; k < g->columnCount(); ++k) {
                const QTableWidgetItem* cellule = g->item(l, k);
                if (!cellule || cellule->text().trimmed().isEmpty() || g->isColumnHidden(k) ||
                    g->columnWidth(k) == 0)
                    continue;
                // A cell may span the columns after it; it keeps a few
                // pixels of margin on each side of its text.
                int largeur = 0;
                for (int s = k; s < k + g->columnSpan(l, k) && s < g->columnCount(); ++s)
                    largeur += g->columnWidth(s);
                const QFontMetrics fm(cellule->font());
                if (g->wordWrap()) {
                    // A wrapping grid: the lines within the row's height.
                    const QRect r = fm.boundingRect(QRect(0, 0, largeur - 4, 100000),
                                                    Qt::TextWordWrap, cellule->text());
                    signaler(g, cellule->text(), r.height(), g->rowHeight(l));
                } else {
                    signaler(g, cellule->text(), fm.horizontalAdvance(cellule->text()) + 4, largeur);
                }
            }
    }
    for (QComboBox* liste : forme.findChildren<QComboBox*>()) {
        const QString t = liste->currentText();
        if (!liste->isVisibleTo(&forme) || t.trimmed().isEmpty())
            continue;
        // The text stands left of the drop-down arrow.
        const int fleche = liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, liste);
        signaler(liste, t, QFontMetrics(liste->font()).horizontalAdvance(t) + fleche + 6, liste->width());
    }
    return coupees;
}

struct Forme {
    const char* nom;
    std::function<std::unique_ptr<QWidget>(Application&)> ouvrir;
};

template <class F>
std::unique_ptr<QWidget> ouvrirForme(Application& app) {
    return std::make_unique<F>(app);
}

// The form on a new beam of the type, with its slab and profile.
template <class F>
std::function<std::unique_ptr<QWidget>(Application&)> surType(int type) {
    return [type](Application& app) -> std::unique_ptr<QWidget> {
        app.project.TypePoutre = type;
        InitialiserDalle(app.project, type);
        InitialiserProfil(app.project, type);
        return std::make_unique<F>(app);
    };
}

// The fire dialog with the fire design asked, its longest texts shown.
std::unique_ptr<QWidget> feuDemande(Application& app, int type) {
    app.project.TypePoutre = type;
    app.project.DonneesFeu.CalculFeu = -1;
    app.project.DonneesFeu.ChoixMethode = 0;
    return std::make_unique<Frm_Feu>(app);
}

}  // namespace

TEST(CaptionsFit, EveryFormShowsItsCaptionsWholeInTheFourLanguages) {
    const Forme formes[] = {
        {"Frm_ParametresGeneraux", ouvrirForme<Frm_ParametresGeneraux>},
        {"Frm_Dalle", ouvrirForme<Frm_Dalle>},
        {"Frm_Materiaux", ouvrirForme<Frm_Materiaux>},
        {"Frm_Section", ouvrirForme<Frm_Section>},
        {"Frm_SelProfilAcier", ouvrirForme<Frm_SelProfilAcier>},
        {"Frm_Connecteur", ouvrirForme<Frm_Connecteur>},
        {"Frm_Connexion", ouvrirForme<Frm_Connexion>},
        {"Frm_Etaiement", ouvrirForme<Frm_Etaiement>},
        {"Frm_Maintiens", ouvrirForme<Frm_Maintiens>},
        {"Frm_Chargement", ouvrirForme<Frm_Chargement>},
        {"Frm_Combinaisons", ouvrirForme<Frm_Combinaisons>},
        {"Frm_Unites", ouvrirForme<Frm_Unites>},
        {"Frm_Coefficients", ouvrirForme<Frm_Coefficients>},
        {"Frm_OptionsResultats",
         [](Application& app) { return std::make_unique<Frm_OptionsResultats>(app, [] {}); }},
        {"Frm_ModeExpert", [](Application& app) { return std::make_unique<Frm_ModeExpert>(app.run); }},
        {"Frm_Section GWX", surType<Frm_Section>(3)},
        {"Frm_Section KZT B", surType<Frm_Section>(5)},
        {"Frm_Dalle GWX", surType<Frm_Dalle>(3)},
        {"Frm_Feu", [](Application& app) { return feuDemande(app, 2); }},
        {"Frm_Feu GWX", [](Application& app) { return feuDemande(app, 3); }},
        {"Frm_HIVOSS", ouvrirForme<Frm_HIVOSS>},
    };
    for (const char* langue : {"F", "UK", "D", "E"}) {
        for (const Forme& f : formes) {
            SCOPED_TRACE(std::string(f.nom) + " in " + langue);
            DialogHarness h(langue);
            std::unique_ptr<QWidget> forme = f.ouvrir(h.app);
            forme->show();
            laisserPasser();
            enregistrerImage(*forme, std::string(f.nom) + "-" + langue);
            EXPECT_EQ(captionsCoupees(*forme), std::vector<std::string>{});
        }
    }
}

// The captions a slim-floor fire run shows in the progress panel of the main
// window, the longest with its count of minutes, in the four languages.
TEST(CaptionsFit, TheFireRunCaptionsFitTheProgressPanel) {
    for (const char* langue : {"F", "UK", "D", "E"}) {
        SCOPED_TRACE(langue);
        DialogHarness h(langue);
        CommandesFenetre commandes;
        commandes.DessinerVue = [](Frm_ZEL&, int, double&) {};
        Frm_ZEL fenetre(h.app, std::move(commandes));
        fenetre.show();
        fenetre.BloquerInterface(true);
        const SectionLines textes = LireSectionMSG("#CALCULFEU", 94, "test", MarkerRule::TrimmedEqual);
        ASSERT_GE(textes.lines.size(), 60u);
        // Texts 58 to 60 of the fire run; 60 is followed by the minutes reached.
        for (const std::string& legende :
             {textes.lines[57], textes.lines[58], textes.lines[59] + " 237 " + textes.lines[32]}) {
            fenetre.etiquetteCalcul()->setText(QString::fromStdString(legende));
            laisserPasser();
            EXPECT_EQ(captionsCoupees(*fenetre.etiquetteCalcul()->parentWidget()),
                      std::vector<std::string>{});
        }
        fenetre.BloquerInterface(false);
    }
}
