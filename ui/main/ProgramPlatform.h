#pragma once
// The platform of the interactive program: the Qt platform with the
// program's own forms for the few dialogs that core code opens (the value
// input box, the terms-of-use notice, the first-run folders dialog).
//
// The forms are added to any platform, so that a test puts them on the
// headless platform and answers the keyed messages from its script.

#include "platform/qt/QtPlatform.h"
#include "ui/main/Frm_DroitsUsage.h"
#include "ui/main/Frm_Input.h"
#include "ui/main/Frm_Parametres.h"

#include <string>

namespace zel {

template <class Base>
class WithProgramForms : public Base {
public:
    // Frm_Input; its Cancel, Escape and close button answer nothing.
    std::optional<std::string> inputValue(const std::string& caption, const std::string& label,
                                          const std::string& comment, const std::string& initial,
                                          int maxLength) override {
        return Frm_Input::saisir(caption, label, comment, initial, maxLength);
    }

    // Frm_DroitsUsage; its tabs change the language code.
    bool showTermsOfUse(std::string& langue) override { return Frm_DroitsUsage::afficher(langue); }

    // Frm_Parametres around the settings reader's check.
    bool askFirstRunFolders(FirstRunFolders& folders,
                            const std::function<bool(FirstRunFolders&)>& check) override {
        return Frm_Parametres::afficher(folders, check);
    }
};

using ProgramPlatform = WithProgramForms<QtPlatform>;

}  // namespace zel
