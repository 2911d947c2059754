/*
 * Turns the tester's button presses into calls to the ad manager. Each press adds a timestamped
 * line to the console and then refreshes the status of that kind of ad. The same lines and
 * refreshes also come from the manager's events, which Listen connects.
 */
#include "debug/ad_test/TestAds.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/text/Text.h"
#include "game/game_flow/GameFlow_Template.h"
#include "platform/DateTime.h"
#include "services/ads/AdManager.h"

namespace corvel {

void TestAds::OnFirstFrame() {
    Listen();
    Start(RefreshEverySecond());
}

void TestAds::Banner_LoadAd() {
    AddAnswer(AdManager::Banner_LoadAd(false), "Banner");
    RefreshBanner();
}

// One button serves both directions, and Banner_Shown decides which. The label is then set to what
// the next press will do: "Hide" after showing, "Show" after hiding.
void TestAds::Banner_Show() {
    if (!AdManager::Banner_Exists()) return AddLine("No existe el Banner!");
    if (AdManager::Banner_Shown()) {
        AddLine("Ocultando Banner");
        AdManager::Banner_Hide();
        ShowHideBannerText->SetText("Show");
    } else {
        AddLine("Mostrando Banner");
        AdManager::Banner_Show();
        ShowHideBannerText->SetText("Hide");
    }
    RefreshBanner();
}

void TestAds::LoadInterstitial(bool thenShow) {
    AddAnswer(AdManager::Interstitial_LoadAd(thenShow), "Interstitital");
    RefreshInterstitial();
}

void TestAds::Interstitial_Show() {
    AddLine("Mostrando Interstitial...");
    AdManager::Interstitial_Show();
    RefreshInterstitial();
}

void TestAds::LoadRewarded(bool thenShow) {
    AddAnswer(AdManager::Rewarded_LoadAd(thenShow), "Rewarded");
    RefreshRewarded();
}

void TestAds::Rewarded_Show() {
    AddLine("Mostrando Rewarded");
    AdManager::Rewarded_Show();
    RefreshRewarded();
}

void TestAds::GoToMenu() {
    if (const auto flow = GameFlow_Template::i()) flow->ChangeScene(flow->menuSceneName(), LoadingMode::LoadingScreen);
}

// The answer only tells how the request was received; how the load itself ends is reported by the
// events.
void TestAds::AddAnswer(LoadAdResponse answer, const std::string& kind) {
    switch (answer) {
        case LoadAdResponse::NotInialziedError: return AddLine("No se estan Inicializados, No lo cargamos");
        case LoadAdResponse::Loading: return AddLine("Hay otro " + kind + " cargando");
        case LoadAdResponse::Loaded: return AddLine("Ya hay un " + kind + " cargado");
        case LoadAdResponse::Error: return AddLine("Error inesperado ¿La instancia es null?");
        case LoadAdResponse::Started: return AddLine("Cargando " + kind);
    }
}

void TestAds::AddLine(const std::string& line) {
    const DateTime now = DateTime::Now();
    lines.push_back(fmt::format("{:02}:{:02}:{:02} {}", now.Hour(), now.Minute(), now.Second(), line));
    // Several lines in one frame schedule several draws, which is harmless because each draw
    // writes the whole list again.
    After(NextFrame(), [this] { DrawConsole(); });
}

void TestAds::DrawConsole() {
    // Reverse iterators put the newest line on top: "a" then "b" reads "b", "a".
    console->SetText(fmt::to_string(fmt::join(lines.rbegin(), lines.rend(), "\n")));
}

}  // namespace corvel
