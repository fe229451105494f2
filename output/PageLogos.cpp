/*
 * Fills the page frame's logos: the maker's from the picture bank, and the company logo from the
 * catalogue folder when its file loads.
 */
#include "output/PageLogos.h"

#include "core/Files.h"
#include "output/LireBMP.h"

namespace zel {

void chargerLogos(PageLogos& logos, const std::string& RepCatalogues) {
    LireBMP(logos.logoFabricant, "LOGO_QJ");
    const std::string logoSociete = RepCatalogues + "CompanyLogo.BMP";
    // The path is blanked first, so a missing or unreadable file leaves the frame drawing no
    // company logo.
    logos.cheminLogoSociete = "";
    if (FichierExiste(logoSociete) && logos.logoSociete.load(QString::fromStdString(logoSociete)))
        logos.cheminLogoSociete = logoSociete;
}

}  // namespace zel
