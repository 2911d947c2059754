#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/popups/AdvancedPopUpSettings.h"
#include "ui/popups/PopUpPreset.h"

namespace corvel {

class Camera;
class PopUp;
class PopUpObject;
struct PopUpSettings;

/// The popup manager, on the pool that holds every popup for the whole run. It shows message boxes, which presets
/// describe, and feature screens. There is no queue: test `IsAnyPopUpActive` where popups must not pile up.
class PopUp_Template : public Component {
public:
    static constexpr const char* poolTemplate = "PopUpPrefabs\\PopUpPool";

    /// Empty before the module has started.
    static Ref<PopUp> i();

    /// Starts the module. `callback` runs once popups can be shown, or it is clear that they cannot.
    static void Initialize(Action callback);
    /// Whether the feature screens have had their warm-up frame.
    static bool IsInitialized();

    /// `callback` is called once. A box that cannot be shown answers `ClickOutside` inside this call.
    static void ShowPopUp(const std::string& alias, PopUpCallback callback);
    static void ShowPopUp(const PopUpPreset& preset);
    /// A copy, to be changed and shown.
    static PopUpPreset GetPreset(const std::string& alias);
    /// The views of a template; null when it has none.
    static const std::vector<Ref<PopUpObject>>* GetConfigPool(const std::string& alias);

    /// Shows the feature screen over the others and has it open, even if it is open already. An unknown alias is
    /// reported.
    static void ShowAdvancedPopUp(const std::string& alias, const PopUpAdvanceConfig* config = nullptr);
    static void ShowAdvancedPopUp(const std::string& alias, const PopUpAdvanceConfig& config) {
        ShowAdvancedPopUp(alias, &config);
    }
    static void CloseAllAdvancedPopUps(bool unused = false);
    void CloseAllAdvancedPopUps_AndroidBack(bool wasPopUpOpen);
    /// Repeats the warm-up frame.
    static void StartRechargeAdvancedPopUps(Action callback);
    static AdvancedPopUpSettings::Templates AdvancedPopUps_set();
    /// What the feature screens are seen through.
    static Ref<Camera> AdvPopUpCamera();

    // A popup is active until its closing has ended.

    static bool IsAnyPopUpActive() { return IsStandartPopUpActive() || IsAdvancedPopUpActive(); }
    static bool IsStandartPopUpActive();
    static bool IsAdvancedPopUpActive();
    /// False for an unknown alias.
    static bool IsAdvancedPopUpActive(const std::string& alias);
    /// The aliases of the boxes that are shown, then those of the screens. Empty before the module has started.
    static std::vector<std::string> ActiveAliases();

    /// The instances, in the order of the settings.
    AdvancedPopUpDictionary AdvancedPopUps;

    /// These answer in the next frame, with null for a missing asset.
    void SettingsLoader(std::function<void(std::shared_ptr<PopUpSettings>)> callback);
    void AdvancedSettingsLoader(std::function<void(std::shared_ptr<AdvancedPopUpSettings>)> callback);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool HasManager();
    void LoadAndBuild(Action callback);
    void Initialize_Pools();
    void InitializeAdvancedPopUps();
    Task ReChargeAdvancedPopUps(Action callback);
    /// Shown, and not just for the warm-up.
    bool IsOpen(const Ref<AdvancedPopUp>& screen) const;

    bool registryBuilt = false;
    std::vector<Ref<AdvancedPopUp>> warmingUp;
};

}  // namespace corvel
