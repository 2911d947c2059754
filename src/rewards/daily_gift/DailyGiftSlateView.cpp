/*
 * Builds one row of the list of days with its three looks, past, upcoming and current, laid over
 * each other in one body. Each look's builder stores its node and its rewards node in the
 * DailyGiftSlate, whose Initialize later shows one look and fills its rewards. The day numbers of
 * all three are collected in one list, so a single pass sets them. Most places come in pairs, the
 * second for a wide screen.
 */
#include "engine/layout/LinearLayout.h"
#include "rewards/daily_gift/DailyGiftSlate.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

// The list is shown at three quarters of these sizes, and at two fifths on a wide screen.
constexpr float radius = 64;
const kit::Place card = kit::Inset(8, 8, 16, 16);
const kit::Place dayPlace = kit::Left({280, 250}, {24, -6}).Wide(kit::Left({560, 270}, {70, 0}));
// The insets clear the day on the left, which ends at 24 + 280 = 304, and the mark on the right,
// which takes 48 + 124 = 172. On a wide screen these are 630 against 760, and 280 against 560.
const kit::Place rewardsPlace = kit::Inset(310, 190, 20, 20).Wide(kit::Inset(760, 560, 14, 14));
const kit::Place markPlace = kit::Right({124, 124}, {48, 0}).Wide(kit::Right({170, 170}, {110, 0}));

DailyReward_Slate& BuildReward(Node& parent) {
    Node& node = kit::AddNode(parent, "Reward");
    auto& icon = node.Add<DailyReward_Slate>();
    Node& room = kit::AddRoom(node, {190, 190}, {600, 250});
    // The amount is under its picture, or beside it in the long low rows of a wide screen.
    const kit::Place picture = kit::Inset(8, 8, 0, 64).Wide(kit::Center({250, 250}, {-140, 0}));
    icon.myRewardImage = kit::AddPicture(room, "", picture);
    icon.myRewardImage_Shine = kit::AddPicture(room, "", picture);
    const kit::Pill amount =
        kit::AddPill(room, "", kit::white, kit::Bottom({180, 88}).Wide(kit::Center({270, 160}, {140, 0})), 120);
    icon.myAmountText = amount.label;
    icon.myAmountBackImage = amount.shape;
    // The order matters: DailyReward_Slate picks from these by state, with both locked states on
    // the last entry.
    icon.myRewardColors = {kit::white.WithAlpha(0.45F), kit::white, kit::white};
    icon.myAmountBackColors = {kit::white.WithAlpha(0.6F), kit::cream.face, kit::cream.face};
    icon.myAmountColors = {kit::locked.lip, kit::ink};
    return icon;
}

/// The rewards share its width, however many they are.
Node& AddRewards(Node& parent, const kit::Place& place) {
    Node& node = kit::AddNode(parent, "Rewards", place);
    node.Add<HorizontalLayout>().SetChildSizes(ChildSize::Expanded, ChildSize::Expanded);
    return node;
}

void AddDay(Node& parent, DailyGiftSlate& slate, Color color, const kit::Place& place) {
    Node& day = kit::AddNode(parent, "Day", place);
    kit::AddLabel(day, "<GIFT_DAY>", 110, color, kit::Area({0, 0.62F}, {1, 1}).Wide(kit::Area({0, 0}, {0.6F, 1})));
    // Only the number is kept for Initialize to set; the word beside it stays as it is.
    slate.DayTexts.emplace_back(
        kit::AddLabel(day, "", 170, color, kit::Area({0, 0}, {1, 0.7F}).Wide(kit::Area({0.6F, 0}, {1, 1}))));
}

void AddPast(Node& body, DailyGiftSlate& slate) {
    Node& past = kit::AddPanel(body, kit::green.face.WithAlpha(0.16F), radius, card).GetNode();
    AddDay(past, slate, kit::green.lip, dayPlace);
    Node& disc = kit::AddPanel(past, kit::green.face, Shape::round, markPlace).GetNode();
    kit::AddPicture(disc, "icon/check-bold", kit::Area({0.2F, 0.2F}, {0.8F, 0.8F}));
    slate.PastGO = past;
    slate.Spawn_Past = AddRewards(past, rewardsPlace);
}

void AddUpcoming(Node& body, DailyGiftSlate& slate) {
    Node& upcoming = kit::AddPanel(body, kit::sand, radius, card).GetNode();
    // This mark covers the card and holds the clock, so switching one node changes both the tint
    // and the icon. It is added before the day's texts so that they are drawn over it.
    slate.NextMark = kit::AddPanel(upcoming, kit::gold.face.WithAlpha(0.55F), radius).GetNode();
    kit::AddPicture(*slate.NextMark, "icon/clock", markPlace, kit::violet.face);
    slate.LockedMark = kit::AddPicture(upcoming, "icon/lock", markPlace, kit::cream.lip).GetNode();
    AddDay(upcoming, slate, kit::softInk, dayPlace);
    slate.UpcomingGO = upcoming;
    slate.Spawn_UpComing = AddRewards(upcoming, rewardsPlace);
}

/// All of it is one button.
void AddCurrent(Node& body, DailyGiftSlate& slate) {
    const kit::SlabButton current =
        kit::AddSlabButton(body, "Collect", kit::violet, kit::Inset(8, 8, 16, 32), kit::corners::card);
    // The row makes its own sound.
    current.button.Sound_OnDown = false;
    // The button is part of the current look, so a row in another state has nothing to press.
    current.button.OnClick.Add(&slate, &DailyGiftSlate::Clicked);
    Node& face = current.slab.Face();
    // The prize stays clear of the collect label, which reaches 44 + 164 = 208 from the bottom,
    // below the inset of 246. On a wide screen the label takes 80 + 700 = 780 from the right,
    // within 830.
    Node& prize = kit::AddNode(face, "Prize", kit::Inset(310, 190, 36, 246).Wide(kit::Inset(620, 830, 80, 80)));
    kit::AddRays(prize, kit::Center({400, 400}).Wide(kit::Center({570, 570})), kit::white.WithAlpha(0.3F));
    AddDay(face, slate, kit::white, kit::TopLeft({280, 270}, {24, 54}).Wide(kit::Left({560, 300}, {70, 0})));

    const kit::Place labelPlace = kit::Bottom({680, 164}, {0, 44}).Wide(kit::Right({700, 290}, {80, 0}));
    const kit::Slab& label = kit::AddSlab(face, kit::green, labelPlace);
    kit::AddLabel(label.Face(), "<COLLECT>", 130, kit::white, kit::Area({0.06F, 0.14F}, {0.94F, 0.86F}));
    // The beat has an animator of its own, so its loop does not depend on the state of the row's
    // entrance.
    auto& beat = label.GetNode().Add<Animator>();
    beat.AddState("beat", 1.2F)
        .Scale(label.GetNode(), {{0, 1}, {0.6F, 1.05F, Ease::InOutSine}, {1.2F, 1, Ease::InOutSine}})
        .Loop();
    beat.StartIn("beat");

    slate.CurrentGO = current.node;
    slate.Spawn_Current = AddRewards(prize, kit::Fill());
}

}  // namespace

DailyGiftSlate& BuildDailyGiftSlate(Node& parent) {
    Node& node = kit::AddNode(parent, "Row", kit::Top({kit::full, DailyGiftSlate::usualHeight}));
    // The popup scrolls by a row's top edge.
    node.SetPivot({0.5F, 1});
    auto& slate = node.Add<DailyGiftSlate>();
    slate.Original_Reward = BuildReward;

    Node& body = kit::AddNode(node, "Body");
    // The entrance plays on the body and not on the row's own node, whose height Initialize sets.
    slate.myAnimator = kit::DriveBy(kit::Arrive(body), "active");
    AddPast(body, slate);
    AddUpcoming(body, slate);
    AddCurrent(body, slate);
    return slate;
}

}  // namespace corvel
