#pragma once
// The pages of a PDF file written by Qt, as the sizes of their media boxes
// in points (A4 upright is 595 by 842), in the order they stand in the file.

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zel::test {

inline std::vector<std::pair<double, double>> pagesPDF(const std::string& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::pair<double, double>> out;
    const std::string cle = "/MediaBox [";
    for (size_t at = pdf.find(cle); at != std::string::npos; at = pdf.find(cle, at + 1)) {
        std::istringstream boite(pdf.substr(at + cle.size(), 60));
        double x0 = 0, y0 = 0, largeur = 0, hauteur = 0;
        boite >> x0 >> y0 >> largeur >> hauteur;
        out.emplace_back(largeur, hauteur);
    }
    return out;
}

}  // namespace zel::test
