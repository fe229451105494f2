#include "core/ErrorBox.h"

#include "platform/Platform.h"

#include <stdexcept>

namespace zel {

void showProcedureError(const std::string& procedure, const std::exception& error,
                        bool beepFirst) {
    if (beepFirst)
        platform().beep();
    platform().messageBox("[" + procedure + "]:" + error.what(), MessageStyle::Ok, ProductTitle);
}

void showFileError(const std::string& procedure, const std::exception& error,
                   const std::string& path) {
    showProcedureError(procedure, std::runtime_error(std::string(error.what()) + " (" + path + ")"));
}

}  // namespace zel
