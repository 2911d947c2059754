#pragma once

#include <functional>
#include <string>

#include "engine/draw/Sprite.h"
#include "engine/resources/Asset.h"

namespace corvel {

enum class PopUpType { YesNoPanel = 0, OkPanel = 1 };

enum class PopUpResponse { Ok = 0, Yes = 1, No = 2, ClickOutside = 3 };

/// Gets a box's one answer, and the seconds that the box will take to close.
using PopUpCallback = std::function<void(PopUpResponse response, float closingTime)>;

/// One message box.
struct PopUpPreset {
    std::string Alias = "New PopUp Preset";
    PopUpType Type = PopUpType::OkPanel;
    std::string AliasOfThePrefabToUse = "Default";
    /// Empty hides the title.
    std::string TitleText;
    std::string ContentText = "Contenido por defecto";
    Asset<Sprite> ContentImage;
    /// Never stored. A box without one is not shown.
    PopUpCallback ResponseCallback;
    bool StopTime = true;
    /// Leaves out the veil, so that touches reach what lies behind.
    bool ClickThrough = false;
    bool ClickOutsideCloses = true;
    std::string OkText = "Ok";
    std::string YesText = "Yes";
    std::string NoText = "No";
    /// The texts are keys.
    bool AutoTranslate = true;
    bool _IsDefault = false;
    bool DisableBackButton = false;

    /// The preset aliased "Default".
    static PopUpPreset Default(bool isDefault);
    /// Everything but `DisableBackButton`.
    PopUpPreset Copy() const;

    void Describe(Members& m);
};

}  // namespace corvel
