#pragma once
// The 94 texts of the fire design, read by position from the section
// "#CALCULFEU" of the language file: text n is the n-th line after the
// marker. The fire designs, their note writers and the slim-floor fire
// calculation print from one store passed by reference.

#include "core/BoundedArray.h"
#include "core/GenericMaterialNames.h"

#include <string>

namespace zel {

constexpr int NombreTextesFeu = 94;

struct TextesFeu {
    BoundedArray<std::string> Textes{1, NombreTextesFeu};
    NomsMateriauxGeneriques NomsMateriaux;  // read with the texts

    const std::string& operator[](int n) const { return Textes[n]; }

    const std::string& TitreCalculFeu() const { return Textes[1]; }
    const std::string& TexteCombinaisonFeu() const { return Textes[2]; }
    const std::string& TexteDispositionFeu() const { return Textes[3]; }
    const std::string& TexteMinutes() const { return Textes[33]; }
    const std::string& TexteCalculFeuEnCours() const { return Textes[59]; }
};

// What a reading found.
struct LectureTextesFeu {
    bool found = false;     // the marker line is in the file
    bool complete = false;  // all 94 texts were read, none of them a section marker
};

// Reads the texts of the language file in force into an emptied store. The
// marker is a line equal to "#CALCULFEU" once trimmed of blanks. A run-time
// error (no file, end of file inside the section) beeps and shows
// "[LireMSG]:" with its text; the texts read before it are kept.
LectureTextesFeu LireTextesFeu(TextesFeu& textes);

// Reads the texts as a fire design does before it writes anything: returns
// true when the section is whole; otherwise shows "TEXTESLANGUEINCOMPLETS"
// with the file and the section, and the design is refused.
bool ChargerTextesFeu(TextesFeu& textes);

}  // namespace zel
