#pragma once

#include <optional>

#include "ui/popups/AdvancedPopUp.h"

namespace corvel {

class Graphic;
class OpacityGroup;
class Template_Animation_UIPanel;

/// What any game's settings popup has.
class SettingsPanelController_Template : public AdvancedPopUp {
public:
    /// May be empty.
    Ref<Template_Animation_UIPanel> AnimPanel;
    /// Takes input: from the end of the entrance until closing starts.
    bool Active = false;

    /// Takes a `SettingsPopUpAdvanceConfig`. A popup that is open already only takes the new options.
    void InitializePopUp(const PopUpAdvanceConfig* config) override;

    static void ImageToAlpha(OpacityGroup& group, float alpha);
    static void ImageToAlpha(Graphic& image, float alpha);

protected:
    void OnDisable() override { opened = false; }

    virtual void OpenPopUp() { Active = true; }
    virtual void Initialize() = 0;

    std::optional<SettingsPopUpAdvanceConfig> advanceConfig;

private:
    bool opened = false;
};

}  // namespace corvel
