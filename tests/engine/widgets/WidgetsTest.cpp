/*
 * Drives the widgets as a player would, with a simulated hand that taps, drags, types and turns
 * the wheel. Most taps find their node by name, and AddWidget gives each widget a named node with
 * a size and a HitArea. The scrolling tests share a view of 600 by 600 over content 3600 high, so
 * the offset runs from 0 at the top to 3000 at the end.
 */
#include "engine/draw/HitArea.h"
#include "engine/draw/OpacityGroup.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DropDown.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "tests/support/ScreenTest.h"

namespace corvel {
namespace {

using testing::ElementsAre;

template <class Widget>
Widget& AddWidget(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name)).SetSize({400, 100});
    node.Add<HitArea>();
    return node.Add<Widget>();
}

using WidgetsTest = ScreenTest;

TEST_F(WidgetsTest, AToggleTurnsOverUnlessItOrAGroupIsLocked) {
    auto& group = Root().Add<OpacityGroup>();
    auto& toggle = AddWidget<Toggle>(Root(), "Toggle");
    toggle.onLook = toggle.GetNode().AddChild("Tick");
    std::vector<bool> values;
    toggle.OnValueChanged.AddUnowned([&](bool on) { values.push_back(on); });

    Tap("Toggle");
    group.interactable = false;
    Tap("Toggle");
    group.interactable = true;
    toggle.interactable = false;
    Tap("Toggle");
    EXPECT_THAT(values, ElementsAre(true));
    // The lock stops taps only: code may still set the value, and the look follows it.
    toggle.SetOn(false);
    EXPECT_FALSE(toggle.onLook->IsActive());
}

TEST_F(WidgetsTest, ATextInputEditsByCodePointWhileItHasTheKeys) {
    auto& input = AddWidget<TextInput>(Root(), "Field");
    input.label = input.GetNode().AddChild("Text").Stretch().Add<Text>();
    input.maxLength = 4;
    std::vector<std::string> ended;
    input.OnEndEdit.AddUnowned([&](const std::string& text) { ended.push_back(text); });

    hand.Type("unheard");
    Tap("Field");
    // The line break is dropped and the limit counts code points, which leaves "12жё". Backspace
    // then removes the whole ё, not one of its bytes.
    hand.Type("12\nжёлтый");
    hand.PressKey(Key::Backspace);
    hand.Tap({5, 5});
    hand.Type("unheard");
    EXPECT_THAT(ended, ElementsAre("12ж"));
    EXPECT_THAT(Texts(), ElementsAre("12ж"));
}

TEST_F(WidgetsTest, ADropDownOpensAboveEverythingOnItsChoiceAndClosesOnAnyClick) {
    auto& dropDown = AddWidget<DropDown>(Root(), "Choice");
    dropDown.caption = dropDown.GetNode().AddChild("Caption").Stretch().Add<Text>();
    dropDown.panel = dropDown.GetNode().AddChild("Panel").SetSize({400, 400}).SetAnchoredPosition({0, -250});
    dropDown.list = ScrollView::AddVertical(*dropDown.panel);
    dropDown.dressRow = [](Node& row, const std::string&, bool) { row.Add<HitArea>(); };
    dropDown.SetOptions({"a", "b", "c", "d", "e", "f", "g", "h"});
    // The last option is 7, so 99 lies past the end. The list must then open near its end, with
    // Option0 out of reach and Option6 within it.
    dropDown.SetValue(99);
    // The neighbour is added later and covers the panel's place, so it would take the taps if the
    // panel opened in plain sibling order.
    auto& neighbour = AddWidget<Toggle>(Root(), "Neighbour");
    neighbour.GetNode().SetSize({1000, 400}).SetAnchoredPosition({0, -250});

    Tap("Choice");
    EXPECT_ANY_THROW(Tap("Option0"));
    Tap("Option6");
    EXPECT_EQ(dropDown.Value(), 6);
    EXPECT_THAT(Texts(), ElementsAre("g"));

    Tap("Choice");
    // The panel reaches 200 to each side and the neighbour 500, so this click lands beside the
    // panel but on the toggle. It must close the list without turning the toggle over.
    hand.Tap(CenterOf(neighbour.GetNode()) + Vec2(400, 0));
    EXPECT_FALSE(dropDown.IsOpen());
    EXPECT_FALSE(neighbour.IsOn());
}

class ScrollViewTest : public ScreenTest {
protected:
    ScrollViewTest() {
        view.content->SetSizeDelta({0, 3600});
        // While nothing is scrolled, 300 below the content's top is the middle of the view, so a
        // press there lands on the button.
        button.GetNode().SetAnchor({0.5F, 1}).SetAnchoredPosition({0, -300});
        button.OnClick.AddUnowned([this] { ++clicks; });
    }

    float Scrolled() const { return view.content->AnchoredPosition().y; }

    ScrollView& view = ScrollView::AddVertical(Root().AddChild("List").SetSize({600, 600}));
    Button& button = AddWidget<Button>(*view.content, "Row");
    const Vec2 middle = CenterOf(view.GetNode());
    int clicks = 0;
};

TEST_F(ScrollViewTest, AWobbleOnAButtonClicksItAndADragScrollsInstead) {
    Drag({middle, middle + Vec2(0, 8)});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Scrolled(), 0);

    hand.Press(middle);
    hand.MoveTo(middle + Vec2(0, 200));
    // Holding still lets the speed die away, so the release starts no coasting and the offset
    // stays at the 200 dragged.
    RunSeconds(0.5);
    hand.Release();
    RunSeconds(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(Scrolled(), 200);
}

TEST_F(ScrollViewTest, AFlickCoastsUntilItIsCaughtOrComesToRest) {
    Drag({middle, middle + Vec2(0, 200)});
    RunSeconds(0.1);
    EXPECT_GT(Scrolled(), 300);
    hand.Tap(middle);
    EXPECT_EQ(view.Velocity(), Vec2(0));

    Drag({middle - Vec2(0, 290), middle + Vec2(0, 900)});
    RunSeconds(3);
    EXPECT_EQ(view.Velocity(), Vec2(0));
    EXPECT_EQ(Scrolled(), 3000);
}

TEST_F(ScrollViewTest, ItResistsBeyondItsEndAndSpringsBack) {
    Drag({middle, middle - Vec2(0, 400)});
    // Without resistance the offset would be -400, the full length of the drag.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-250)));
    RunSeconds(1);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, TheWheelAndTheNormalisedPositionStayWithinTheContent) {
    EXPECT_EQ(view.NormalizedPosition(), Vec2(0, 1));
    hand.TurnWheel(middle, -1);
    EXPECT_GT(Scrolled(), 0);
    hand.TurnWheel(middle, -100);
    EXPECT_EQ(view.NormalizedPosition().y, 0);
    // The value 1 is the top, so this gives (1 - 0.75) * 3000 = 750.
    view.SetVerticalNormalizedPosition(0.75F);
    EXPECT_FLOAT_EQ(Scrolled(), 750);

    // The content is now shorter than the view, so there is nothing to scroll and the offset of
    // 750 must return to 0.
    view.content->SetSizeDelta({0, 200});
    RunSeconds(1);
    EXPECT_EQ(Scrolled(), 0);
}

}  // namespace
}  // namespace corvel
