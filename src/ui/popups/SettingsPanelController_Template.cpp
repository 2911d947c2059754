/*
 * Opens the popup at most once between two disablings, and sets the alpha of groups and images.
 */
#include "ui/popups/SettingsPanelController_Template.h"

#include "engine/draw/Graphic.h"
#include "engine/draw/OpacityGroup.h"

namespace corvel {

void SettingsPanelController_Template::InitializePopUp(const PopUpAdvanceConfig* config) {
    advanceConfig = OptionsAs<SettingsPopUpAdvanceConfig>(config);
    // The flag is set before `OpenPopUp` runs, so a call made during it does not open again.
    if (!std::exchange(opened, true)) OpenPopUp();
}

void SettingsPanelController_Template::ImageToAlpha(OpacityGroup& group, float alpha) {
    group.alpha = alpha;
}

void SettingsPanelController_Template::ImageToAlpha(Graphic& image, float alpha) {
    image.SetAlpha(alpha);
}

}  // namespace corvel
