#pragma once
// The program's printer: the installed printers and, always as the last
// entry, "PDF", which writes the pages to a PDF file on an A4 sheet. The
// current printer is one for the whole program: the note viewer chooses it and
// the main window's printing uses it too. Without an installed printer the
// PDF entry is current, so the page boxes of the viewer take its A4
// proportions.

#include "output/ImpressionNote.h"
#include "output/QPainterTarget.h"

#include <QPrinter>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace zel {

class Imprimante {
public:
    // The printer of the program.
    static Imprimante& courante();

    // Names of the entries: the installed printers in the system's order,
    // then "PDF".
    const std::vector<std::string>& noms() const { return noms_; }
    // Index of the current printer in noms().
    int index() const { return index_; }
    bool estPDF() const { return index_ == static_cast<int>(noms_.size()) - 1; }
    // Makes the entry current; an index outside the list keeps the current one.
    void choisir(int index);
    // The current printer. A PDF printer writes to the file set on it.
    QPrinter& printer() { return *printer_; }

    // 1 upright, 2 sideways.
    int orientation() const;
    void setOrientation(int orientation);

    // A printing session on the current printer. An installed printer gets a
    // print job for each document. The PDF entry writes every document into
    // the one file `fichierPDF`, each going on on a new page in its own
    // orientation; the file is written beside it under a passing name and
    // takes its own only when the whole print went through, so that a
    // stopped print leaves no part-written file and an earlier file whole.
    std::unique_ptr<SessionImpression> ouvrirSession(const std::string& fichierPDF,
                                                     const NoteFonts& polices);

    // The list built anew from the given printer names (tests, and the
    // program's start with the installed ones); the default printer of the
    // system is current, the PDF entry when there is none.
    void reconstruire(const std::vector<std::string>& installees, const std::string& parDefaut);

    static constexpr const char* NomPDF = "PDF";

private:
    Imprimante();
    std::vector<std::string> noms_;
    int index_ = 0;
    std::unique_ptr<QPrinter> printer_;
};

// Qt's own Save dialog for a PDF file, started in `dossier`; it asks before
// replacing a file, and a name typed without extension gets ".pdf". The
// chosen path, or nothing when it was cancelled.
std::optional<std::string> choisirFichierPDF(QWidget* parent, const std::string& dossier);

}  // namespace zel
