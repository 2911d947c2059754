/*
 * Tests popups that are opened by alias through PopUp, with fake ports noting what they ask of the
 * game. StartPopUps takes pairs of alias and template: either the bare Plain screen, where closing
 * and enabling are easy to observe, or the four real builders. A test then shows a popup, presses
 * something, lets it settle and compares the noted calls and the active aliases. The last suite
 * walks through the views in six languages.
 */
#include "core/localization/Localization.h"
#include "engine/device/Settings.h"
#include "engine/draw/Camera.h"
#include "tests/support/CapturedReports.h"
#include "tests/support/PopUpTest.h"
#include "tests/support/RemoteModels.h"
#include "tests/ui/popups/FakePorts.h"
#include "ui/kit/Kit.h"
#include "ui/popups/AnnouncementPopUp.h"
#include "ui/popups/NotificationsPopUp.h"
#include "ui/popups/SettingsPanelController.h"
#include "ui/toasts/Toast.h"

namespace corvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The least a popup can be: it ignores its options, hides as soon as it is told to close and
// reports each time it is enabled.
struct Plain : AdvancedPopUp {
    Action onEnable;

    void InitializePopUp(const PopUpAdvanceConfig* /*config*/) override {}
    void ClosePopUp() override { Hide(); }
    void OnEnable() override { Call(onEnable); }
};

Template<AdvancedPopUp> PlainScreen(bool closable, const Action& onEnable = nullptr) {
    // Captures by value, because the template runs after this function has returned and its
    // parameters are gone.
    return [=](Node& parent) -> AdvancedPopUp& {
        auto& screen = kit::AddOverlay(parent, "Plain").root.Add<Plain>();
        screen.AndroidBackClosable = closable;
        screen.onEnable = onEnable;
        return screen;
    };
}

class FeatureScreen : public PopUpTest {
protected:
    static void StartOwnScreens() {
        // The reward of 25 set here is what the claim test later finds as "+25" on screen and in
        // the noted payment.
        UseRemoteText("NOTIFICATIONS", R"({"NOTIFICATION_COINS_REWARD": 25})");
        StartPopUps({{"settings", BuildSettingsPopUp},
                     {"news", BuildWhatsNewPopUp},
                     {"mode", BuildNewGameModePopUp},
                     {"coins", BuildNotificationsPopUp}});
    }

    FakePorts game;
};

TEST_F(FeatureScreen, WarmsUpOnceAndUnseen) {
    std::vector<bool> cameraWasOn;
    StartPopUps({{"a", PlainScreen(true, [&] { cameraWasOn.push_back(PopUp::AdvPopUpCamera()->IsEnabled()); })}});
    // A single entry means that the warm-up enabled the screen once; false means that the popup
    // camera was off at that moment, so nothing could be seen.
    EXPECT_THAT(cameraWasOn, ElementsAre(false));
    EXPECT_TRUE(PopUp::IsInitialized());
    EXPECT_TRUE(PopUp::AdvPopUpCamera()->IsEnabled());
    EXPECT_FALSE(PopUp::IsAnyPopUpActive());

    // Asking for the warm-up again must not hide a popup that is shown right afterwards.
    PopUp::StartRechargeAdvancedPopUps(nullptr);
    PopUp::ShowAdvancedPopUp("a");
    RunFrames(3);
    EXPECT_TRUE(PopUp::IsAdvancedPopUpActive("a"));
}

TEST_F(FeatureScreen, OneBackPressClosesTheBoxAndEveryClosableScreen) {
    const CapturedReports reports;
    StartPopUps({{"a", PlainScreen(true)}, {"b", PlainScreen(false)}, {"c", PlainScreen(true)}});
    for (const char* alias : {"a", "b", "c", "d"}) PopUp::ShowAdvancedPopUp(alias);
    PopUp::ShowPopUp("Default", [](PopUpResponse, float) {});
    // No template has the alias d, so it is reported while the other three still open.
    EXPECT_THAT(reports.Errors(), ElementsAre("PopUp: Advanced PopUp 'd' not found"));
    // One press closes the box, a and c together; b stays because it is not AndroidBackClosable.
    PressBack();
    Settle();
    EXPECT_THAT(PopUp::ActiveAliases(), ElementsAre("b"));
}

TEST_F(FeatureScreen, AnAnnouncementIsMarkedAndReportsOneCloseAnOpening) {
    StartOwnScreens();
    int closes = 0;
    const WhatsNewPopUpAdvanceConfig options([&] { ++closes; });
    PopUp::ShowAdvancedPopUp("news", options);
    Settle();
    Tap("Continue");
    // A second request to close while the first is under way. The callback waits until the popup
    // has settled, and still runs only once.
    PressBack();
    EXPECT_EQ(closes, 0);
    Settle();
    EXPECT_EQ(closes, 1);

    // Also when it is closed before its first frame, and has no options.
    PopUp::ShowAdvancedPopUp("mode");
    PressBack();
    Settle();
    EXPECT_THAT(game.calls, ElementsAre("news seen", "mode seen"));
    EXPECT_THAT(PopUp::ActiveAliases(), IsEmpty());
}

TEST_F(FeatureScreen, TheRewardIsPaidOnceAndNotBeforeItHasFadedIn) {
    StartOwnScreens();
    PopUp::ShowAdvancedPopUp("coins");
    RunFrames(4);
    // Four frames after opening the button does not pay yet: only the hidden banner is noted.
    Tap("Claim");
    Settle();
    EXPECT_THAT(Texts(), Contains("+25"));
    EXPECT_THAT(game.calls, ElementsAre("hide banner"));

    Tap("Claim");
    RunSeconds(0.3);
    // The reward is already on its way, so this tap adds no second payment. The banner comes back
    // once the popup is gone.
    Tap("Claim");
    RunSeconds(1);
    EXPECT_THAT(game.calls, ElementsAre("hide banner", "Money +25", "show banner"));
    EXPECT_FALSE(PopUp::IsAnyPopUpActive());
}

class PopUpLook : public FeatureScreen, public testing::WithParamInterface<std::string> {};

TEST_P(PopUpLook, EveryViewFits) {
    Settings::Set("device.eu", true);
    Localization::ChangeLanguage(GetParam());
    StartOwnScreens();
    // Measures a view only when it is at rest, then closes it by its own button and waits a
    // second, so that the next view stands alone.
    const auto check = [this](const std::string& name, const char* closer) {
        Settle();
        ExpectFitsBothWays("popup-" + name + "-" + GetParam());
        Tap(closer);
        RunSeconds(1);
    };
    for (const auto& [alias, closer] :
         {std::pair("settings", "Close"), {"news", "Close"}, {"mode", "Continue"}, {"coins", "Claim"}}) {
        PopUp::ShowAdvancedPopUp(alias);
        check(alias, closer);
    }
    for (const auto& [alias, closer] : {std::pair("GDPR", "Yes"), {"Default", "Ok"}}) {
        PopUp::ShowPopUp(alias, [](PopUpResponse, float) {});
        // Comparing with a std::string compares the letters, not the addresses of two literals.
        // The toast is shown along with this box, so both are measured together.
        if (alias == std::string("Default")) Toast::ShowToast(Localization::Translate("<NEW_MODE_TEXT>"));
        check(alias, closer);
    }
    // Fails if one of the closing buttons left its popup open.
    EXPECT_FALSE(PopUp::IsAnyPopUpActive());
}

// The language code becomes the end of the test's name, so a failure reads EveryViewFits/RU
// instead of ending in a number.
INSTANTIATE_TEST_SUITE_P(, PopUpLook, testing::Values("EN", "ES", "FR", "DE", "PT", "RU"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace corvel
