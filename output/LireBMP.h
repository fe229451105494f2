#pragma once
// Pictures of the picture bank (core/PictureBank.h) given to the windows.

#include <string>

class QImage;
class QLabel;

namespace zel {

// Puts the named picture of the bank into the image, or shows it in the
// label. A name the bank does not hold leaves the picture as it was, without
// a message; a missing or bad bank, or bytes that are not a picture, show
// "[LireBMP]:" with the error text and leave it as it was too. The picture is
// decoded in memory: no file is written.
void LireBMP(QImage& picture, const std::string& nom);
void LireBMP(QLabel* control, const std::string& nom);

}  // namespace zel
