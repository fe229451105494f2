#include "drawing/ViewFrame.h"

namespace zel {

void InitialiserZoom(const DrawTarget& image, BandeZoom& bande) {
    bande.Left = 0;
    bande.Top = 0;
    bande.Width = image.scaleWidth();
    bande.Height = image.scaleHeight();
}

}  // namespace zel
