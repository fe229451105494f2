#pragma once
// The splash window of a start without switches: the program picture, the
// product title, the version and the maker's logo, on top of every window
// until its timer closes it two seconds after it is shown.

#include "core/ErrorBox.h"

#include <QDialog>
#include <QImage>

#include <string>

class QLabel;
class QTimer;

namespace zel {

struct RunState;

class Frm_Accueil : public QDialog {
    Q_OBJECT

public:
    // Lays the splash out around its pictures and draws it (not shown yet).
    explicit Frm_Accueil(const RunState& run, const std::string& titre = ProductTitle,
                         QWidget* parent = nullptr);

    // Shows the splash above all windows, lets the window system draw it for
    // about a second, then starts the timer that closes it.
    void demarrer();

    // The version text under the title.
    const std::string& texteVersion() const { return version_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void dessiner(const std::string& titre, double largeurTitre, double x0, double m);

    QLabel* Img_ImageZEL_;
    QLabel* Img_LogoKOPT_;
    QTimer* Timer_;
    std::string version_;
    QImage page_;
};

}  // namespace zel
