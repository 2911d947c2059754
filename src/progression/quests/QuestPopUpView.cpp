/*
 * Builds the quest popup and its rows out of kit widgets, and hands the finished nodes to the
 * components that drive them. BuildQuestPopUp() makes the sheet, the scroll list, the notice for
 * an empty list and two separators, and gives the screen BuildQuestSlate() as its means of making
 * rows. Each row carries four layouts in the same body, of which QuestSlate shows one according to
 * the quest's state. The text and numbers are filled in later, so labels start out empty.
 */
#include "game/currency/CurrencyUIView.h"
#include "progression/quests/QuestUIManager.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

constexpr float rowCorners = 40;
/// Where a row's words begin, after its picture.
constexpr float wordsLeft = 132;
// Titles keep 190 + 24 = 214 clear on the right. The reward is 170 wide and 16 from the edge, so
// it takes up 186 and leaves a gap of 28.
constexpr float rewardWidth = 190;

Node& AddLayout(Node& row, const char* name, Color color) {
    Node& layout = kit::AddPanel(row, color, rowCorners).GetNode();
    layout.SetName(name);
    return layout;
}

Node& AddActiveLayout(Node& row, const char* name) {
    Node& layout = AddLayout(row, name, kit::sand);
    // The picture's centre lies 32 + 76 / 2 = 70 from the left edge. The other layouts come to the
    // same 70, with 26 + 88 / 2 and 42 + 56 / 2, so the pictures line up down the list. A new size
    // needs a new offset.
    kit::AddPicture(layout, "icon/scroll", kit::Left({76, 76}, {32, 0}), kit::violet.face);
    return layout;
}

Text& AddTitle(Node& layout, const kit::Place& place, Color color = kit::ink) {
    Text& title = kit::AddLabel(layout, "", 44, color, place);
    title.SetAlignment(Alignment::MiddleLeft);
    return title;
}

Text& AddReward(Node& layout) {
    Node& reward = kit::AddNode(layout, "Reward", kit::Right({rewardWidth - 20, 64}, {16, 0}));
    kit::AddPicture(reward, "emoji/coin", kit::Left({64, 64}));
    // The inset of 70 clears the coin, which is 64 wide, and leaves 170 - 70 = 100 for the amount.
    // It does not wrap, so a long number stays on one line.
    Text& amount = kit::AddLabel(reward, "", 48, kit::ink, kit::Inset(70, 0, 0, 0));
    amount.SetAlignment(Alignment::MiddleLeft);
    amount.SetWraps(false);
    return amount;
}

// QuestSlate writes to the labels of all layouts whatever the state, and does so without a null
// test, so each reference has to be set while the row is built.
void AddActiveLayouts(QuestSlate& slate, Node& row) {
    Node& counted = AddActiveLayout(row, "Counted");
    const float right = rewardWidth + 24;
    // In a row 140 high the bar gets 140 - 76 - 18 = 46 and the title 140 - 10 - 68 = 62, which
    // leaves 4 between them.
    const kit::ProgressBar bar = kit::AddProgressBar(counted, kit::Inset(wordsLeft, right, 76, 18));
    slate.Active_Progress_GO = counted;
    slate.Active_Progress_TitleText = AddTitle(counted, kit::Inset(wordsLeft, right, 10, 68));
    slate.Active_Progress_MoneyRewardText = AddReward(counted);
    slate.Active_Progress_ProgressText = bar.label;
    slate.progressFill = bar.fill;

    Node& plain = AddActiveLayout(row, "Plain");
    slate.Active_NoProgress_GO = plain;
    slate.Active_NoProgress_TitleText = AddTitle(plain, kit::Inset(wordsLeft, right, 10, 10));
    slate.Active_NoProgress_MoneyRewardText = AddReward(plain);
}

void AddCollectLayout(QuestSlate& slate, Node& row) {
    Node& layout = AddLayout(row, "Ready", kit::gold.face.WithAlpha(0.45F));
    kit::AddPicture(layout, "emoji/money-bag", kit::Left({88, 88}, {26, 0}));
    const kit::Slab& slab = kit::AddSlab(layout, kit::green, kit::Right({300, 96}, {20, 5}));
    slate.Collect_GO = layout;
    // The button takes up 300 + 20 = 320 on the right, so an inset of 336 keeps the title 16 away
    // from it.
    slate.Collect_TitleText = AddTitle(layout, kit::Inset(wordsLeft, 336, 10, 10));
    slate.Collect_MoneyRewardText = kit::AddLabel(slab.Face(), "", 44, kit::white, kit::Inset(18, 18, 6, 6));
    slate.Collect_MoneyRewardText->SetWraps(false);
}

void AddCompletedLayout(QuestSlate& slate, Node& row) {
    Node& layout = AddLayout(row, "Completed", kit::sand.WithAlpha(0.5F));
    kit::AddPicture(layout, "icon/check-bold", kit::Left({56, 56}, {42, 0}), kit::green.face);
    slate.Completed_GO = layout;
    slate.Completed_TitleText = AddTitle(layout, kit::Inset(wordsLeft, 24, 8, 8), kit::softInk);
}

void AddNoQuests(Node& rows, Node& body) {
    Node& notice = kit::AddEmptyNotice(rows, body, "<NO_QUESTS>", kit::Center({720, 160}, {0, -240}));
    // The disc's nearer edge is 330 - 220 = 110 from the notice's centre and the notice reaches
    // 80, so 30 remain between them.
    Node& disc = kit::AddPanel(notice, kit::CardTint(4), Shape::round, kit::Center({440, 440}, {0, 330})).GetNode();
    kit::AddPicture(disc, "emoji/scroll", kit::Center({280, 280}));
    // The offset is about 216 long and the disc's radius is 220, so the sparkles straddle its rim.
    kit::AddPicture(disc, "emoji/sparkles", kit::Center({130, 130}, {165, 140}));
}

Node& AddSeparator(Node& list) {
    Node& separator = kit::AddNode(list, "Separator", kit::Top({kit::full, 6}));
    kit::AddPanel(separator, kit::cream.lip, Shape::round, kit::Inset(60, 60, 0, 0));
    // Stays hidden until something activates it, so a list without sections shows no stray line.
    separator.SetActive(false);
    return separator;
}

}  // namespace

QuestSlate& BuildQuestSlate(Node& parent) {
    // The height equals fullHeight in QuestSlate.cpp. QuestSlate::Initialize() sets it again, so a
    // change here alone does not last.
    const kit::BareButton row = kit::AddBareButton(parent, "Quest", kit::Top({kit::full, 140}), kit::Reach::Own);
    auto& slate = row.node.Add<QuestSlate>();
    slate.myButton = row.button;
    // The button reports to the row, which passes the click on together with its quest.
    row.button.OnClick.Add(&slate, &QuestSlate::Click);
    AddActiveLayouts(slate, row.body);
    AddCollectLayout(slate, row.body);
    AddCompletedLayout(slate, row.body);
    return slate;
}

QuestUIManager& BuildQuestPopUp(Node& parent) {
    const kit::Sheet sheet = kit::AddSheet(parent, "QuestPopUp", "<MENU_QUESTS>", {{940, 1000}, Vec2(1100, 860)});
    auto& screen = sheet.root.Add<QuestUIManager>();
    screen.AndroidBackClosable = true;
    screen.AnimPanel = kit::AddAnimationPanel(sheet);
    sheet.close.OnClick.Add(&screen, &QuestUIManager::ClosePopUp);
    AddCoinDisplay(sheet.content);

    const kit::ScrollList list = kit::AddScrollList(sheet.body);
    AddNoQuests(list.content, sheet.body);
    screen.ScrollView = list.scroll;
    screen.ContentToSpawnIn = list.content;
    screen.OriginalSlate = BuildQuestSlate;
    screen.Separador1 = AddSeparator(list.content);
    screen.Separador2 = AddSeparator(list.content);
    screen.QuestCompletedColor = kit::softInk;
    screen.QuestActiveColor = kit::ink;
    screen.QuestToCollectColor = kit::green.face;
    return screen;
}

}  // namespace corvel
