/*
 * Shows toasts through the static Toast call and checks how long they stay and where their text is
 * broken. Toasts share the pop-up start, and the fixture hands out the pooled view that will show
 * them, so a test can change its settings before the first text. Line breaks are written into the
 * text itself, which lets them be read back without running a frame.
 */
#include "engine/base/Time.h"
#include "engine/layout/LayoutGroup.h"
#include "engine/text/Text.h"
#include "platform/Strings.h"
#include "tests/support/PopUpTest.h"
#include "ui/toasts/ContentSizeSpecial.h"
#include "ui/toasts/Toast.h"
#include "ui/toasts/ToastObject.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Toasts : public PopUpTest {
protected:
    static ToastObject& StartedView() {
        StartPopUps();
        return *Toast::GetConfigPool("Default")->front();
    }

    static std::string LaidOut(const ToastObject& view, const std::string& text) {
        Toast::ShowToast(text);
        return view.MainText->GetText();
    }
};

TEST_F(Toasts, ASecondOneReplacesTheFirstAndRestartsItsRealTime) {
    Toast::ShowToast("too early");
    EXPECT_THAT(TakeErrors(), ElementsAre("Toast Error: Prefab with alias Default Does not Exits."));
    const ToastObject& view = StartedView();
    // With game time stopped, the toast can end only if it counts real time.
    Time::SetScale(0);

    Toast::ShowToast("one");
    RunSeconds(2);
    Toast::ShowToast("two");
    // The two texts have now been up for 4.9 seconds together. "two" is still there because
    // showing it restarted the count.
    RunSeconds(2.9);
    EXPECT_THAT(Texts(), ElementsAre("two"));

    // It is leaving now, and comes back.
    RunSeconds(0.2);
    ASSERT_TRUE(view.InUse());
    Toast::ShowToast("three");
    RunSeconds(2.9);
    EXPECT_THAT(Texts(), ElementsAre("three"));
    RunSeconds(0.5);
    EXPECT_FALSE(view.InUse());
}

TEST_F(Toasts, WithoutADurationItStaysUntilSkippedAndCatchesNoTaps) {
    ToastObject& view = StartedView();
    int finishes = 0;
    // Zero means no time limit, not an immediate end.
    view.MaxDuration = 0;
    view.OnFinished = [&] { ++finishes; };
    Toast::ShowToast("stay");
    RunSeconds(5);
    EXPECT_TRUE(view.InUse());
    for (const Graphic* graphic : view.GetNode().GetAllInChildren<Graphic>()) EXPECT_FALSE(graphic->catchesHits);

    view.Skip();
    Settle();
    EXPECT_THAT(Texts(), IsEmpty());
    EXPECT_EQ(finishes, 1);
}

TEST_F(Toasts, BreaksAtTheLastSpaceOnceTheLettersPassTheWidth) {
    const ToastObject& view = StartedView();
    view.HorizontalLayout->SetPadding({.left = 40, .right = 40});
    const TextStyle& style = view.MainText->Style();
    const auto size = static_cast<float>(style.fontSize);
    // Counts the letters that fit beside one space. With a letter 30 wide and a space 15, 885 / 30
    // gives 29, so the word below has 28: one more letter fills the line to 885, and two would
    // reach 915 and pass 900.
    const auto fitting = static_cast<size_t>((900 - style.font->Advance(U' ', size)) / style.font->Advance(U'o', size));

    const std::string word(fitting - 1, 'o');
    EXPECT_EQ(LaidOut(view, word + " o"), word + " o");
    EXPECT_EQ(LaidOut(view, word + " oo"), word + "\noo");
    EXPECT_EQ(LaidOut(view, word + word), word + word);
}

TEST_F(Toasts, WordByWordLeavesAnOverlongWordOnItsOwnLine) {
    ToastObject& view = StartedView();
    view.OldCalculations = true;
    view.HorizontalLayout->GetNode().Add<ContentSizeSpecial>();
    const std::string overlong(80, 'o');
    // The break goes in front of the space, so later lines begin with one. The long word is left
    // whole.
    EXPECT_THAT(Split(LaidOut(view, "a b " + overlong + " c d"), '\n'), ElementsAre("a b", " " + overlong, " c d"));
}

}  // namespace
}  // namespace corvel
