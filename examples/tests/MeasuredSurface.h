#pragma once
// A drawing surface of the note tests that measures, as the program draws on
// a real page, where every word and picture lands.

#include "output/QPainterTarget.h"

#include <QImage>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace zel::exemples {

// A page surface that keeps the box of every word and picture drawn on it, in
// twips, each word with the note line it belongs to: the lines of a page are
// counted from 0 by their line ends, so that line 0 of a page holds the page
// frame's texts (which end no line) with the page's first note line.
class SurfaceMesuree : public QPainterTarget {
public:
    using QPainterTarget::QPainterTarget;

    struct Mot {
        int page;
        int ligne;  // note line of the page
        std::string texte;
        double x0, x1, y0, y1;
    };
    struct Image {
        int page;
        double y0, y1;
    };
    // Starts the count of a page's lines.
    void commencerPage(int numero) {
        page = numero;
        ligne_ = 0;
    }
    int page = 0;
    std::vector<Mot> mots;
    std::vector<Image> images;

    void paintPicture(const QImage& picture, double x, double y, double w, double h) override {
        images.push_back({page, y, y + h});
        QPainterTarget::paintPicture(picture, x, y, w, h);
    }

protected:
    void drawText(double x, double y, std::string_view texte, bool finLigne) override {
        const double hauteur = textHeight(texte);
        for (size_t debut = texte.find_first_not_of(' '); debut != std::string_view::npos;) {
            const size_t fin = std::min(texte.find(' ', debut), texte.size());
            const double x0 = x + textWidth(texte.substr(0, debut));
            mots.push_back({page, ligne_, std::string(texte.substr(debut, fin - debut)), x0,
                            x0 + textWidth(texte.substr(debut, fin - debut)), y, y + hauteur});
            debut = texte.find_first_not_of(' ', fin);
        }
        ligne_ += finLigne;
        QPainterTarget::drawText(x, y, texte, finLigne);
    }

private:
    int ligne_ = 0;
};

}  // namespace zel::exemples
