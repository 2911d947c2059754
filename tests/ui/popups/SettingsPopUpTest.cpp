/*
 * Opens the settings screen as an advanced pop-up, presses its buttons by name and checks what
 * reaches the fake game ports. The switches take effect at once, while a picked language is held
 * back until the screen closes or a switch is pressed. The fixture registers the screen's builder
 * in its constructor, so a test can set volumes, language or device settings first and then open
 * it. Closings are recorded as flags that tell whether the language changed.
 */
#include "core/localization/Localization.h"
#include "engine/device/Settings.h"
#include "engine/draw/Display.h"
#include "engine/scene/Scenes.h"
#include "tests/support/PopUpTest.h"
#include "tests/ui/popups/FakePorts.h"
#include "ui/FlowEvents.h"
#include "ui/popups/SettingsPanelController.h"
#include "ui/widgets/LangSlate.h"

namespace corvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class SettingsPopUp : public PopUpTest {
protected:
    SettingsPopUp() { StartPopUps({{PopUp::SETTINGS_ADV_POPUP, BuildSettingsPopUp}}); }

    SettingsPanelController& Open() {
        const SettingsPopUpAdvanceConfig options([this](bool languageChanged) { closes.push_back(languageChanged); });
        PopUp::ShowAdvancedPopUp(PopUp::SETTINGS_ADV_POPUP, options);
        return *Scenes::Find<SettingsPanelController>();
    }

    void Press(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            // Taps made during the entrance are ignored, so the screen must come to rest before
            // the next name is tapped.
            Settle();
            Tap(name);
        }
        RunSeconds(1);
    }

    FakePorts game;
    std::vector<bool> closes;
};

TEST_F(SettingsPopUp, SwitchesActAtOnceButOnlyAfterItHasEntered) {
    game.soundVolume = 0.5F;
    game.musicVolume = 0.4F;
    SettingsPanelController& screen = Open();
    // Opening turns partial volumes into plain on and off: 0.5 becomes 1 and 0.4 becomes 0.
    EXPECT_EQ(game.soundVolume, 1);
    EXPECT_EQ(game.musicVolume, 0);
    RunFrames(2);
    // Two frames in, the screen is still entering, so neither this tap nor the back key may have
    // an effect.
    Tap("Music");
    PressBack();
    Settle();
    EXPECT_TRUE(screen.Sound_Active->IsActive() && screen.Music_Inactive->IsActive());

    Press({"Music", "Sound", "Notifications"});
    EXPECT_EQ(game.soundVolume, 0);
    EXPECT_EQ(game.musicVolume, 1);
    EXPECT_FALSE(game.notifications);
    EXPECT_TRUE(screen.Sound_Inactive->IsActive() && !screen.Music_Inactive->IsActive());
}

TEST_F(SettingsPopUp, ALanguageIsOnlyMarkedUntilTheCloseAndThenSaved) {
    const SettingsPanelController& screen = Open();
    // Writes the blocker events into the same list as the port calls, so that one comparison also
    // proves that the language is saved before the player is unblocked.
    GEvent_ActivePlayerBlocker::RegisterListener(
        &screen, [this](auto& event) { game.calls.emplace_back(event.active ? "block" : "unblock"); });
    Press({"Spanish"});
    EXPECT_TRUE(screen.lang_Dict.At(LanguageId::Spanish)->active);
    EXPECT_FALSE(screen.lang_Dict.At(LanguageId::English)->active);
    EXPECT_THAT(Texts(), Contains("Settings"));

    Press({"Close"});
    EXPECT_EQ(Localization::SelectedLanguage(), LanguageId::Spanish);
    const std::string saved = "save " + std::string(PrimaryCode(LanguageId::Spanish));
    EXPECT_THAT(game.calls, ElementsAre("hide banner", "abandon", saved, "unblock"));

    Open();
    Press({"Spanish", "Close"});
    Open();
    // Ends on the Spanish it started with but still reports a change, because French was picked on
    // the way. Picking Spanish alone, one opening earlier, reports none.
    Press({"French", "Spanish", "Close"});
    EXPECT_THAT(closes, ElementsAre(true, false, true));
}

TEST_F(SettingsPopUp, ASwitchCommitsTheLanguageToo) {
    Open();
    Press({"Spanish", "Music"});
    EXPECT_THAT(Texts(), IsSupersetOf({"Ajustes", "Sonido", "Idioma", "Compartir"}));
}

TEST_F(SettingsPopUp, TheStripStartsOnTheLanguageAndItsArrowsReachBothEnds) {
    // Has to come before the screen opens, since the strip takes its starting position from the
    // current language.
    Localization::ChangeLanguage(LanguageId::Russian);
    const SettingsPanelController& screen = Open();
    Settle();
    const auto arrows = [&] { return std::pair(screen.langLeftArrow->IsActive(), screen.langRightArrow->IsActive()); };
    EXPECT_NEAR(CenterOf(screen.lang_Dict.At(LanguageId::Russian)->GetNode()).x, 540, 1);
    EXPECT_EQ(arrows(), std::pair(true, false));
    // German lies outside the visible part of the strip and takes no hits until Previous brings it
    // in.
    EXPECT_FALSE(screen.lang_Dict.At(LanguageId::German)->myCG->blocksHits);

    Press({"Previous", "German", "Previous", "English"});
    EXPECT_EQ(arrows(), std::pair(false, true));
    Press({"Next", "French", "Next", "Russian"});
}

TEST_F(SettingsPopUp, WatchingTheStripCostsNoDrawing) {
    Display::SetMeasuring(true);
    Open();
    RunSeconds(1);
    Display::Draw();
    // Taking the statistics also empties them, so the second count covers just the idle second
    // that follows.
    EXPECT_GT(Display::TakeStatistics().framesDrawn, 0);
    RunSeconds(1);
    Display::Draw();
    EXPECT_EQ(Display::TakeStatistics().framesDrawn, 0);
}

TEST_F(SettingsPopUp, PrivacyIsForTheEuropeanUnionOnly) {
    Settings::Set("device.eu", false);
    EXPECT_FALSE(Open().Privacy_GO->IsActive());
    Press({"Share", "Close"});
    Settings::Set("device.eu", true);
    Open();
    Press({"Privacy"});
    EXPECT_THAT(game.calls, ElementsAre("hide banner", "share", "hide banner", "consent"));
}

TEST_F(SettingsPopUp, ItClosesWhenOpenedTwiceOrWithoutAnAnimator) {
    Open();
    Settle();
    SettingsPanelController& screen = Open();
    Press({"Close"});
    EXPECT_FALSE(screen.IsShown());

    screen.AnimPanel = nullptr;
    Open();
    // Needs no wait for an entrance, as there is no animator to play one. The three openings in
    // this test end in two reports.
    PressBack();
    EXPECT_THAT(closes, ElementsAre(false, false));
}

}  // namespace
}  // namespace corvel
