/*
 * Turns the host's window events and elapsed time into engine frames, input and notifications for
 * one run of the game. The constructor settles folders, settings and the random seed, and Start
 * then installs the ports and registers modules, pop-ups and scenes. From there Handle and Tick
 * share the paused and hasQuit flags: while either is set, no input is posted and no frame runs.
 */
#include "app/Application.h"

#include <random>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "app/FeatureScreens.h"
#include "app/Modules.h"
#include "app/SceneList.h"
#include "app/ads/PlaceholderAds.h"
#include "app/share/ShareCard.h"
#include "app/store/PurchaseCard.h"
#include "core/bootstrap/VortanController.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/device/Settings.h"
#include "engine/draw/Display.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "platform/DeviceClock.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Log.h"
#include "services/ServicesLink.h"

namespace corvel {
namespace {

void CheckAssets() {
    if (Files::Exists(Folders::Assets() / "settings" / "VersionCode.json")) return;
    throw std::runtime_error(
        fmt::format("the game's assets are missing from {}; ./play makes them", Folders::Assets().string()));
}

}  // namespace

Application::Application(const Flags& flags) {
    CheckAssets();
    // The folder must be chosen before Prepare, which works on whichever one is set by then.
    if (flags.data) Folders::SetData(*flags.data);
    Folders::Prepare();
    for (const auto& [key, value] : flags.settings) Settings::Set(key, value);
    // Read after the flags' settings are applied, so that a log.verbose given on the command line
    // already counts in this run.
    if (Settings::Flag("log.verbose", false)) Log::SetThreshold(Log::Level::Debug);
    Random::Seed(flags.seed ? *flags.seed : std::random_device()());
}

Application::~Application() {
    Engine::Shutdown();
}

void Application::Start() {
    sdk::AdPresenter::InstallNew<PlaceholderAds>();
    sdk::StorePresenter::InstallNew<PurchaseCard>();
    sdk::SharePresenter::InstallNew<ShareCards>();
    ServicesPort::InstallNew<ServicesLink>();
    AttachModules();
    RegisterPopUps();
    RegisterScenes();
    // Comes last because index 0 only has a scene behind it once RegisterScenes has run.
    Scenes::Load(0);
}

void Application::Handle(const WindowEvent& event) {
    if (hasQuit) return;
    const auto* change = std::get_if<WindowChange>(&event);
    if (!change) {
        if (!paused) Input::Post(event);
        return;
    }
    switch (*change) {
        case WindowChange::Resized:
        case WindowChange::Uncovered: Display::Invalidate(); break;
        case WindowChange::Minimised: SetPaused(true); break;
        case WindowChange::Restored: SetPaused(false); break;
        case WindowChange::FocusGained: SetFocused(true); break;
        case WindowChange::FocusLost: SetFocused(false); break;
        case WindowChange::CloseRequested: Quit(); break;
    }
}

void Application::Tick(double seconds) {
    DeviceClock::Advance(TimeSpan::FromSeconds(seconds));
    // Time adds up even while paused, so the first frame after a pause of 10 s is handed those 10
    // s as well as its own. The exchange below then empties the sum.
    secondsSinceFrame += seconds;
    if (paused || hasQuit) return;

    Engine::RunFrame(std::exchange(secondsSinceFrame, 0), Display::Draw);
    if (!startAnnounced && !Scenes::Find<VortanController>()) AnnounceStart();
    if (Engine::IsQuitRequested()) Quit();
}

void Application::Quit() {
    // A close request and the engine's own quit request can both end up here; the exchange lets
    // only the first send the notifications.
    if (std::exchange(hasQuit, true)) return;
    Engine::NotifyFocus(false);
    Engine::NotifyQuit();
}

void Application::SetPaused(bool value) {
    if (value == paused) return;
    // A pause during loading forces the held-back "not paused" out first, so listeners still hear
    // false before true.
    AnnounceStart();
    paused = value;
    // Handle drops input while paused, so the release of a finger that is down now would not
    // arrive.
    if (paused) Input::CancelTouches();
    Audio::SetPaused(paused);
    Display::Invalidate();
    Engine::NotifyPause(paused);
}

void Application::SetFocused(bool value) {
    if (value == focused) return;
    focused = value;
    if (!focused) Input::CancelTouches();
    Engine::NotifyFocus(focused);
}

// The first pause notification of a run says "not paused". It waits until the modules that count on it have started.
void Application::AnnounceStart() {
    if (!std::exchange(startAnnounced, true)) Engine::NotifyPause(false);
}

}  // namespace corvel
