/*
 * Builds in code the node trees that the popup manager instantiates by path. `BuildPool` makes the
 * root with the camera and the manager. `BuildBox` makes the frame shared by both kinds of message
 * box and wires its widgets and clicks to a `PopUpObject`, and `AddContent` and `AddAnswers` fill
 * in the parts. Texts are left empty here, because `PopUpObject::Show` sets them from the preset
 * each time.
 */
#include "ui/popups/PopUpViews.h"

#include "core/basic_tools/OpenLinkForGDPR.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/LinearLayout.h"
#include "ui/kit/Kit.h"
#include "ui/popups/PopUp.h"
#include "ui/popups/PopUpObject.h"
#include "ui/popups/PopUpSettings.h"

namespace corvel {
namespace {

constexpr float buttonHeight = 150;
// 200 in all: the 150 of a button and 50 for the gaps around it.
constexpr float buttonsRoom = buttonHeight + 50;
constexpr float linkRoom = 110;

Node& BuildPool(Node& parent) {
    Node& pool = parent.AddChild("PopUpPool");
    auto& camera = pool.Add<Camera>();
    // It draws over the game as a second camera, ordered by its depth. The manager takes it from
    // this same node and hands it to the canvases of the feature screens.
    camera.isMain = false;
    camera.depth = kit::layer::popUps;
    pool.Add<PopUp>();
    return pool;
}

void AddContent(PopUpObject& box, Node& body, float roomBelow) {
    Node& content = kit::AddNode(body, "Content", kit::Inset(20, 20, 0, roomBelow));
    content.Add<VerticalLayout>(16).SetChildSizes(ChildSize::Expanded, ChildSize::Asked);
    box._ContentPanel = content;
    box._ContentImage = kit::AddPicture(content, "");
    box._ContentImage->GetNode().Add<LayoutElement>().SetMinSize(Vec2(190)).SetPreferredSize(Vec2(190));
    box._ContentText = kit::AddSentence(content, "", kit::Fill(), 52, kit::ink);
    auto& rest = box._ContentText->GetNode().Add<LayoutElement>();
    // With no size of its own asked for, the text takes the height that is left, which is more
    // when the picture is hidden.
    rest.SetMinSize(Vec2(0)).SetPreferredSize(Vec2(0)).SetFlexible(Axis::Vertical, 1);
}

void AddAnswers(PopUpObject& box, Node& body) {
    // `answer` is the method of the box that a click calls.
    const auto add = [&](Node& row, const char* name, const kit::Tone& tone, float width, auto answer) -> Text& {
        const kit::TextButton button = kit::AddButton(row, name, "", tone, kit::Center({width, buttonHeight}));
        button.button.OnClick_zero.Add(&box, answer);
        return button.label;
    };
    const kit::Place foot = kit::Bottom({kit::full, buttonHeight}, {0, 16});
    box.OkPanel = kit::AddRow(body, 0, foot);
    box._OkText = add(*box.OkPanel, "Ok", kit::green, 520, &PopUpObject::ButtonOK);
    // Two buttons of 384 and the gap of 32 make a row 800 wide.
    box.YesNoPanel = kit::AddRow(body, 32, foot);
    box._NoText = add(*box.YesNoPanel, "No", kit::pink, 384, &PopUpObject::ButtonNo);
    box._YesText = add(*box.YesNoPanel, "Yes", kit::green, 384, &PopUpObject::ButtonYes);
}

PopUpObject& BuildBox(Node& parent, const kit::SheetSize& size, float roomBelow) {
    auto& box = parent.AddChild("MessageBox").Add<PopUpObject>();
    const kit::Sheet sheet = kit::AddSheet(box.GetNode(), "MessageBox", "", size, kit::layer::messages);
    // The sheet's own close button is not wired to the box, so it is hidden. The answers, the veil
    // and the back button close the box.
    sheet.close.GetNode().SetActive(false);
    box.MainPanel = sheet.root;
    box._TitlePanel = sheet.titleSlab.GetNode();
    box._TitleText = sheet.title;
    AddContent(box, sheet.body, roomBelow);
    AddAnswers(box, sheet.body);

    box.BackgroundPanel = sheet.veil.GetNode();
    // The veil acts as a button without press animation or sound, so it feels like background. A
    // preset with `ClickThrough` hides it, and taps outside then do not reach the box.
    auto& outside = box.BackgroundPanel->Add<TButton>();
    outside.Animate_OnDown = outside.Sound_OnDown = false;
    outside.OnClick_zero.Add(&box, &PopUpObject::ButtonOutside);

    // These names must match the parameter and clips of the sheet's animator: `PopUpObject` sets
    // the one and reads the lengths of the others.
    box.AnimatorControlBool = "active";
    box.OpeningStateName = "enter";
    box.ClosingStateName = "exit";
    box.Animator = kit::DriveBy(sheet.animator, box.AnimatorControlBool);
    // A hidden root means that the view is not in use, so a new box starts out free.
    sheet.root.SetActive(false);
    return box;
}

Node& BuildMessageBox(Node& parent) {
    return BuildBox(parent, {{920, 820}, Vec2(1100, 780)}, buttonsRoom).GetNode();
}

/// With room for a long text, and a link to the privacy policy.
Node& BuildConsentBox(Node& parent) {
    // The content ends 310 above the bottom: 200 for the buttons and 110 for the link. The link
    // starts at 200 and fills exactly that gap.
    const PopUpObject& box = BuildBox(parent, {{920, 1160}, Vec2(1500, 900)}, buttonsRoom + linkRoom);
    const kit::Place place = kit::Bottom({760, linkRoom}, {0, buttonsRoom});
    // Added beside the content panel, not inside it, so the link stays visible when a preset has
    // neither text nor picture, and the vertical layout does not move it.
    const kit::BareButton link = kit::AddBareButton(*box._ContentPanel->Parent(), "PrivacyPolicy", place);
    kit::AddLabel(link.body, "<GDPR_POLICY>", 44, kit::blue.lip);
    link.button.OnClick.Add(&link.node.Add<OpenLinkForGDPR>(), &OpenLinkForGDPR::OpenLink);
    return box.GetNode();
}

}  // namespace

// The first two paths are the constants that the manager and the default prefab entry use, so they
// stay in step. The last is a literal, which a settings entry has to repeat exactly.
void ProvidePopUpTemplates() {
    ProvideTemplate(PopUp::poolTemplate, BuildPool);
    ProvideTemplate(PopUpPrefab::defaultTemplate, BuildMessageBox);
    ProvideTemplate("PopUpPrefabs/ConsentBox", BuildConsentBox);
}

}  // namespace corvel
