/*
 * Drives message boxes through the static PopUp calls and a simulated hand, then compares what was
 * answered. A test starts the pop-ups, shows a box, lets time run and taps or presses back, while
 * the fixture's callback gathers the responses in order. How far a box has opened or closed
 * decides which input counts, so the waits between steps are part of the test. The alias checks at
 * the end use a plain settings object and need no running pop-ups.
 */
#include "engine/base/Time.h"
#include "tests/support/PopUpTest.h"
#include "ui/popups/PopUpObject.h"
#include "ui/popups/PopUpSettings.h"

namespace corvel {
namespace {

using enum PopUpResponse;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MessageBox : public PopUpTest {
protected:
    PopUpCallback Note() {
        return [this](PopUpResponse response, float seconds) {
            answers.push_back(response);
            closingTime = seconds;
        };
    }

    void ShowQuestion() {
        PopUpPreset preset = PopUp::GetPreset("Default");
        preset.Type = PopUpType::YesNoPanel;
        preset.ResponseCallback = Note();
        PopUp::ShowPopUp(preset);
    }

    void TapOutside() { hand.Tap({20, 20}); }

    std::vector<PopUpResponse> answers;
    // Negative until a callback runs, so that the 0 expected after a broken start cannot be
    // mistaken for no answer.
    float closingTime = -1;
};

TEST_F(MessageBox, StopsGameTimeAndAnswersOnce) {
    StartPopUps();
    ShowQuestion();
    const double stoppedAt = Time::Now();
    Settle();
    EXPECT_EQ(Time::Now(), stoppedAt);

    Tap("Yes");
    // Comes after Yes while the box is still closing, and must not add a second answer. Game time
    // is already back at scale 1 here, before the box has gone.
    PressBack();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(PopUp::IsAnyPopUpActive());
    RunSeconds(closingTime + 0.05);
    EXPECT_FALSE(PopUp::IsAnyPopUpActive());
    EXPECT_THAT(answers, ElementsAre(Yes));
}

TEST_F(MessageBox, OnlyTheBackKeyActsWhileItOpens) {
    StartPopUps();
    ShowQuestion();
    TapOutside();
    EXPECT_THAT(answers, IsEmpty());
    PressBack();
    EXPECT_THAT(answers, ElementsAre(ClickOutside));

    Settle();
    ShowQuestion();
    Settle();
    TapOutside();
    EXPECT_THAT(answers, ElementsAre(ClickOutside, ClickOutside));
}

TEST_F(MessageBox, ABoxClosedWhileItOpensStaysLockedAndLeavesTheNextAlone) {
    StartPopUps();
    ShowQuestion();
    const PopUpObject& view = *PopUp::GetConfigPool("Default")->back();
    const float opening = view.openingTime;
    const float closing = view.closingTime;
    // Keeps the waits below positive and leaves room for their margins of 0.02 and 0.01 seconds.
    ASSERT_GT(closing, 0.1F);
    ASSERT_GT(opening, closing / 2);

    // Closed so that its buttons would come to life in the middle of the closing.
    RunSeconds(opening - closing / 2);
    // With an opening of 0.4 and a closing of 0.3, back comes at 0.25, the tap at 0.42, just after
    // the entrance would have ended, and the last check at 0.56, just after the closing ends at
    // 0.55.
    PressBack();
    RunSeconds(closing / 2 + 0.02F);
    TapOutside();
    RunSeconds(closing / 2 - 0.01F);
    ASSERT_FALSE(view.InUse());

    ShowQuestion();
    ASSERT_TRUE(view.InUse());
    // Gives anything left over from the first showing time to act on the reused view, which must
    // stay in use.
    RunSeconds(closing);
    EXPECT_TRUE(view.InUse());
    EXPECT_THAT(answers, ElementsAre(ClickOutside));
}

TEST_F(MessageBox, ABoxCanInsistOnOneOfItsButtons) {
    StartPopUps();
    PopUpPreset preset = PopUp::GetPreset("GDPR");
    preset.ClickOutsideCloses = false;
    preset.DisableBackButton = true;
    preset.ResponseCallback = Note();
    PopUp::ShowPopUp(preset);
    Settle();
    TapOutside();
    PressBack();
    EXPECT_THAT(PopUp::ActiveAliases(), ElementsAre("GDPR"));
    Tap("No");
    EXPECT_THAT(answers, ElementsAre(No));
}

TEST_F(MessageBox, EachOfSeveralBoxesIsAnsweredAndItsViewReused) {
    StartPopUps();
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3; ++i) PopUp::ShowPopUp("no such alias", Note());
        Settle();
        EXPECT_THAT(Texts(), Contains("Oops!"));
        // One press per round is enough for three open boxes: two rounds of three make the six
        // answers, and the pool stays at three views.
        PressBack();
        Settle();
    }
    EXPECT_EQ(answers.size(), 6U);
    EXPECT_EQ(PopUp::GetConfigPool("Default")->size(), 3U);
}

TEST_F(MessageBox, NeedsACallbackAndHidesWhatThePresetLacks) {
    StartPopUps();
    PopUp::ShowPopUp("Default", nullptr);
    EXPECT_FALSE(PopUp::IsStandartPopUpActive());

    for (const std::string content : {"", "Hello"}) {
        PopUp::ShowPopUp({.ContentText = content, .ResponseCallback = Note()});
        Settle();
        const auto expected =
            content.empty() ? std::vector<std::string>{"Ok"} : std::vector<std::string>{content, "Ok"};
        EXPECT_EQ(Texts(), expected);
        Tap("Ok");
        Settle();
    }
    EXPECT_THAT(answers, ElementsAre(Ok, Ok));
}

TEST_F(MessageBox, ABrokenStartHoldsNobodyUp) {
    Resources::Provide<NodeTemplate>(PopUp::poolTemplate, nullptr);
    bool ready = false;
    PopUp::Initialize([&] { ready = true; });
    // With no pool to show from, the callback is answered at once with a closing time of 0, so a
    // caller waiting for it can go on.
    PopUp::ShowPopUp("GDPR", Note());
    EXPECT_TRUE(ready);
    EXPECT_THAT(answers, ElementsAre(ClickOutside));
    EXPECT_EQ(closingTime, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("PopUp: Cannot find Pool Prefab", HasSubstr("Does not Exits")));
}

TEST(PopUpSettingsChecks, KeepAliasesUnique) {
    PopUpSettings settings;
    settings.Presets = {
        PopUpPreset::Default(true), {.Alias = "Default"}, {.Alias = "A"}, {.Alias = "A"}, {.Alias = "A"}};
    settings.CheckDoubleNames_Presets();
    // The second Default may not keep that name, and the repeated A takes the first free number,
    // giving A1 and A2.
    EXPECT_THAT(settings.GetAllPresetsAlias(), ElementsAre("Default", "CannotBeDefault", "A", "A1", "A2"));
    // Entry 1 finds A, A1 and A2 taken and gets A3, whereas entry 2 already owns A and keeps it.
    EXPECT_EQ(settings.CheckPresetName(1, "A"), "A3");
    EXPECT_EQ(settings.CheckPresetName(2, "A"), "A");

    settings.Prefabs = {{.Alias = "Box1"}, {.Alias = "Box22"}, {.Alias = "Other"}};
    EXPECT_EQ(settings.CheckPrefabName(2, "Box"), "Box2");
    EXPECT_EQ(settings.CheckPrefabName(2, "Other"), "Other");
}

}  // namespace
}  // namespace corvel
