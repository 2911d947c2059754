/*
 * Starts the popup module and shows both kinds of popup. `Initialize` creates the pool, loads the
 * two settings one after the other, fills the pool of message boxes, builds the feature screens
 * hidden and then activates them unseen for a frame. Afterwards `ShowPopUp` takes a free view for
 * a preset, and `ShowAdvancedPopUp` opens the one instance of a screen. The static methods work on
 * the variables below, which the loading steps fill, so each of them has to cope with a start that
 * is unfinished or has failed.
 */
#include "ui/popups/PopUp_Template.h"

#include <algorithm>
#include <optional>

#include "core/util/Trace.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Scenes.h"
#include "platform/Log.h"
#include "ui/FlowPort.h"
#include "ui/popups/PopUp.h"
#include "ui/popups/PopUpObject.h"
#include "ui/popups/PopUpSettings.h"
#include "ui/popups/ViewPool.h"

namespace corvel {
namespace {

Ref<PopUp> local;
Ref<Camera> screensCamera;
std::shared_ptr<PopUpSettings> settings;
std::shared_ptr<AdvancedPopUpSettings> advSettings;
std::optional<ViewPool<PopUpObject>> boxes;
// Set at the end of the warm-up that `Initialize_Pools` starts. It stays false in a test instance,
// or when the settings are missing or have an empty list.
bool warmedUp = false;

void ReportFailedStart(const std::string& reason) {
    Log::Error("PopUp Initialization Failed: " + reason);
}

// Null when the alias is unknown, the pool does not exist or no view can be had. Each case is
// logged here, so the caller just has to answer the callback.
PopUpObject* GetFreePrefab(const std::string& alias) {
    const PopUpPrefab* entry = settings ? settings->GetPrefab(alias) : nullptr;
    if (!entry) {
        Log::Error("PopUp Error: Prefab with alias " + alias + " Does not Exits.");
        return nullptr;
    }
    if (!boxes) {
        Log::Error("PopUp: Error Getting a free Prefab With Alias: " + alias +
                   ". Dictionary is Empty! Something went wrong");
        return nullptr;
    }
    PopUpObject* view = boxes->TakeFree(alias, entry->Prefab);
    if (!view) Log::Error(boxes->NoViewMessage(alias));
    return view;
}

}  // namespace

Ref<PopUp> PopUp_Template::i() {
    // Searches again while the reference is empty, so a manager that is already in a scene is
    // found without `Initialize`.
    if (!local) local = Scenes::Find<PopUp>();
    return local;
}

bool PopUp_Template::HasManager() {
    if (!i()) Trace::LogError("PopUp: No hay local!, error gordo...");
    // `local` is current here, because `i()` has just refreshed it.
    return static_cast<bool>(local);
}

void PopUp_Template::OnEnable() {
    FlowPort::OnAndroidBackButtonPress.Add(this, &PopUp_Template::CloseAllAdvancedPopUps_AndroidBack);
}

void PopUp_Template::OnDisable() {
    FlowPort::OnAndroidBackButtonPress.Remove(this, &PopUp_Template::CloseAllAdvancedPopUps_AndroidBack);
}

// Starting.

void PopUp_Template::Initialize(Action callback) {
    const auto buildPool = Resources::Load<NodeTemplate>(poolTemplate);
    if (!buildPool) {
        Log::Error("PopUp: Cannot find Pool Prefab");
        // The callback runs on failure too, or whoever waits for the module would wait for ever.
        return Call(callback);
    }
    // Placed under the kept node, so the popups outlive a change of scene.
    local = Instantiate(*buildPool, Scenes::Kept()).GetOrAdd<PopUp>();
    local->LoadAndBuild(std::move(callback));
}

bool PopUp_Template::IsInitialized() {
    return warmedUp;
}

void PopUp_Template::SettingsLoader(std::function<void(std::shared_ptr<PopUpSettings>)> callback) {
    Resources::LoadAsync<PopUpSettings>(PopUpSettings::resourceName, Bind(this, std::move(callback)));
}

void PopUp_Template::AdvancedSettingsLoader(std::function<void(std::shared_ptr<AdvancedPopUpSettings>)> callback) {
    Resources::LoadAsync<AdvancedPopUpSettings>(AdvancedPopUpSettings::resourceName, Bind(this, std::move(callback)));
}

// Loads the message box settings first and the advanced settings after them, so that `build` finds
// both in place. A missing asset is reported but does not end the chain: the other kind of popup
// can still work, and the callback is still called.
void PopUp_Template::LoadAndBuild(Action callback) {
    // Captures by value, since it runs after this method has returned.
    const auto build = [this, callback = std::move(callback)](std::shared_ptr<AdvancedPopUpSettings> loaded) {
        advSettings = std::move(loaded);
        if (!advSettings) ReportFailedStart("Advanced Settings couldnt be loaded");
        // Starts the warm-up before the screens exist. That works because the warm-up waits for
        // the next frame before it reads the registry, which the next line fills.
        Initialize_Pools();
        InitializeAdvancedPopUps();
        Call(callback);
    };
    SettingsLoader([this, build](std::shared_ptr<PopUpSettings> loaded) {
        settings = std::move(loaded);
        if (!settings) ReportFailedStart("Settings couldnt be loaded");
        AdvancedSettingsLoader(build);
    });
}

void PopUp_Template::Initialize_Pools() {
    if (warmedUp) return;
    // Created ahead of the checks, so that `ActiveAliases`, which needs the pool to exist, can
    // still list feature screens when the box settings are missing.
    if (!boxes) boxes.emplace(GetNode(), "PopUp");
    if (!settings) return ReportFailedStart("Settings may be corrupted");
    if (settings->Prefabs.empty()) return ReportFailedStart("No Prebas to create");
    if (settings->Presets.empty()) return ReportFailedStart("No Presets to create");

    for (const PopUpPrefab& entry : settings->Prefabs) {
        // An entry without a template is skipped, and the others are still filled.
        if (!entry.Prefab.Get()) {
            ReportFailedStart("the Prefab Setting " + entry.Alias +
                              " Does not have a prefab!\n Ignoring this ConfigSpawning");
        } else if (!boxes->Fill(entry.Alias, entry.Prefab, entry.PopUpsToInitialize)) {
            Log::Error(boxes->NoViewMessage(entry.Alias));
        }
    }
    if (!FlowPort::Current().IsTestInstance()) Start(ReChargeAdvancedPopUps([] { warmedUp = true; }));
}

void PopUp_Template::InitializeAdvancedPopUps() {
    AdvancedPopUps.Clear();
    // Set before the camera is checked. If the camera is missing, later requests are then reported
    // as unknown aliases instead of being dropped silently.
    registryBuilt = true;
    screensCamera = GetNode().Get<Camera>();
    if (!screensCamera) return Trace::LogError("PopUps: PoolGameObject does not have a Camera on it's root");

    for (const auto& [alias, build] : AdvancedPopUps_set()) {
        // The screen is hidden before it can come to life.
        const BuildScope scope;
        AdvancedPopUp& screen = build(GetNode());
        screen.GetNode().SetScale(1).SetActive(false);
        // Registered before the canvas is looked for, so a screen without one is reported but can
        // still be opened.
        AdvancedPopUps.Set(alias, screen);
        if (auto* canvas = screen.GetNode().Get<Canvas>()) {
            canvas->SetCamera(screensCamera);
        } else {
            Trace::LogError("PopUps: Advanced Popup " + alias + " Prefab Does NOT have a Canvas on it's root");
        }
    }
}

void PopUp_Template::StartRechargeAdvancedPopUps(Action callback) {
    if (i()) local->Start(local->ReChargeAdvancedPopUps(std::move(callback)));
}

// Has every screen created while the game starts, instead of when it is first wanted. One that is opened meanwhile
// stays, or its opener would wait for ever.
Task PopUp_Template::ReChargeAdvancedPopUps(Action callback) {
    co_await NextFrame();
    // Keeps the activated screens out of sight for the frame.
    if (screensCamera) screensCamera->SetEnabled(false);
    for (const Ref<AdvancedPopUp>& screen : AdvancedPopUps.Values()) {
        // A screen that is already shown is left out, since the end of the warm-up would hide it.
        if (!screen || screen->IsShown()) continue;
        // Listed before it is activated, so `IsOpen` does not count it as open at any moment.
        warmingUp.push_back(screen);
        screen->GetNode().SetActive(true);
    }
    co_await EndOfFrame();
    // Takes the list and leaves it empty in one step, so a screen opened after this counts as open
    // at once. Those still listed were not asked for and are hidden again.
    for (const Ref<AdvancedPopUp>& screen : std::exchange(warmingUp, {})) {
        if (screen) screen->GetNode().SetActive(false);
    }
    if (screensCamera) screensCamera->SetEnabled(true);
    Call(callback);
}

// Message boxes.

void PopUp_Template::ShowPopUp(const std::string& alias, PopUpCallback callback) {
    // Without settings this is the built-in preset. `GetFreePrefab` then finds no view, and the
    // callback gets `ClickOutside`.
    PopUpPreset preset = settings ? settings->GetPreset(alias) : PopUpPreset();
    preset.ResponseCallback = std::move(callback);
    ShowPopUp(preset);
}

void PopUp_Template::ShowPopUp(const PopUpPreset& preset) {
    if (PopUpObject* view = GetFreePrefab(preset.AliasOfThePrefabToUse)) {
        view->Show(preset);
    } else {
        // No box is there to play an exit, hence a closing time of 0.
        Call(preset.ResponseCallback, PopUpResponse::ClickOutside, 0.0F);
    }
}

PopUpPreset PopUp_Template::GetPreset(const std::string& alias) {
    return settings ? settings->GetPreset(alias).Copy() : PopUpPreset();
}

const std::vector<Ref<PopUpObject>>* PopUp_Template::GetConfigPool(const std::string& alias) {
    return boxes ? boxes->Find(alias) : nullptr;
}

bool PopUp_Template::IsStandartPopUpActive() {
    // Counts a box until its exit has ended, because the view stays in use that long.
    return HasManager() && boxes && !boxes->InUse().empty();
}

// Feature screens.

void PopUp_Template::ShowAdvancedPopUp(const std::string& alias, const PopUpAdvanceConfig* config) {
    // Requests made before the screens are built are dropped without a message.
    if (!i() || !local->registryBuilt) return;
    const Ref<AdvancedPopUp> screen = local->AdvancedPopUps.ValueOr(alias);
    if (!screen) return Trace::LogError("PopUp: Advanced PopUp '" + alias + "' not found");
    // Takes the screen out of a running warm-up, which would otherwise hide it at the end of the
    // frame. It also makes `IsOpen` true for it from here on.
    std::erase(local->warmingUp, screen);
    screen->GetNode().MoveToFront();
    // Activated before it gets its options, so `InitializePopUp` runs on a live screen.
    screen->GetNode().SetActive(true);
    // `config` may be null, and may point to a temporary of the caller. A screen that needs the
    // options later has to keep a copy, as `OptionsAs` gives.
    screen->InitializePopUp(config);
}

void PopUp_Template::CloseAllAdvancedPopUps(bool /*unused*/) {
    if (!i()) return;
    for (const auto& [alias, screen] : local->AdvancedPopUps) {
        if (local->IsOpen(screen)) screen->ClosePopUp();
    }
}

// Passes over screens that opt out through `AndroidBackClosable`. Message boxes are not handled
// here, as each subscribes to the back button itself while it is shown.
void PopUp_Template::CloseAllAdvancedPopUps_AndroidBack(bool /*wasPopUpOpen*/) {
    for (const auto& [alias, screen] : AdvancedPopUps) {
        if (IsOpen(screen) && screen->AndroidBackClosable) screen->ClosePopUp();
    }
}

AdvancedPopUpSettings::Templates PopUp_Template::AdvancedPopUps_set() {
    // Without advanced settings the set is empty, so no screens are built.
    return advSettings ? advSettings->AdvancedPopUp : AdvancedPopUpSettings::Templates();
}

Ref<Camera> PopUp_Template::AdvPopUpCamera() {
    return screensCamera;
}

bool PopUp_Template::IsAdvancedPopUpActive() {
    if (!HasManager()) return false;
    for (const auto& [alias, screen] : local->AdvancedPopUps) {
        if (local->IsOpen(screen)) return true;
    }
    return false;
}

bool PopUp_Template::IsAdvancedPopUpActive(const std::string& alias) {
    return HasManager() && local->IsOpen(local->AdvancedPopUps.ValueOr(alias));
}

std::vector<std::string> PopUp_Template::ActiveAliases() {
    std::vector<std::string> shown;
    // Asks `i()` and not `HasManager`, so that a call before the start does not log an error.
    if (!i() || !boxes) return shown;
    // Gives the alias of the preset on show, not that of the view's template, so two boxes from
    // one template can be told apart.
    for (const Ref<PopUpObject>& box : boxes->InUse()) shown.push_back(box->myConfig.Alias);
    for (const auto& [alias, screen] : local->AdvancedPopUps) {
        if (local->IsOpen(screen)) shown.push_back(alias);
    }
    return shown;
}

// During the warm-up a screen is shown but still listed in `warmingUp`, so it does not count.
// Without this test the active checks would report a popup that the player cannot see, and a back
// press would close it.
bool PopUp_Template::IsOpen(const Ref<AdvancedPopUp>& screen) const {
    return screen && screen->IsShown() && std::ranges::find(warmingUp, screen) == warmingUp.end();
}

}  // namespace corvel
