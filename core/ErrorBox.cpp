#include "core/ErrorBox.h"

#include "platform/Platform.h"

namespace zel {

void showProcedureError(const std::string& procedure, const std::exception& error,
                        bool beepFirst) {
    if (beepFirst)
        platform().beep();
    platform().messageBox("[" + procedure + "]:" + error.what(), MessageStyle::Ok, ProductTitle);
}

}  // namespace zel
