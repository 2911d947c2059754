/*
 * Builds the daily gift popup as a tree of nodes and hands its pieces to the DailyGiftPanelUI on
 * the sheet's root. That component is added before the helpers run, because AddDays and Animate
 * write the scroll view, the row template and the animator into it. No row is made here: the
 * screen gets BuildDailyGiftSlate as its template and the list's content as the place for the
 * copies.
 */
#include "engine/layout/LinearLayout.h"
#include "rewards/daily_gift/DailyGiftPanelUI.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

ParticleEmitter& AddGlitter(Node& parent) {
    auto& glitter = kit::AddNode(parent, "Glitter")
                        .Add<ParticleEmitter>(ParticleStyle{.burst = 30,
                                                            .rate = 24,
                                                            .lifetime = 2.5F,
                                                            .area = {2000, 2000},
                                                            .direction = {70, 110},
                                                            .speed = {20, 70},
                                                            .shape = ParticleStyle::Shape::Sparkle,
                                                            .size = {28, 64},
                                                            .colors = {kit::gold.face, kit::white},
                                                            .alphaOverLife = {{0, 0}, {0.3F, 1}, {1, 0}}});
    glitter.playsOnEnable = true;
    return glitter;
}

void AddInvitation(Node& body) {
    Node& present =
        kit::AddNode(body, "Present", kit::TopLeft({140, 140}, {24, -8}).Wide(kit::Left({340, 340}, {70, 150})));
    kit::AddRays(present, kit::Area({-0.25F, -0.25F}, {1.25F, 1.25F}));
    kit::AddPicture(present, "emoji/wrapped-gift");
    kit::AddSentence(body, "<GIFT_TEXT>",
                     kit::TopRight({630, 150}, {0, -16}).Wide(kit::BottomLeft({480, 280}, {0, 20})), 46);
}

void AddDays(Node& body, DailyGiftPanelUI& screen) {
    // The popup works out its scrolling from windowHeight too, so the room's least height has to
    // stay tied to that constant.
    const Vec2 least{1000, DailyGiftPanelUI::windowHeight};
    Node& room = kit::AddRoom(body, least, least, kit::Inset(0, 0, 160, 0).Wide(kit::Inset(520, 0, -10, -10)));
    const kit::ScrollList list = kit::AddScrollList(room);
    // Each row holds its own margins.
    list.content.Get<VerticalLayout>()->SetSpacing(0).SetPadding({});
    screen.scrollRect = list.scroll;
    screen.CloneTo = list.content;
    screen.OriginalSlate = BuildDailyGiftSlate;
}

/// The sheet leaves after its rows.
void Animate(const kit::Sheet& sheet, DailyGiftPanelUI& screen) {
    // The clip feeds the screen an alpha from 0 to 1, so the glitter comes up together with the
    // sheet.
    sheet.animator.FindClip("enter")->Value(Bind(&screen, &DailyGiftPanelUI::SetParticleAlpha), 0, 1);
    constexpr float delay = kit::exitSeconds;
    // The state lasts twice exitSeconds: the sheet holds still for the first half, while the rows
    // go, and leaves during the second. Without the delay both would go at once.
    AnimationClip& exit = sheet.animator.AddState("exit", delay + kit::exitSeconds);
    kit::Exit(exit, sheet.root, kit::Entrance::Fade, delay);
    kit::Exit(exit, sheet.panel, kit::Entrance::Pop, delay);
    screen.sheetAnimator = sheet.animator;
}

}  // namespace

DailyGiftPanelUI& BuildDailyGiftPopUp(Node& parent) {
    const kit::Sheet sheet = kit::AddSheet(parent, "DailyGiftPopUp", "<DAILYGIFT>", {{940, 1660}, Vec2(1640, 900)});
    auto& screen = sheet.root.Add<DailyGiftPanelUI>();
    screen.AndroidBackClosable = true;
    screen.myCG = sheet.group;
    screen.myParticleSystemRenderer = AddGlitter(sheet.back);
    sheet.close.OnClick.Add(&screen, &DailyGiftPanelUI::ClosePopUp);
    AddInvitation(sheet.body);
    AddDays(sheet.body, screen);
    Animate(sheet, screen);
    return screen;
}

}  // namespace corvel
