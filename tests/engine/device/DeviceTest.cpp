/*
 * Checks how the locale, the settings and the screen size show through Device and the clocks. Each
 * test writes its inputs first and then reads the answers, and a language that is set wins over
 * the locale until the setting is null.
 */
#include <cstdlib>

#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/draw/Screen.h"
#include "platform/DeviceClock.h"
#include "tests/support/EngineTest.h"

namespace corvel {
namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, LanguageAndRegionComeFromTheLocaleUnlessSet) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"pt_BR.UTF-8", "pt", false}, {"de_AT@euro", "de", true}, {"C.UTF-8", "en", false}, {"fr", "fr", false}};
    for (const auto& [locale, language, inEu] : cases) {
        ::setenv("LC_ALL", locale, 1);
        EXPECT_EQ(Device::Language(), language);
        EXPECT_EQ(Device::IsInEuropeanUnion(), inEu) << locale;
    }
    Settings::Set("device.language", "ES");
    EXPECT_EQ(Device::Language(), "es");
    // Null takes the setting away, so the answer is again that of the last locale in the loop, fr.
    Settings::Set("device.language", nullptr);
    EXPECT_EQ(Device::Language(), "fr");
}

TEST_F(DeviceTest, ASettingOfTheWrongKindIsLoggedOnceAndIgnored) {
    Settings::Set("tester", "yes");
    EXPECT_FALSE(Device::IsTester());
    // The second read must add no error, since the list below has to hold exactly one.
    EXPECT_FALSE(Device::IsTester());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("tester")));
}

TEST_F(DeviceTest, TheClockCanBeSetWrongWithoutMovingTheTrueTime) {
    Settings::Set("device.clock", "2030-01-02 08:00");
    Settings::Set("device.zone", 5.5);
    Settings::Set("time.now", "2030-01-01T00:00:00Z");
    Device::Simulate();
    RunSeconds(2.5);
    EXPECT_EQ(DateTime::Now().ToIso(), "2030-01-02T08:00:02");
    EXPECT_EQ(DeviceClock::TrueUtcNow().ToIso(), "2030-01-01T00:00:02Z");

    // A number shifts the clock by seconds from the true time: 00:00:02 less 60 is 23:59:02 on the
    // day before.
    Settings::Set("device.clock", -60);
    EXPECT_EQ(DateTime::UtcNow().ToIso(), "2029-12-31T23:59:02Z");
}

TEST_F(DeviceTest, TheSafeAreaAndRotationFollowTheScreen) {
    Settings::Set("device.safe_area", Json::Array{1, 2, 3, 4});
    Screen::SetSize({100, 200});
    // The four numbers are insets from the left, bottom, right and top: 100 - 3 = 97 and 200 - 4 =
    // 196.
    EXPECT_EQ(Device::SafeArea(), (Rect{{1, 2}, {97, 196}}));
    EXPECT_EQ(Device::Rotation(), ScreenRotation::Portrait);
    Screen::SetSize({200, 100});
    EXPECT_EQ(Device::SafeArea(), (Rect{{1, 2}, {197, 96}}));
    EXPECT_EQ(Device::Rotation(), ScreenRotation::LandscapeLeft);
}

}  // namespace
}  // namespace corvel
