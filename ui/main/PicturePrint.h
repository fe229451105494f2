#pragma once
// Where the picture of the drawing area goes on a landscape printer page:
// as wide as the page less two 38ths, or, when that makes it too high, as
// high as the room below the frame's header allows, keeping its proportions,
// centred in the band between the header and the footer.

namespace zel {

struct PlaceImage {
    double x = 0, y = 0;  // top-left corner, twips of the page
    double w = 0, h = 0;
};

// PW, PH: the page's inner size; IW, IH: the picture's. IW and IH positive.
PlaceImage placeImageImprimee(double PW, double PH, double IW, double IH);

}  // namespace zel
