/*
 * Checks which buttons the drive tool reports as targets, what it calls them, and which names it
 * accepts for a tap. The tests build small scenes of buttons that record their text when clicked,
 * then compare the reported list, the clicks and the reasons for refusal.
 */
#include "engine/draw/HitArea.h"
#include "engine/draw/OpacityGroup.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "tests/support/ScreenTest.h"
#include "tools/drive/Sight.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SightTest : public ScreenTest {
protected:
    Node& AddButton(Node& parent, std::string name, float x, const std::string& text) {
        Node& node = parent.AddChild(std::move(name)).SetAnchoredPosition({x, 0});
        node.Add<HitArea>();
        node.Add<Button>().OnClick.AddUnowned([this, text] { clicked.push_back(text); });
        // The caption carries markup, while the expected targets hold the bare text, so the tags
        // must be stripped on the way.
        node.AddChild("Caption").Add<Text>().SetText("<b>" + text + "</b>");
        return node;
    }

    static std::vector<std::string> Targets() {
        std::vector<std::string> targets;
        for (const drive::Seen& seen : drive::VisibleTargets()) targets.push_back(seen.name + " " + seen.text);
        return targets;
    }

    void ExpectRefused(const char* name, const char* reason) {
        EXPECT_THAT([&] { Tap(name); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }

    std::vector<std::string> clicked;
};

TEST_F(SightTest, EveryTargetGetsANameThatTapsIt) {
    AddButton(Root().AddChild("Shop"), "Close", -400, "a");
    AddButton(Root().AddChild("Map"), "Close", -200, "b");
    AddButton(Root(), "Key", 0, "c");
    AddButton(Root(), "Key", 200, "d");
    // A name used under different parents gets the parent in front. Siblings of one name cannot be
    // told apart that way, so the second gets a number.
    EXPECT_THAT(Targets(), ElementsAre("Shop/Close a", "Map/Close b", "Key c", "Key#2 d"));

    // A full path works as well as the short name, and naming a caption taps the button above it.
    for (const char* name : {"Root/Map/Close", "Key#2", "Key", "Shop/Close/Caption"}) Tap(name);
    EXPECT_THAT(clicked, ElementsAre("b", "d", "c", "a"));
    // An ambiguous name is refused with the candidates listed, and part of a name matches nothing.
    ExpectRefused("Close", "Shop/Close, Map/Close");
    ExpectRefused("lose", "nothing named");
}

TEST_F(SightTest, WhatIsCoveredFadedOrOffScreenIsNoTarget) {
    AddButton(Root(), "Covered", 0, "a");
    AddButton(Root(), "Faded", 200, "b").Add<OpacityGroup>(0);
    AddButton(Root(), "Away", 2000, "c");
    // Added last, the veil lies over the first button and takes its taps. It draws nothing, so the
    // text "a" can still be read although its button is no target.
    Root().AddChild("Veil").Add<HitArea>();
    EXPECT_THAT(Targets(), ElementsAre());
    EXPECT_THAT(Texts(), ElementsAre("a"));
    ExpectRefused("Covered", "Root/Veil");
}

}  // namespace
}  // namespace corvel
