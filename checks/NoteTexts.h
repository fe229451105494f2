#pragma once
// The 339 texts of the calculation note, read by position from the section
// "#NOTEDECALCULS" of the language file: note text n is the n-th line after
// the marker. Every note writer prints from one store passed by reference.

#include "core/BoundedArray.h"
#include "core/GenericMaterialNames.h"

#include <string>

namespace zel {

constexpr int NombreTextesNote = 339;

struct TextesNote {
    BoundedArray<std::string> Textes{1, NombreTextesNote};
    NomsMateriauxGeneriques NomsMateriaux;  // read with the texts

    const std::string& operator[](int n) const { return Textes[n]; }

    // Positions that several writers reach by name.
    const std::string& TexteConsoleGauche() const { return Textes[8]; }
    const std::string& TexteTravee() const { return Textes[9]; }
    const std::string& TexteConsoleDroite() const { return Textes[10]; }
    const std::string& TexteTraveeConnexion() const { return Textes[78]; }
    const std::string& TexteDisposition() const { return Textes[151]; }
    // i = 1 to 3: the three span-loading patterns.
    const std::string& TextesDispositions(int i) const { return Textes[151 + inRange(i, 3)]; }
    const std::string& TexteClasse() const { return Textes[161]; }
    const std::string& TexteResistanceCisaillement() const { return Textes[170]; }
    const std::string& TexteResistanceVoilement() const { return Textes[171]; }
    const std::string& TexteSansVoilement() const { return Textes[172]; }
    const std::string& TexteCombinaison() const { return Textes[199]; }
    const std::string& TexteDispositionResultats() const { return Textes[200]; }
    const std::string& TitreFleches() const { return Textes[226]; }
    const std::string& TexteCombinaisonELS() const { return Textes[250]; }
    const std::string& TexteDispositionELS() const { return Textes[253]; }
    const std::string& TexteRetrait() const { return Textes[256]; }
    const std::string& TexteGorgeSoudure() const { return Textes[259]; }
    // The name of a slab type (TypeDalle 0 to 4); "" for any other.
    const std::string& TexteTypeDalle(int typeDalle) const {
        static const std::string aucun;
        static constexpr int positions[] = {21, 23, 22, 24, 25};
        return typeDalle >= 0 && typeDalle <= 4 ? Textes[positions[typeDalle]] : aucun;
    }
    // i = 1 to 9.
    const std::string& TextesCisaillementLongitudinal(int i) const {
        return Textes[266 + inRange(i, 9)];
    }

private:
    static int inRange(int i, int upper) {
        if (i < 1 || i > upper)
            raiseError(ErrorNumber::SubscriptOutOfRange);
        return i;
    }
};

// What a reading found.
struct LectureTextesNote {
    bool found = false;     // the marker line is in the file
    bool complete = false;  // all 339 texts were read
};

// Reads the texts of the language file in force into an emptied store. The
// marker is a line equal to "#NOTEDECALCULS" once trimmed of blanks, letter
// case counting. A run-time error (no file, end of file inside the section)
// shows "[LireMSG]:" with its text; the texts read before it are kept.
LectureTextesNote LireMSG(TextesNote& textes);

}  // namespace zel
