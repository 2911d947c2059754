/*
 * Builds the settings popup's node tree and wires its buttons to the controller. The controller is
 * added to the sheet's root first; then each helper adds its nodes and stores them in the
 * controller's fields, with one slate per language entered in `lang_Dict`. The language strip
 * carries two components that work together: one gives the slates their weights, the other slides
 * the strip for its arrows and refreshes the weigher's reach every frame.
 */
#include <array>

#include "engine/base/Time.h"
#include "engine/layout/LinearLayout.h"
#include "ui/kit/Kit.h"
#include "ui/popups/SettingsPanelController.h"
#include "ui/widgets/LangSlate.h"
#include "ui/widgets/ScrollRectEnsureVisible.h"

namespace corvel {
namespace {

using Controller = SettingsPanelController;

constexpr float stripWidth = 860;
constexpr float slateHeight = 128;
constexpr float slateGap = 12;
/// From the middle of the strip to where a slate has faded out.
constexpr float stripReach = 560;

struct Language {
    LanguageId id;
    const char* nodeName;
    const char* ownName;
};

// The order here is the order of the slates in the strip, and a language absent here cannot be
// picked.
constexpr std::array<Language, 6> languages{{
    {LanguageId::English, "English", "English"},
    {LanguageId::Spanish, "Spanish", "Español"},
    {LanguageId::French, "French", "Français"},
    {LanguageId::German, "German", "Deutsch"},
    {LanguageId::Portuguese, "Portuguese", "Português"},
    {LanguageId::Russian, "Russian", "Русский"},
}};

/// Slides the strip for its arrows, and keeps its reach, which is in world units, in step with its size on the screen.
class StripSlider : public Component {
public:
    StripSlider(ScrollView& scroll, ScrollRectEnsureVisible& weigher) : scroll(scroll), weigher(weigher) {}

    void SlideLeft() { SlideBy(-step); }
    void SlideRight() { SlideBy(step); }

protected:
    // Repeated each frame because the scale can change: at a scale of 0.5 the reach is 280.
    void OnFrame() override { weigher->alphaMaskSize = stripReach * GetNode().WorldScale().x; }

private:
    // A share of the whole scroll range, not a number of slates: from 0.2 a step right goes to
    // 0.7, from 0.7 it is clamped to 1.
    static constexpr float step = 0.5F;
    static constexpr float seconds = 0.3F;

    void SlideBy(float distance) {
        const float from = scroll->NormalizedPosition().x;
        // A new tap replaces the slide under way and counts from where the strip is now, not from
        // the old target.
        StopAllTasks();
        Start(Slide(from, Clamp01(from + distance)));
    }

    Task Slide(float from, float to) {
        // A drag ends the slide where it is, so the two do not compete for the position.
        for (float time = 0; time < seconds && !scroll->IsDragging();) {
            co_await NextFrame();
            time += Time::RealDelta();
            // Clamping makes the last step land exactly on `to`, however late the frame. OutCubic
            // starts fast: halfway through the time, 0.875 of the distance is done.
            scroll->SetHorizontalNormalizedPosition(Lerp(from, to, Eased(Ease::OutCubic, Clamp01(time / seconds))));
        }
    }

    Ref<ScrollView> scroll;
    Ref<ScrollRectEnsureVisible> weigher;
};

Node& AddSlateLook(Node& parent, const char* text, const kit::Tone& tone, int size) {
    const kit::Slab& slab = kit::AddSlab(parent, tone);
    kit::AddLabel(slab.Face(), text, size, tone.text, kit::Fill(14));
    return slab.GetNode();
}

// Nests the button within an entry. The entry carries the slate, its layout element and its
// opacity, and is where `FoldSlate` looks for them, while the button's node is the slate's
// `MainRT`.
void AddSlate(Controller& screen, Node& strip, const Language& language) {
    const kit::Place place = kit::Center({LangSlate::otherWidth, slateHeight});
    Node& entry = kit::AddNode(strip, "Slate", place);
    const kit::BareButton button = kit::AddBareButton(entry, language.nodeName, place);
    auto& slate = entry.Add<LangSlate>();
    slate.MainRT = button.node;
    slate.myLE = entry.Add<LayoutElement>();
    slate.myCG = entry.Add<OpacityGroup>();
    slate.ActiveGO = AddSlateLook(button.body, language.ownName, kit::blue, 56);
    slate.InactiveGO = AddSlateLook(button.body, language.ownName, kit::cream, 42);
    slate.SetTo(false);
    // The lambda's references reach the components themselves, not the local names, so it works
    // after this function returns, as long as both live.
    button.button.OnClick.Add(&screen, [&screen, &slate] { screen.Button_ChangeLanguage(slate); });
    screen.lang_Dict.Set(language.id, slate);
}

void AddLanguages(Controller& screen, Node& parent) {
    kit::AddPanel(parent, kit::sand, 44, kit::Top({kit::full, 324}));
    const kit::ScrollList strip = kit::AddScrollStrip(parent, kit::Top({stripWidth, slateHeight + 48}, {0, 132}));
    strip.content.Get<HorizontalLayout>()
        ->SetSpacing(slateGap)
        .SetChildSizes(ChildSize::Asked, ChildSize::Kept)
        .SetPadding({});
    // The spacers let the outermost slates reach the middle.
    const kit::Place spacer = kit::Center({(stripWidth - LangSlate::chosenWidth) / 2 - slateGap, slateHeight});
    // With w for `chosenWidth`, spacer, gap and half a slate add up to (860 - w) / 2 - 12 + 12 + w
    // / 2 = 430, the middle of the strip.
    kit::AddNode(strip.content, "Spacer", spacer);
    for (const Language& language : languages) AddSlate(screen, strip.content, language);
    kit::AddNode(strip.content, "Spacer", spacer);

    auto& weigher = strip.node.Add<ScrollRectEnsureVisible>();
    weigher._LockX = false;
    weigher._LockY = true;
    weigher._MaskTransform = strip.node;
    weigher.Curve = {{0.1F, 0}, {0.5F, 1}};
    screen.lang_scrollRect = weigher;

    auto& slider = strip.node.Add<StripSlider>(strip.scroll, weigher);
    // The `-> Node&` is needed: a deduced return type would drop the reference.
    const auto addArrow = [&](const char* name, const char* icon, const kit::Place& place, auto slide) -> Node& {
        const kit::IconButton arrow = kit::AddIconButton(parent, name, icon, kit::violet, place);
        arrow.button.OnClick.Add(&slider, slide);
        kit::Arrive(arrow.slab.Face());
        return arrow.node;
    };
    screen.langLeftArrow =
        addArrow("Previous", "icon/caret-left-bold", kit::TopLeft({96, 96}, {24, 24}), &StripSlider::SlideLeft);
    screen.langRightArrow =
        addArrow("Next", "icon/caret-right-bold", kit::TopRight({96, 96}, {24, 24}), &StripSlider::SlideRight);
    kit::AddLabel(parent, "<SETTINGS_LANGUAGE>", 54, kit::ink, kit::Top({520, 96}, {0, 28}));
}

void AddSwitches(Controller& screen, Node& parent) {
    constexpr float rowHeight = 150;
    float top = 0;
    const auto add = [&](const char* name, const char* icon, const char* key, auto flip, Ref<Node>& on,
                         Ref<Node>& off) -> TButton& {
        const kit::ListRow row = kit::AddListRow(parent, std::string(name) + "Row", icon, key, std::nullopt, rowHeight);
        kit::Put(row.node, kit::Top({kit::full, rowHeight}, {0, top}));
        kit::Put(*row.title.GetNode().Parent(), kit::Inset(146, 216, 12, 12));
        row.title.SetFontSize(54);
        // Rows start at 0, 174 and 348, and the last ends at 498, the height given to the
        // `Switches` node. A further row needs that height raised.
        top += rowHeight + 24;
        const kit::SwitchButton button = kit::AddSwitchButton(row.end, name, kit::Right({176, 96}, {0, -4}));
        button.button.OnClick.Add(&screen, flip);
        on = button.on;
        off = button.off;
        return button.button;
    };
    screen.SoundObject = add("Sound", "icon/speaker-high", "<SETTINGS_SOUND>", &Controller::Button_Sound,
                             screen.Sound_Active, screen.Sound_Inactive);
    screen.MusicButton = add("Music", "icon/music-notes", "<SETTINGS_MUSIC>", &Controller::Button_Music,
                             screen.Music_Active, screen.Music_Inactive);
    screen.NotificationsButton =
        add("Notifications", "icon/bell", "<SETTINGS_NOTIFICATIONS>", &Controller::Button_Notifications,
            screen.Notifications_Active, screen.Notifications_Inactive);
}

// Two links of 420 and the row's 20 make 860, the width of the block. `UpdateUI` later shows or
// hides the privacy link.
void AddLinks(Controller& screen, Node& parent) {
    Node& row = kit::AddRow(parent, 20, kit::Bottom({kit::full, 128}, {0, 22}));
    const auto add = [&](const char* name, const char* icon, const char* key, const kit::Tone& tone,
                         auto open) -> Node& {
        const kit::PictureButton link = kit::AddPictureButton(row, name, icon, key, tone, kit::Center({420, 128}));
        link.button.OnClick.Add(&screen, open);
        return link.node;
    };
    screen.Share_GO = add("Share", "icon/share-network", "<SETTINGS_SHARE>", kit::green, &Controller::ShareButton);
    screen.Privacy_GO = add("Privacy", "icon/shield-check", "<SETTINGS_PRIVACY>", kit::orange, &Controller::UpdateGDPR);
}

}  // namespace

SettingsPanelController& BuildSettingsPopUp(Node& parent) {
    const kit::Sheet sheet = kit::AddSheet(parent, "SettingsPopUp", "<SETTINGS>", {{960, 1200}, Vec2(1700, 680)});
    auto& screen = sheet.root.Add<Controller>();
    screen.AndroidBackClosable = true;
    screen.AnimPanel = kit::AddAnimationPanel(sheet);
    screen.closeBtn = sheet.close;
    // Stays off until `OnEntered` turns it on at the end of the entrance.
    sheet.close.SetInteractable(false);
    sheet.close.OnClick.Add(&screen, &Controller::ClosePopUp);

    AddSwitches(screen,
                kit::AddNode(sheet.body, "Switches", kit::Top({kit::full, 498}).Wide(kit::TopLeft({716, 498}))));
    // In height, the language panel's 324 and the links' 128 with 22 beneath leave 34 of the 508
    // between them. The second placement sets this block beside the switches instead of under
    // them.
    const kit::Place rest = kit::Bottom({stripWidth, 508}).Wide(kit::TopRight({stripWidth, 508}));
    Node& others = kit::AddNode(sheet.body, "Others", rest);
    AddLanguages(screen, others);
    AddLinks(screen, others);
    return screen;
}

}  // namespace corvel
