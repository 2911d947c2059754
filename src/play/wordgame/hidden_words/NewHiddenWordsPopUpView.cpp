/*
 * Builds the hidden-words popup and connects it to its controller. The controller sets the height
 * of the words panel, and a small component on the sheet reads that height each frame and fits the
 * sheet around it, up to a limit that depends on the screen's layout. The ends of the enter and
 * exit clips are bound to the controller's animator methods, without which it could neither be
 * closed nor hide itself.
 */
#include "core/remote_config/RemoteConfigManager.h"
#include "core/remote_config/models/GamePlay_RCSettings.h"
#include "core/util/Extensions.h"
#include "engine/layout/GridLayout.h"
#include "play/wordgame/hidden_words/NewHiddenWordsPopUp.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

/// What the line about the reward takes of the top of the panel.
constexpr float headHeight = 180;
/// What the picture takes of the sheet, above the list.
constexpr float pictureHeight = 220;
constexpr float gap = 11;
// Upright size first, then the wide one; here only the height differs.
const kit::SheetSize largest{{920, 1400}, Vec2(920, 880)};

/// Has the sheet hug its list for as long as that fits the screen. A longer list scrolls.
class SheetHeight : public Component {
public:
    explicit SheetHeight(Node& list) : list(list) {}

    // The greatest height of the sheet. The layout callback sets it; while it is 0 the sheet gets
    // no height.
    float most = 0;

protected:
    void OnFrame() override {
        // What the sheet needs beyond the list: 206 + 220 = 426. A list of 350 gives a sheet of
        // 776, while one of 1000 would need 1426 and is held at 1400 when upright.
        constexpr float frame = 206 + pictureHeight;
        Extensions::SetHeight(GetNode(), std::min(list->Size().y + frame, most));
    }

private:
    Ref<Node> list;
};

/// Names the reward that holds when it is shown.
class RewardAmount : public Component {
protected:
    void OnEnable() override {
        const auto rules = RemoteConfigManager::GamePlaySettings();
        // Read at each enabling, so a changed setting shows the next time; without settings the
        // label keeps its text.
        if (rules) GetNode().Get<Text>()->SetText("+" + std::to_string(rules->HIDDEN_REWARD_COINS_PER_WORD));
    }
};

void AddBook(Node& body) {
    Node& card = kit::AddPanel(body, kit::CardTint(2), 44, kit::Top({kit::full, pictureHeight - 10})).GetNode();
    kit::AddPicture(card, "emoji/open-book", kit::Center({210, 210}, {0, 14}));
    for (const float side : {-1.0F, 1.0F}) {
        kit::AddPicture(card, "emoji/coin", kit::Center({96, 96}, {side * 190, -14})).GetNode().SetRotation(side * -14);
        kit::AddPicture(card, "emoji/star", kit::Center({60, 60}, {side * 300, 30})).GetNode().SetRotation(side * 18);
    }
}

void AddRewardLine(Node& panel) {
    Node& head = kit::AddNode(panel, "Reward", kit::Top({kit::full, headHeight - 30}));
    const kit::Pill amount = kit::AddPill(head, "", kit::ink, kit::Left({200, 92}, {10, 0}), 52);
    kit::Put(amount.label.GetNode(), kit::Inset(84, 20, 8, 8)).Add<RewardAmount>();
    kit::AddPicture(amount.node, "emoji/coin", kit::Left({68, 68}, {14, 0}));
    kit::AddSentence(head, "<HIDDEN_WORDS_REWARD>", kit::Inset(240, 0, 0, 0), 42, kit::ink)
        .SetAlignment(Alignment::MiddleLeft);
}

HiddenWordSlate& BuildSlate(Node& parent) {
    const kit::Pill pill = kit::AddPill(parent, "", kit::sand, kit::Center({260, 74}), 44);
    pill.label.SetColor(kit::ink);
    pill.label.SetWraps(false);
    auto& slate = pill.node.Add<HiddenWordSlate>();
    slate.myText = pill.label;
    return slate;
}

}  // namespace

NewHiddenWordsPopUp& BuildHiddenWordsPopUp(Node& parent) {
    const kit::Sheet sheet = kit::AddSheet(parent, "HiddenWordsPopUp", "<HIDDEN_WORDS>", largest);
    auto& screen = sheet.root.Add<NewHiddenWordsPopUp>();
    screen.AndroidBackClosable = true;
    // A click before the enter clip has ended does nothing, as the controller is not clickable
    // yet.
    sheet.close.OnClick.Add(&screen, &NewHiddenWordsPopUp::ClosePopUp);
    screen.MainAnimator = kit::DriveBy(sheet.animator, "active");
    sheet.animator.FindClip("enter")->OnEnd(Bind(&screen, &NewHiddenWordsPopUp::ANIMATOR_SetClickable));
    sheet.animator.FindClip("exit")->OnEnd(Bind(&screen, &NewHiddenWordsPopUp::ANIMATOR_CLOSEPOPUP));

    AddBook(sheet.body);
    Node& list = kit::AddScrollList(sheet.body, "", kit::Inset(0, 0, pictureHeight, 0)).content;
    // This panel is both the controller's MainPanel and the list that SheetHeight measures.
    Node& panel = kit::AddNode(list, "Words", kit::Center({820, screen.initialHeight}));
    screen.MainPanel = panel;
    auto& height = sheet.panel.Add<SheetHeight>(panel);
    // The callback holds the component by reference, so the component has to live as long as the
    // callback can run.
    kit::Arrange(panel, [&height](bool wide) { height.most = wide ? largest.wide->y : largest.upright.y; });
    AddRewardLine(panel);

    const kit::Place below = kit::Inset(0, 0, headHeight, 0);
    Node& grid = kit::AddNode(panel, "Grid", below);
    // Cell and gap add up to heightPerRow, 74 + 11 = 85, so the grid grows in step with HeightFor.
    // Three columns of 266 with two gaps fill the panel's 820.
    grid.Add<GridLayout>(Vec2(266, screen.heightPerRow - gap), Vec2(gap))
        .SetConstraint(GridConstraint::FixedColumnCount, screen.columns);
    kit::AddEmptyNotice(grid, panel, "<HIDDEN_WORDS_NONE>", below);
    screen._hiddenWordsParent = grid;
    screen._originalHiddenWord = BuildSlate;
    return screen;
}

}  // namespace corvel
