#include "ui/main/PicturePrint.h"

#include "core/RuntimeError.h"

namespace zel {

PlaceImage placeImageImprimee(double PW, double PH, double IW, double IH) {
    PlaceImage p;
    const double m = PW / 40;
    p.w = PW - 2 * PW / 38;
    p.h = checkedDivide(IH * p.w, IW);
    // The room between the header (a tenth of the page) and the footer (a
    // twentieth), less a margin on each side.
    const double hmax = PH - 2 * m - PH / 10 - PH / 20;
    if (p.h > hmax) {
        p.h = hmax;
        p.w = checkedDivide(IW * p.h, IH);
    }
    p.x = (PW - p.w) / 2;
    p.y = (PH + PH / 10 - PH / 20) / 2 - p.h / 2;
    return p;
}

}  // namespace zel
