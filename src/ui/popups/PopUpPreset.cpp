/*
 * Builds, copies and describes the data of a message box.
 */
#include "ui/popups/PopUpPreset.h"

namespace corvel {

PopUpPreset PopUpPreset::Default(bool isDefault) {
    return {.Alias = "Default", .TitleText = "Default Popup", ._IsDefault = isDefault};
}

// The copy keeps the alias, the default mark and any callback, and has the back button enabled.
PopUpPreset PopUpPreset::Copy() const {
    PopUpPreset copy = *this;
    copy.DisableBackButton = false;
    return copy;
}

// `ResponseCallback` is left out: it is a function, which the caller supplies when the box is
// shown.
void PopUpPreset::Describe(Members& m) {
    m("Alias", Alias);
    m("Type", Type);
    m("AliasOfThePrefabToUse", AliasOfThePrefabToUse);
    m("TitleText", TitleText);
    m("ContentText", ContentText);
    m("ContentImage", ContentImage);
    m("StopTime", StopTime);
    m("ClickThrough", ClickThrough);
    m("ClickOutsideCloses", ClickOutsideCloses);
    m("OkText", OkText);
    m("YesText", YesText);
    m("NoText", NoText);
    m("AutoTranslate", AutoTranslate);
    m("_IsDefault", _IsDefault);
    m("DisableBackButton", DisableBackButton);
}

}  // namespace corvel
