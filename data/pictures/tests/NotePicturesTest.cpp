#include "data/pictures/NotePictures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace zel::images {
namespace {

uint32_t lire32(const std::vector<uint8_t>& o, size_t i) {
    return o[i] | o[i + 1] << 8 | o[i + 2] << 16 | static_cast<uint32_t>(o[i + 3]) << 24;
}

TEST(FichierBMP, HeadersAndBottomUpPaddedRows) {
    // 2 x 2 pixels: a row takes 6 bytes, padded to 8; 54 + 2 x 8 = 70 bytes.
    Raster r(2, 2);
    r.point(0, 0, {255, 0, 0});  // top left red
    r.point(1, 1, {0, 0, 255});  // bottom right blue
    const std::vector<uint8_t> attendu = {
        'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,         // file header
        40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0,       // size, width, height, planes, bits
        0, 0, 0, 0, 16, 0, 0, 0, 0xC4, 0x0E, 0, 0, 0xC4, 0x0E, 0, 0,  // no compression, 3780 dpm
        0, 0, 0, 0, 0, 0, 0, 0,                                 // no palette
        255, 255, 255, 255, 0, 0, 0, 0,                         // bottom row: white, blue (B G R)
        0, 0, 255, 255, 255, 255, 0, 0,                         // top row: red, white
    };
    EXPECT_EQ(FichierBMP(r), attendu);
}

TEST(Raster, FilledPolygonAndClippedDrawing) {
    Raster r(10, 10);
    r.polygone({{2, 2}, {6, 2}, {6, 5}, {2, 5}}, Noir);  // pixels 2..5 x 2..4
    int noirs = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            noirs += r.pixel(x, y) == Noir;
    EXPECT_EQ(noirs, 4 * 3);
    EXPECT_EQ(r.pixel(2, 2), Noir);
    EXPECT_EQ(r.pixel(6, 2), Blanc);
    r.ligne({-5, 0}, {20, 0}, Noir, 3);  // off the raster at both ends: no fault
    EXPECT_EQ(r.pixel(9, 0), Noir);
    EXPECT_EQ(r.pixel(-1, 0), Blanc);
}

std::map<std::string, Raster> images() {
    std::map<std::string, Raster> m;
    for (auto& i : ImagesNote())
        m.emplace(i.nom, i.image);
    return m;
}

bool rougeDansColonne(const Raster& r, int x, int y0, int y1) {
    for (int y = y0; y <= y1; ++y)
        if (r.pixel(x, y) == Couleur{200, 0, 0})
            return true;
    return false;
}

TEST(ImagesNote, EachSlabShowsTheSurfacesItsCheckTakes) {
    const auto m = images();
    // a-a just outside the flange edges (x 250 and 390) on every slab; b-b on
    // the axis (x 320) through a solid slab only, which alone checks it.
    for (const char* nom : {"SECTDALPLEI", "SECTDALPRED", "SECTDALBACL", "SECTDALBACTI",
                            "SECTDALBACTC", "SECTDALRENFO"}) {
        const Raster& r = m.at(nom);
        EXPECT_TRUE(rougeDansColonne(r, 250, 60, 110)) << nom;
        EXPECT_TRUE(rougeDansColonne(r, 390, 60, 110)) << nom;
        EXPECT_EQ(rougeDansColonne(r, 320, 60, 148), std::string(nom) == "SECTDALPLEI") << nom;
    }
    // Over the flange the sheet of a continuous deck runs on, that of an
    // interrupted one does not.
    EXPECT_EQ(m.at("SECTDALBACTC").pixel(320, 149), (Couleur{50, 50, 50}));
    EXPECT_EQ(m.at("SECTDALBACTI").pixel(320, 149), (Couleur{215, 215, 215}));
    // The plan: a-a along the flange edges and b-b along the axis.
    for (int y : {140, 170, 200})
        EXPECT_EQ(m.at("CISLONGIT").pixel(175, y), (Couleur{200, 0, 0})) << y;
}

TEST(ImagesNote, InstalledUnderTheNamesTheNoteGives) {
    // The build lays out every picture as "<name>.BMP" in the installation
    // folder, byte for byte what the generator draws.
    for (const auto& i : ImagesNote()) {
        std::ifstream f(std::string(ZEL_TEST_SHARE_DIR) + i.nom + ".BMP", std::ios::binary);
        ASSERT_TRUE(f) << i.nom;
        const std::vector<uint8_t> octets{std::istreambuf_iterator<char>(f),
                                          std::istreambuf_iterator<char>()};
        EXPECT_EQ(octets, FichierBMP(i.image)) << i.nom;
        ASSERT_GE(octets.size(), 54u);
        EXPECT_EQ(lire32(octets, 2), octets.size()) << i.nom;
        EXPECT_EQ(octets[28], 24) << i.nom;
    }
}

}  // namespace
}  // namespace zel::images
