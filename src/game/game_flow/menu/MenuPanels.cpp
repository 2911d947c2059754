/*
 * Builds the optional parts of the menu: the welcome panel, the level selector and the cookie
 * banner, along with the title cards. Each of these three is built in full, wired to its buttons,
 * handed to the object that will show it, and then switched off. The controller keeps the first
 * two through its public fields, and the `Cookies` component keeps the banner, so the builders
 * need to run before those are used.
 */
#include "game/game_flow/menu/MenuPanels.h"

#include "core/basic_tools/Cookies.h"
#include "engine/widgets/DropDown.h"
#include "game/game_flow/menu/MenuController.h"
#include "ui/input/BackKeyCloser.h"
#include "ui/kit/Kit.h"

namespace corvel {

Node& AddTitleCards(Node& parent, float side, const kit::Place& place) {
    Node& cards = kit::AddNode(parent, "Cards", place);
    const auto addCard = [&](std::string_view sprite, size_t tint, Vec2 offset, float lean, float delay) {
        // Offsets are fractions of the card's side, so the pair keeps its shape at any size. At a
        // side of 290 the bee's centre lies 0.44 * 290 = 127.6 to the left, and the sunflower's
        // 130.5 to the right.
        Node& card =
            kit::AddPictureCard(cards, sprite, kit::CardTint(tint), kit::Center(Vec2(side), offset * side)).node;
        kit::Arrive(card.SetRotation(lean), kit::Entrance::Pop, delay);
    };
    addCard("emoji/honeybee", 2, {-0.44F, 0.03F}, 8, 0);
    addCard("emoji/sunflower", 3, {0.45F, -0.03F}, -7, 0.08F);
    return cards;
}

void AddWelcomePanel(Node& scene, MenuController& menu) {
    const kit::Sheet sheet =
        kit::AddSheet(scene, "Welcome", "<WELCOME_TITLE>", {{920, 1130}, Vec2(1400, 800)}, kit::layer::scene + 1);
    Node& example = kit::AddNode(sheet.body, "Example", kit::Top({680, 490}, {0, 10}).Wide(kit::Left({640, 490})));
    AddTitleCards(example, 290, kit::Top({600, 340}));
    kit::AddPill(example, "<WELCOME_ANSWER>", kit::orange.face, kit::Bottom({380, 104}), 64);

    kit::AddSentence(sheet.body, "<WELCOME_TEXT>", kit::Inset(0, 0, 530, 190).Wide(kit::Inset(680, 0, 20, 210)));
    const kit::Place place = kit::Bottom({520, 150}, {0, 10}).Wide(kit::BottomRight({520, 150}, {50, 30}));
    TButton& start = kit::AddButton(sheet.body, "Start", "<WELCOME_START>", kit::green, place).button;

    // The panel is switched off only when the exit clip has ended; doing it on the tap would cut
    // the animation short.
    sheet.animator.FindClip("exit")->OnEnd(Bind(&menu, &MenuController::CloseShowNewProfile));
    // Closing only starts the exit clip, and the clip's end does the rest. The test keeps a second
    // tap from starting it over. The animator is captured by itself because `sheet` is a local
    // that is gone when the function returns.
    const Action dismiss = Bind(&sheet.animator, [&animator = sheet.animator] {
        if (!animator.IsInState("exit")) animator.Play("exit");
    });
    for (TButton* button : {&start, &sheet.close}) button->OnClick.Add(&sheet.animator, dismiss);
    // It looks like a popup without being one, so the back key closes it like one.
    CloseOnBack(sheet.root, dismiss);
    // `ShowNewProfile` switches this node on, so it has to be the root of the whole sheet.
    menu.NewProfilePanel = sheet.root;
    sheet.root.SetActive(false);
}

void AddLevelSelector(Node& parent, MenuController& menu, const kit::Place& place) {
    kit::Slab& slab = kit::AddSlab(parent, kit::cream, place, kit::corners::round);
    Node& node = slab.GetNode();
    node.SetName("LevelSelector");
    // The whole face takes taps, not just the caret drawn on it.
    slab.FaceShape().catchesHits = true;
    kit::AddPicture(slab.Face(), "icon/caret-down-bold", kit::Right({52, 52}, {40, 0}), kit::ink);

    auto& selector = node.Add<DropDown>();
    // The caret reaches 40 + 52 = 92 in from the right edge, so the caption stops at 104 to stay
    // clear of it.
    selector.caption = kit::AddLabel(slab.Face(), "", 52, kit::ink, kit::Inset(50, 104, 8, 8));
    const kit::Place below = kit::Top({kit::full, 520}, {0, 144});
    Node& panel = kit::AddSlab(node, kit::cream, below, kit::corners::card).GetNode();
    selector.list = ScrollView::AddVertical(kit::AddNode(panel, "Levels", kit::Fill(16)));
    // Dresses one row of the list and gives the chosen one a different colour. It captures
    // nothing, so the selector can keep it after this function has returned.
    selector.dressRow = [](Node& row, const std::string& option, bool chosen) {
        kit::AddPanel(row, chosen ? kit::sand : kit::cream.face, 36).catchesHits = true;
        kit::AddLabel(row, option, 52, kit::ink, kit::Fill(12));
    };
    selector.panel = panel;
    panel.SetActive(false);

    menu.LevelsDropDown = selector;
    menu.LevelsDropDownPanel = node;
    // Stays off until the controller's first frame, which reads the settings to decide whether it
    // is shown.
    node.SetActive(false);
}

void AddCookieBanner(Node& content) {
    // The component sits on a node of its own above the banner, so switching the banner off does
    // not switch off the component that controls it.
    auto& cookies = kit::AddNode(content, "Cookies").Add<Cookies>();
    const kit::Place place = kit::Bottom({1040, 156}, {0, 16}).Wide(kit::Bottom({1720, 140}, {0, 16}));
    Shape& panel = kit::AddPanel(cookies.GetNode(), kit::ink, 44, place);
    // Taps on the bar stop here and do not reach the menu behind it.
    panel.catchesHits = true;
    Node& banner = panel.GetNode();
    // The two buttons take up the right side: the accept button ends 28 + 176 = 204 in from the
    // edge and the policy button 228 + 100 = 328. The text stops at 356, which leaves a gap of 28.
    kit::AddSentence(banner, "<COOKIES_TEXT>", kit::Inset(32, 356, 8, 8), 35, kit::white);
    kit::AddIconButton(banner, "CookiePolicy", "icon/info", kit::blue, kit::Right({100, 100}, {228, 4}))
        .button.OnClick.Add(&cookies, &Cookies::OpenCookiesURL);
    kit::AddButton(banner, "AcceptCookies", "<OK>", kit::green, kit::Right({176, 100}, {28, 4}))
        .button.OnClick.Add(&cookies, &Cookies::CloseCookies);
    kit::Arrive(banner, kit::Entrance::FromBelow, 0.3F);
    cookies.CookiesGO = banner;
    banner.SetActive(false);
}

}  // namespace corvel
