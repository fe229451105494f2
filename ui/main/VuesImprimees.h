#pragma once
// What the note viewer opens of the rest of the program: the about box and
// the beam views of its two printed drawing pages.

#include "core/Application.h"
#include "output/Frm_Edition.h"

namespace zel {

// The views are fitted to their page on a copy of the view state, so that
// printing never moves the main window's view.
ServicesEdition servicesDuVisualiseur(Application& app);

}  // namespace zel
