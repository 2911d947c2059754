/*
 * Puts the gallery's screens and single pieces of the kit into a scene and checks that they fit,
 * react and come to rest. Show builds one gallery screen, lets it run for 0.7 s and returns its
 * node, which ExpectEverythingFits then searches for texts, images and buttons that went wrong.
 * Other tests build just the piece they need and look at its positions, texts or alpha.
 */
#include <fmt/format.h>

#include "core/localization/Localization.h"
#include "engine/device/Settings.h"
#include "engine/draw/Display.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "tests/support/ScreenTest.h"
#include "tests/ui/kit/Gallery.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

class Kit : public ScreenTest {
protected:
    static Node& Show(void (*build)(Node&)) {
        Node& node = Scenes::AddNode("Gallery");
        Instantiate(build, node);
        RunSeconds(0.7);
        return node;
    }

    // These checks do not stop at the first failure, so one run names every misfit by its text or
    // node path.
    static void ExpectEverythingFits(const Node& gallery, const Rect& area) {
        for (const Text* text : gallery.GetAllInChildren<Text>()) {
            EXPECT_FALSE(text->Overflows() || text->LacksGlyph()) << text->GetText();
        }
        for (const Image* image : gallery.GetAllInChildren<Image>()) {
            EXPECT_TRUE(image->GetSprite()) << image->GetNode().Path();
        }
        for (const TButton* button : gallery.GetAllInChildren<TButton>()) {
            // A scroll view may rightly hold buttons that lie outside the window.
            if (button->GetNode().GetInParents<ScrollView>()) continue;
            const Rect rect = Canvas::ScreenRect(button->GetNode());
            // The part inside the area equals the whole only if nothing sticks out.
            EXPECT_EQ(rect.Intersection(area), rect) << button->GetNode().Path();
        }
    }
};

const std::pair<const char*, void (*)(Node&)> screens[] = {
    {"menu", gallery::BuildMenu},
    {"level", gallery::BuildLevel},
    {"shop", gallery::BuildShop},
    {"prize", gallery::BuildPrize},
};

TEST_F(Kit, TheGalleryFitsEveryWindow) {
    for (const auto& [name, build] : screens) {
        Node& gallery = Show(build);
        // The same nodes go through all sizes without being rebuilt, so this also tests that a
        // living screen changes its layout.
        for (const glm::ivec2 size :
             {glm::ivec2(540, 960), {1920, 1080}, {1080, 1920}, {450, 1050}, {1050, 450}, {768, 1024}}) {
            const std::string shot = fmt::format("kit-{}-{}x{}", name, size.x, size.y);
            SCOPED_TRACE(shot);
            Resize(size.x, size.y);
            ExpectEverythingFits(gallery, Screen::Bounds());
            Shot(shot);
        }
        // Without this the next screen would share the scene with this one.
        gallery.Destroy();
    }
}

TEST_F(Kit, AScreenStaysClearOfANotchThatComesLater) {
    // An older canvas that is switched off must not keep the newer one from learning about the
    // notch.
    Node& hidden = kit::AddCanvas(Scenes::AddNode("Older"), "Hidden").root;
    hidden.SetActive(false);
    const Node& gallery = Show(gallery::BuildMenu);
    // This takes 100 off the bottom and 200 off the top: in a window 1920 high, 1920 - 200 = 1720
    // is the upper edge allowed below.
    Settings::Set("device.safe_area", Json::Array{0, 100, 0, 200});
    RunFrames(2);
    ExpectEverythingFits(gallery, {{0, 100}, {1080, 1720}});
}

TEST_F(Kit, ASmallButtonIsEasyToHitAndStaysSunkWhileHeld) {
    const auto small = kit::AddIconButton(Root(), "Small", "icon/gear", kit::cream, kit::Center({60, 60}));
    int clicks = 0;
    small.button.OnClick.AddUnowned([&clicks] { ++clicks; });
    RunFrames();

    // The button itself reaches only 30 from its centre, yet a press 62 away on both axes counts,
    // while the tap 66 away further down does not. That leaves one click in total.
    hand.Press(CenterOf(small.node) + Vec2(62, -62));
    RunSeconds(1);
    EXPECT_LT(small.slab.Face().AnchoredPosition().y, -4);
    hand.Release();
    RunSeconds(0.3);
    EXPECT_EQ(small.slab.Face().AnchoredPosition().y, 0);
    hand.Tap(CenterOf(small.node) + Vec2(66, 0));
    RunFrames(2);
    EXPECT_EQ(clicks, 1);

    hand.Press(CenterOf(small.node));
    RunSeconds(0.3);
    // Switched off while held, the button must not come back still sunk.
    small.node.SetActive(false);
    hand.Release();
    RunFrames();
    small.node.SetActive(true);
    EXPECT_EQ(small.slab.Face().AnchoredPosition().y, 0);
}

TEST_F(Kit, ASheetCoversTheSceneAndFollowsItsFlag) {
    Show(gallery::BuildMenu);
    const kit::Sheet sheet = kit::AddSheet(Scenes::AddNode("PopUps"), "Sheet", "Title");
    kit::DriveBy(sheet.animator, "open");
    RunSeconds(0.5);
    EXPECT_EQ(sheet.group.alpha, 0);

    sheet.animator.SetBool("open", true);
    RunSeconds(0.5);
    EXPECT_EQ(sheet.group.alpha, 1);
    // The gear button of the menu lies beneath the sheet, so the tap cannot reach it and throws.
    EXPECT_ANY_THROW(Tap("Settings"));
    Tap("Close");

    sheet.animator.SetBool("open", false);
    RunSeconds(0.5);
    EXPECT_EQ(sheet.group.alpha, 0);
}

TEST_F(Kit, AKeyIsTranslatedInItsOwnTypeface) {
    Localization::Initialize(nullptr, LanguageId::Spanish, false);
    // Both texts contain angle brackets, but only one is a key: here the tags vanish and the word
    // stays, while the other is looked up in Spanish.
    kit::AddLabel(Root(), "<b>Plain</b>", 48, kit::ink);
    const Text& sentence = kit::AddSentence(Root(), "<CANCEL>");
    EXPECT_THAT(Texts(), testing::ElementsAre("Plain", "Cancelar"));
    EXPECT_EQ(sentence.Style().font, Font::Load("Nunito-Bold"));
}

TEST_F(Kit, AListSaysWhenItIsEmpty) {
    const kit::ScrollList list = kit::AddScrollList(Root(), "Nothing yet");
    EXPECT_THAT(Texts(), testing::Contains("Nothing yet"));
    Node& row = kit::AddListRow(list.content, "Row", "emoji/coin", "Coins").node;
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("Nothing yet")));
    // A row that is switched off counts as missing, and the text returns without a frame in
    // between.
    row.SetActive(false);
    EXPECT_THAT(Texts(), testing::Contains("Nothing yet"));
}

TEST_F(Kit, NothingIsDrawnOnceAScreenHasArrived) {
    Display::SetMeasuring(true);
    Show(gallery::BuildShop);
    Display::Draw();
    // Taking the statistics starts a new count, so the second reading covers only the quiet second
    // after the screen's arrival.
    EXPECT_GT(Display::TakeStatistics().framesDrawn, 0);
    RunSeconds(1);
    Display::Draw();
    EXPECT_EQ(Display::TakeStatistics().framesDrawn, 0);
}

}  // namespace
}  // namespace corvel
