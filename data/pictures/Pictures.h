#pragma once
// The pictures of the bank "ZEL.BBL", each drawn by a function of ours: the
// toolbar, the note viewer's buttons, the program and maker logos, and the
// sketches of the general-parameters dialog. A picture a window asks for is
// added to the table of Pictures.cpp under the name the window gives.

#include "core/PictureBank.h"

#include <QImage>

#include <string>
#include <vector>

namespace zel::pictures {

struct PictureSource {
    const char* name;  // at most 8 characters
    QImage (*draw)();
};

// Every picture of the bank, in the order of its directory.
const std::vector<PictureSource>& bankSources();

// Draws every picture and writes the bank into the folder (replaced whole).
// Raises std::invalid_argument for a name the bank cannot hold.
void generate(const std::string& outputFolder);

}  // namespace zel::pictures
