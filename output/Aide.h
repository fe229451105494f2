#pragma once
// Help pages: HTML files per language in the installation's help folder,
// "help/<Langue>/<context>.html", with "index.html" beside them. F1 on a form
// opens the page of the form's help context through the platform.

#include <string>

class QWidget;

namespace zel {

struct RunState;

// The property that holds a form's help context id.
constexpr const char* ProprieteContexteAide = "HelpContextID";

// The page of a help context in the run's language: "<context>.html" when it
// is an existing file, else the language's "index.html".
std::string pageAide(const RunState& run, int contexte);

// Opens a file or a web address with its program through the platform. When
// nothing opened it, says why in a box: the file is missing, or no program is
// set on this computer to open it; both name the file, which the user can
// then open by hand. False then.
bool ouvrirDocument(const std::string& chemin);

// F1 anywhere in the form opens the page of the form's help context
// (ProprieteContexteAide, read at each press) through platform().openDocument.
void installerAideF1(QWidget* form, const RunState& run);

}  // namespace zel
