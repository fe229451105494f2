#pragma once
// The pictures of the longitudinal-shear section of the calculation note,
// drawn at build time into the installation folder as "<name>.BMP":
//   SECTDALPLEI   solid slab
//   SECTDALPRED   slab on precast planks
//   SECTDALBACL   slab on a deck whose ribs run along the beam
//   SECTDALBACTI  slab on a deck across the beam, interrupted over it
//   SECTDALBACTC  slab on a deck across the beam, continuous over it
//   SECTDALRENFO  haunched slab
// each a cross-section of the slab on the top flange with its connectors and
// the shear surfaces the check takes (a-a beside the flange through the
// concrete above the lower layer; b-b through the whole depth of a solid
// slab), and
//   CISLONGIT     the concrete flange in plan over one segment: the shear
//                 planes a-a and b-b along the beam, the slab forces at the
//                 two ends and the segment length.

#include "data/pictures/Raster.h"

#include <string>
#include <vector>

namespace zel::images {

struct ImageNote {
    std::string nom;  // file name without ".BMP"
    Raster image;
};

std::vector<ImageNote> ImagesNote();

}  // namespace zel::images
