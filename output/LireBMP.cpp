#include "output/LireBMP.h"

#include "core/ErrorBox.h"
#include "core/PictureBank.h"
#include "core/RuntimeError.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace zel {

void LireBMP(QImage& picture, const std::string& nom) {
    try {
        const auto bytes = readBankPicture(pictureBankPath(), nom);
        if (!bytes)
            return;
        QImage loaded;
        if (!loaded.loadFromData(bytes->data(), static_cast<int>(bytes->size()), "BMP"))
            raiseError(ErrorNumber::InvalidPicture);
        picture = loaded;
    } catch (const std::exception& error) {
        showProcedureError("LireBMP", error, false);
    }
}

void LireBMP(QLabel* control, const std::string& nom) {
    QImage picture;
    LireBMP(picture, nom);
    if (!picture.isNull())
        control->setPixmap(QPixmap::fromImage(picture));
}

}  // namespace zel
