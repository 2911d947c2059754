/*
 * Builds the two announcement screens from the shared kit, each with a tall and a wide layout;
 * `Wide` holds the place for the second. Both builders make a sheet, fill its body, and leave the
 * screen component, animation and buttons to `AddAnnouncement`. The game mode screen also gets a
 * sample wheel, which draws itself anew whenever it is shown.
 */
#include <cmath>
#include <numbers>

#include "core/localization/Localization.h"
#include "engine/effects/Polyline.h"
#include "platform/Unicode.h"
#include "ui/kit/Kit.h"
#include "ui/popups/AnnouncementPopUp.h"

namespace corvel {
namespace {

/// A small letter wheel, as it looks while a word of the selected language is swiped.
class SampleWheel : public Component {
protected:
    // Rebuilt at each showing, so the word follows a change of language. The old children go
    // first, or the letters would pile up.
    void OnEnable() override {
        // A disc reaches 155 + 54 = 209 from the centre, which stays inside the round panel of
        // radius 230.
        constexpr float radius = 155;
        GetNode().DestroyChildren();
        auto& line = kit::AddNode(GetNode(), "Line").Add<Polyline>(22, Lerp(kit::orange.face, kit::sand, 0.2F));
        std::vector<Vec2> spots;
        // Split into code points, because one letter may take several bytes in UTF-8.
        const std::u32string word = ToCodePoints(Localization::TranslateNoError("<NEW_MODE_SAMPLE>"));
        for (size_t i = 0; i < word.size(); ++i) {
            // Spreads the letters evenly over the circle. Four letters land at (0, 155), (155, 0),
            // (0, -155) and (-155, 0). An empty word skips the loop, and with it the division by
            // zero.
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(word.size());
            const Vec2 spot = spots.emplace_back(Vec2(std::sin(angle), std::cos(angle)) * radius);
            Shape& disc = kit::AddPanel(GetNode(), kit::orange.face, Shape::round, kit::Center(Vec2(108), spot));
            kit::AddLabel(disc.GetNode(), ToUtf8(word[i]), 72, kit::white);
        }
        line.SetPoints(spots);
        kit::AddPicture(GetNode(), "emoji/backhand-index-pointing-up", kit::Center({150, 150}, {-62, -8}))
            .GetNode()
            .SetRotation(50);
    }
};

template <class Kind>
Kind& AddAnnouncement(const kit::Sheet& sheet, const std::string& caption, const kit::Place& buttonPlace) {
    auto& screen = sheet.root.Add<Kind>();
    screen.AndroidBackClosable = true;
    screen.animationPanel = kit::AddAnimationPanel(sheet);
    // `OnCreate` adds the listener to this button, so it has to run after the builder has set it.
    // The sheet's own close button is connected below.
    screen.closeButton = kit::AddButton(sheet.body, "Continue", caption, kit::green, buttonPlace).button;
    sheet.close.OnClickDown_zero.Add(&screen, &Kind::ClosePopUp);
    return screen;
}

void AddNews(Node& list, const char* sprite, const std::string& key) {
    Node& row = kit::AddNode(list, "News", kit::Center({820, 200}).Wide(kit::Center({460, 440})));
    row.Add<Shape>(kit::sand, 44);
    kit::AddPicture(row, sprite, kit::Left({140, 140}, {32, 0}).Wide(kit::Top({170, 170}, {0, 30})));
    // In the tall layout the picture ends at 32 + 140 = 172 and the text starts at 204; in the
    // wide one the text sits below the picture.
    Text& text =
        kit::AddSentence(row, key, kit::Inset(204, 28, 16, 16).Wide(kit::Inset(24, 24, 210, 20)), 46, kit::ink);
    kit::Arrange(text.GetNode(),
                 [&text](bool wide) { text.SetAlignment(wide ? Alignment::MiddleCenter : Alignment::MiddleLeft); });
}

}  // namespace

WhatsNewPopUp& BuildWhatsNewPopUp(Node& parent) {
    const kit::Sheet sheet = kit::AddSheet(parent, "WhatsNewPopUp", "<WHATS_NEW>", {{920, 1050}, Vec2(1540, 830)});
    // The bottom 216 keep clear of the button, which ends at 16 + 150 = 166.
    Node& list = kit::AddColumnOrRow(sheet.body, 28, kit::Inset(0, 0, 0, 216));
    AddNews(list, "emoji/honeybee", "<WHATS_NEW_WORDS>");
    AddNews(list, "emoji/world-map", "<WHATS_NEW_MAP>");
    AddNews(list, "emoji/wrapped-gift", "<WHATS_NEW_GIFTS>");
    return AddAnnouncement<WhatsNewPopUp>(sheet, "<CONTINUE>", kit::Bottom({520, 150}, {0, 16}));
}

NewGameModePopUp& BuildNewGameModePopUp(Node& parent) {
    const kit::Sheet sheet = kit::AddSheet(parent, "NewGameModePopUp", "<NEW_MODE>", {{920, 1140}, Vec2(1400, 680)});
    const kit::Place wheel = kit::Top({460, 460}, {0, 0}).Wide(kit::Left({460, 460}, {40, 10}));
    kit::AddPanel(sheet.body, kit::sand, Shape::round, wheel).GetNode().Add<SampleWheel>();
    const kit::Place words = kit::Inset(20, 20, 480, 196).Wide(kit::Inset(550, 20, 0, 196));
    kit::AddSentence(sheet.body, "<NEW_MODE_TEXT>", words, 52, kit::ink);
    // In the wide layout the words lie between insets of 550 and 20, so their middle is (550 - 20)
    // / 2 = 265 right of the centre, and the button goes under it.
    const kit::Place button = kit::Bottom({520, 150}, {0, 16}).Wide(kit::Bottom({520, 150}, {265, 16}));
    return AddAnnouncement<NewGameModePopUp>(sheet, "<PLAY>", button);
}

}  // namespace corvel
