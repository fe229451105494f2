#include "ui/main/Frm_Accueil.h"

#include "core/Helpers.h"
#include "core/RunState.h"
#include "platform/Platform.h"
#include "ui/input/FormHelpers.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace zel {

namespace {

// A picture box that takes the size of its picture.
QLabel* boiteImage(QWidget* parent, const char* name, const QImage& picture) {
    auto* box = new QLabel(parent);
    box->setObjectName(name);
    box->setPixmap(QPixmap::fromImage(picture));
    box->resize(picture.size());
    return box;
}

int arrondi(double pixels) { return static_cast<int>(std::lround(pixels)); }

}  // namespace

Frm_Accueil::Frm_Accueil(const RunState& run, const std::string& titre, QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      version_("WQT v" + run.VersionProgramme) {
    setObjectName("Frm_Accueil");
    const QImage programme = imageBanque("ZEL");
    Img_ImageZEL_ = boiteImage(this, "Img_ImageZEL", programme);
    const double wP = programme.width(), hP = programme.height();

    // The window follows the title at size 22 and the program picture.
    QImage mesure(1, 1, QImage::Format_RGB32);
    const QFontMetricsF metriques22(arial(22, true), &mesure);
    const double wT = metriques22.horizontalAdvance(qtexte(titre + "x"));
    const double wX = metriques22.horizontalAdvance("X");
    const double W = wP + wT + 2 * wX;
    const double H = 1.12 * hP;
    setFixedSize(arrondi(W), arrondi(H));

    const double m = (H - hP) / 2;
    Img_ImageZEL_->move(arrondi(m), arrondi(m));
    const double x0 = (m + wP + W - wT) / 2;

    // The logo is centred right of the picture, between the line under the
    // version and the bottom edge. The maker's logo of the bank is drawn for
    // the page frame: a larger one is scaled down to the room it has there,
    // inside the frame rectangles.
    const QFontMetricsF metriques16(arial(16, true), &mesure);
    const double yApresVersion = m + 1.5 * metriques22.height() + metriques16.height();
    const double haut = metriques16.height() + yApresVersion, cadre = 0.06 * H;
    const QImage logo = reduite(imageBanque("LOGO_QJ"), W - (wP + m) - 2 * cadre,
                                H - haut - 2 * cadre);
    Img_LogoKOPT_ = boiteImage(this, "Img_LogoKOPT", logo);
    const double wL = logo.width(), hL = logo.height();
    Img_LogoKOPT_->move(arrondi((wP + m + W - wL) / 2), arrondi((haut + H - hL) / 2));
    dessiner(titre, wT, x0, m);

    Timer_ = new QTimer(this);
    Timer_->setObjectName("Timer");
    Timer_->setInterval(2000);
    Timer_->setSingleShot(true);
    connect(Timer_, &QTimer::timeout, this, &QWidget::close);
}

// Title with its shadow, version and the two frame rectangles, drawn once.
void Frm_Accueil::dessiner(const std::string& titre, double largeurTitre, double x0, double m) {
    page_ = QImage(size(), QImage::Format_RGB32);
    page_.fill(palette().color(QPalette::Window));
    QPainter painter(&page_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont police22 = arial(22, true);
    painter.setFont(police22);
    const QFontMetricsF metriques22(police22, &page_);
    const double wX = metriques22.horizontalAdvance("X");
    const QString texteTitre = qtexte(titre);

    painter.setPen(Qt::white);
    painter.drawText(QPointF(x0 + wX / 15, m + wX / 15 + metriques22.ascent()), texteTitre);
    // The first word in grey; of each further word the first letter in orange,
    // the other letters in black.
    double x = x0;
    bool premierMot = true, debutDeMot = true;
    for (const QChar lettre : texteTitre) {
        if (lettre == ' ') {
            premierMot = false;
            debutDeMot = true;
        } else {
            painter.setPen(premierMot   ? QColor(128, 128, 128)
                           : debutDeMot ? QColor(255, 128, 0)
                                        : QColor(Qt::black));
            debutDeMot = false;
        }
        painter.drawText(QPointF(x, m + metriques22.ascent()), QString(lettre));
        x += metriques22.horizontalAdvance(lettre);
    }

    const QFont police16 = arial(16, true);
    painter.setFont(police16);
    const QFontMetricsF metriques16(police16, &page_);
    const QString version = qtexte(version_);
    const double xVersion = x0 + metriques16.horizontalAdvance("X") / 15 +
                            (largeurTitre - metriques16.horizontalAdvance(version)) / 2;
    painter.setPen(Qt::black);
    painter.drawText(QPointF(xVersion, m + 1.5 * metriques22.height() + metriques16.ascent()),
                     version);

    const double W = width(), H = height(), e = 0.02 * H;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 4));
    painter.drawRect(QRectF(QPointF(e, e), QPointF(W - e, H - e)));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(QRectF(QPointF(2 * e, 2 * e), QPointF(W - 2 * e, H - 2 * e)));
}

void Frm_Accueil::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, page_);
}

void Frm_Accueil::demarrer() {
    if (QScreen* ecran = screen())
        move(ecran->availableGeometry().center() - rect().center());
    show();
    raise();
    Attendre(1);
    platform().processEvents();
    Timer_->start();
}

}  // namespace zel
