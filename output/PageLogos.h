#pragma once
// The two logos of the page frame: the maker's logo, always there, and the
// company logo the user may choose, with the path of its file ("" when there
// is none). The main window fills them when it loads and the logo dialog
// replaces or empties the company logo; the page frame only reads them.

#include <QImage>

#include <string>

namespace zel {

struct PageLogos {
    QImage logoFabricant;           // the maker's logo "LOGO_QJ" of the picture bank
    QImage logoSociete;             // "CompanyLogo.BMP" of the catalogue folder
    std::string cheminLogoSociete;  // its path; blank when the company has no logo
};

// The maker's logo of the picture bank and the company logo
// "CompanyLogo.BMP" of the catalogue folder, when that file exists and reads
// as a picture.
void chargerLogos(PageLogos& logos, const std::string& RepCatalogues);

}  // namespace zel
