/*
 * Builds the shop's nodes and hands them to the NewMarket component. BuildMarketPopUp makes the
 * sheet, three shelves, the veil, the countdown and the coin counter, and then times the clips.
 * The rows aren't built here: NewMarket gets a builder function for each kind and makes rows from
 * it for its pools. AddOfferLine gives them their common parts and leaves the texts that depend on
 * an offer empty for NewMarketSlate to fill.
 */
#include <tuple>

#include "core/image_dictionary/ImageDictionary.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/GridLayout.h"
#include "game/currency/CurrencyUIView.h"
#include "rewards/shop/NewMarket.h"
#include "rewards/shop/OldPrice.h"
#include "ui/kit/Kit.h"
#include "ui/popups/PopUp.h"
#include "ui/widgets/FakeFadePopUp.h"

namespace corvel {
namespace {

/// Upright, the first bundle shows whole, and the title stays clear of the coin counter.
const kit::SheetSize sheetSize{{920, 1480}, Vec2(1700, 800)};
// Both the line in a row and the grid cells of the shelves use this height, so the two change
// together.
constexpr float rowHeight = 216;
/// The strip of extras that a bundle has under its coins.
constexpr float extrasHeight = 112;
constexpr float rowSpacing = 18;

/// What every row has: a picture, an amount over its unit, and the price on a button.
kit::ListRow AddOfferLine(NewMarketSlate& slate, const std::string& unit) {
    const kit::ListRow line = kit::AddListRow(slate.GetNode(), "Line", "", "", unit, rowHeight);
    // AddSlate has already put a panel under the whole row, so the one that comes with the line is
    // switched off.
    line.panel.SetEnabled(false);
    slate.MainImage = line.picture;

    kit::Put(line.end, kit::Right({260, 116}, {30, 14}));
    const kit::TextButton buy = kit::AddButton(line.end, "Buy", "", kit::green, kit::Fill());
    buy.label.SetWraps(false);
    // The button knows just the slate; ButtonClicked passes on the offer that the slate shows at
    // that moment.
    buy.button.OnClick.Add(&slate, &NewMarketSlate::ButtonClicked);
    slate.PriceText = buy.label;
    slate.SavingText = kit::AddBadge(line.end, "").label;
    slate.PriceText_Discount = AddOldPrice(line.end, 34, kit::At({0.5F, 0}, {260, 48}, {0, -36}));
    return line;
}

// The component sits on the panel's own node, so hiding that node, as NewMarket does with unused
// rows, hides the entire row.
template <class Slate>
Slate& AddSlate(Node& parent) {
    return kit::AddPanel(parent, kit::sand, 44).GetNode().Add<Slate>();
}

Template<NewMarketSlate> SingleRow(const std::string& unit) {
    // The unit is captured by copy, because the builder runs long after the argument is gone.
    return [unit](Node& parent) -> NewMarketSlate& {
        auto& slate = AddSlate<NewMarketSlate_SingleReward>(parent);
        slate.AmountText = AddOfferLine(slate, unit).title;
        return slate;
    };
}

// Returns the group and its amount in the order in which BuildBundleRow ties them. The picture
// ends at 12 + 68 = 80, and the amount starts at 88, which leaves a gap of 8.
std::pair<Ref<Node>, Ref<Text>> AddExtra(Node& strip, std::string_view sprite) {
    Node& node = kit::AddNode(strip, "Extra", kit::Center({166, 80}));
    kit::AddPicture(node, sprite, kit::Left({68, 68}, {12, 0}));
    Text& amount = kit::AddLabel(node, "", 46, kit::ink, kit::Inset(88, 0, 0, 0));
    amount.SetAlignment(Alignment::MiddleLeft);
    return {node, amount};
}

NewMarketSlate& BuildBundleRow(Node& parent) {
    auto& slate = AddSlate<NewMarketSlate_Bundle>(parent);
    const kit::ListRow line = AddOfferLine(slate, "<SHOP_COINS>");
    // UpdateRewards switches this node off for a bundle without coins, so it is the parent of the
    // amount and not the amount alone.
    slate.CoinsGO = line.title.GetNode().Parent();
    slate.CoinsText = line.title;

    // The strip is 112 - 24 = 88 high and raised by 22, so it ends at 110, inside the extra height
    // that the bundle shelf allows for.
    const kit::Place place = kit::Bottom({kit::full - 48, extrasHeight - 24}, {0, 22});
    Node& strip = kit::AddRow(kit::AddPanel(slate.GetNode(), kit::cream.face, 32, place).GetNode(), 8);
    std::tie(slate.HintsGO, slate.HintsText) = AddExtra(strip, "emoji/light-bulb");
    std::tie(slate.BullseyeGO, slate.BullseyeText) = AddExtra(strip, "emoji/bullseye");
    std::tie(slate.RocketsGO, slate.RocketsText) = AddExtra(strip, "emoji/rocket");
    std::tie(slate.BeesGO, slate.BeesText) = AddExtra(strip, "emoji/honeybee");
    return slate;
}

/// Its rows stand in one column, and in two on a wide screen.
Node& AddShelf(Node& list, std::string name, float height) {
    Node& shelf = kit::AddNode(list, std::move(name), kit::Top({kit::full, height}));
    auto& grid = shelf.Add<GridLayout>(Vec2(height), Vec2(rowSpacing));
    // The shelf grows with the number of its rows; its width stays as placed.
    shelf.Add<ContentSizeFitter>(SizeFit::Unconstrained, SizeFit::Preferred);
    kit::Arrange(shelf, [&grid, height](bool wide) {
        // Upright, a row is 920 - 100 = 820 wide. On a wide screen the body is 1600, and each of
        // the two columns gets (1600 - 18) / 2 = 791.
        const float body = (wide ? *sheetSize.wide : sheetSize.upright).x - 100;
        grid.SetConstraint(GridConstraint::FixedColumnCount, wide ? 2 : 1);
        grid.SetCellSize({wide ? (body - rowSpacing) / 2 : body, height});
    });
    return shelf;
}

void AddCountdown(NewMarket& shop, Node& sheet) {
    Node& face = kit::AddSlab(sheet, kit::pink, kit::At({0.5F, 0}, {780, 100}, {0, -8}), kit::corners::round).Face();
    kit::AddLabel(face, "<SHOP_SALE_ENDS>", 42, kit::white, kit::Inset(36, 346, 6, 6));
    shop.DTO_Text = kit::AddPill(face, "", kit::pink.lip, kit::Right({320, 76}, {12, 0}), 46).label;
    shop.DTO_Text->GetNode().SetName("Countdown");
    // The slab around the face, so ShowCountdown hides the whole sign and not just its front.
    shop.DTO_GO = face.Parent();
}

/// The sheet waits for the scene to fade out, and the veil for it to fade in again.
void TimeClips(const kit::Sheet& sheet, Node& counter) {
    constexpr float half = NewMarket::fadeSeconds;
    // These lengths must match the waits in FadeIn and FadeOut, which run on their own beside the
    // clips.
    AnimationClip& enter = sheet.animator.AddState("enter", half + kit::enterSeconds);
    AnimationClip& exit = sheet.animator.AddState("exit", half + half);
    enter.Alpha(sheet.group, {{0, 0}, {half, 1}});
    exit.Alpha(sheet.group, {{half, 1}, {half + half, 0}});
    for (Node* node : {&sheet.panel, &counter}) {
        // The pop starts at 0.5 s, when FadeIn makes the content visible.
        kit::Enter(enter, *node, kit::Entrance::Pop, half);
        // Started early by its own length, so that it is over at 0.5 s, when FadeOut hides the
        // content and brings the scene back.
        kit::Exit(exit, *node, kit::Entrance::Pop, half - kit::exitSeconds);
    }
    // A state without tracks, played when a rebuild skips the fades.
    sheet.animator.AddState("shown");
    sheet.animator.realTime = false;
}

}  // namespace

NewMarket& BuildMarketPopUp(Node& parent) {
    const kit::Sheet sheet = kit::AddSheet(parent, PopUp::MARKET_ADV_POPUP, "<MENU_SHOP>", sheetSize);
    auto& shop = sheet.root.Add<NewMarket>();
    shop.AndroidBackClosable = true;
    shop.myCG = sheet.content.Add<OpacityGroup>();
    shop.animator = sheet.animator;
    // Without a dictionary RewardsIMG stays empty, and each row then logs its missing picture.
    if (const auto pictures = ImageDictionary::instance()) shop.RewardsIMG = pictures->ImagesDictionary;
    sheet.close.OnClick.Add(&shop, &NewMarket::ClosePopUp);

    const kit::ScrollList list = kit::AddScrollList(sheet.body, "<SHOP_EMPTY>");
    shop.scroll = list.scroll;
    shop.Original_Coins = SingleRow("<SHOP_COINS>");
    // The shelves keep the order in which they are added here: coins, bundles, bees.
    // RegeneratePopUp lists the bundles first, but that doesn't move them.
    shop.RT_ToSpawn_Coins = AddShelf(list.content, "CoinOffers", rowHeight);
    shop.Original_Bundle = BuildBundleRow;
    shop.RT_ToSpawn_Bundle = AddShelf(list.content, "Bundles", rowHeight + extrasHeight);
    shop.Original_Bees = SingleRow("<SHOP_BEES>");
    shop.RT_ToSpawn_Bees = AddShelf(list.content, "BeeOffers", rowHeight);

    shop.PopUpFakeFade = sheet.root.Add<FakeFadePopUp>();
    shop.PopUpFakeFade->FakeBackground = kit::AddPanel(sheet.body, kit::cream.face, 0);
    AddCountdown(shop, sheet.panel);

    const kit::Place counter =
        kit::TopRight(kit::counterSize, {kit::margin, 58}).Wide(kit::TopLeft(kit::counterSize, {110, 32}));
    // The counter lies outside the panel, so it is passed along to pop in and out with it.
    TimeClips(sheet, AddCoinDisplay(sheet.content, counter).node);
    return shop;
}

}  // namespace corvel
