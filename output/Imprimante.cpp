#include "output/Imprimante.h"

#include "output/QPainterTarget.h"

#include <QPrinterInfo>

#include <algorithm>

namespace zel {

Imprimante& Imprimante::courante() {
    static Imprimante instance;
    return instance;
}

Imprimante::Imprimante() {
    std::vector<std::string> installees;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        installees.push_back(name.toStdString());
    reconstruire(installees, QPrinterInfo::defaultPrinterName().toStdString());
}

void Imprimante::reconstruire(const std::vector<std::string>& installees,
                              const std::string& parDefaut) {
    noms_ = installees;
    noms_.push_back(NomPDF);
    auto defaut = std::find(installees.begin(), installees.end(), parDefaut);
    index_ = -1;
    choisir(defaut != installees.end() ? static_cast<int>(defaut - installees.begin())
                                       : static_cast<int>(noms_.size()) - 1);
}

void Imprimante::choisir(int index) {
    if (index < 0 || index >= static_cast<int>(noms_.size()) || (index == index_ && printer_))
        return;
    index_ = index;
    if (estPDF()) {
        printer_ = pdfPrinterA4();
        return;
    }
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPrinterName(QString::fromStdString(noms_[static_cast<size_t>(index)]));
}

}  // namespace zel
