/*
 * Checks what is drawn, how often and at what cost. Frames counts drawn frames, batches and
 * painted sprites through the statistics of Display, while Rendering captures the screen and
 * compares single pixels with colours worked out from the layout. Both build their scene on the
 * overlay of the fixture, where a unit is a pixel and a box without a position lies from 50 to 150
 * on both axes.
 */
#include "engine/draw/Atlas.h"
#include "engine/draw/ClipMask.h"
#include "engine/draw/Display.h"
#include "engine/draw/Image.h"
#include "engine/draw/InverseMask.h"
#include "engine/draw/OpacityGroup.h"
#include "engine/draw/Packing.h"
#include "engine/draw/Polygon.h"
#include "engine/draw/ToneFilter.h"
#include "engine/resources/Resources.h"
#include "tests/engine/draw/DrawTest.h"

namespace corvel {
namespace {

constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel white = Pixel::White();
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

class Frames : public DrawTest {
protected:
    Frames() { Display::SetMeasuring(true); }

    // Taking the statistics after each draw starts a new count, so a result covers the frames
    // since the previous call.
    static Display::Statistics Draw() {
        Display::Draw();
        return Display::TakeStatistics();
    }

    SpritePtr CountedSprite(int side, Pixel color = red) {
        // The painter holds a pointer to the fixture for its counter, so it must not run after the
        // fixture is gone.
        return Sprite::Generated(glm::ivec2(side), [this, color](glm::ivec2 size) {
            ++painted;
            return Bitmap(size, color);
        });
    }

    int painted = 0;
};

class Rendering : public Frames {
protected:
    /// A pixel of the last shot, from the bottom left.
    Pixel At(int x, int y) const { return shot.At(x, shot.Size().y - 1 - y); }
    void Shoot() { shot = Display::Capture(); }

    Bitmap shot;
};

TEST_F(Frames, AreDrawnOnlyWhenSomethingVisibleChanged) {
    Shape& box = AddBox(overlay);
    auto& group = box.GetNode().Add<OpacityGroup>();
    Shape& hidden = AddBox(overlay.AddChild("Faded").Add<OpacityGroup>(0).GetNode());
    Shape& outside = AddBox(overlay);
    outside.GetNode().SetAnchoredPosition({900, 0});
    Draw();

    // Each of these changes something that can be seen and must cost exactly one frame. Switching
    // the box off has to stay last, because changes to it would show nothing afterwards.
    const std::function<void()> changes[] = {
        [&] { box.SetColor(Color::Black()); }, [&] { box.SetRadius(8); },
        [&] { box.GetNode().SetRotation(3); }, [&] { box.GetNode().SetSize({50, 60}); },
        [&] { group.alpha = 0.5F; },           [&] { Screen::SetSize({300, 200}); },
        [&] { Display::Invalidate(); },        [&] { box.GetNode().SetActive(false); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_EQ(Draw().framesDrawn, 1);

        // None of these can be seen: the colour is the same, the group of the hidden box has an
        // opacity of 0, and the last box is 900 pixels off the middle.
        box.SetColor(box.GetColor());
        hidden.GetNode().SetRotation(hidden.GetNode().Rotation() + 10);
        outside.SetAlpha(outside.Alpha() * 0.9F);
        EXPECT_EQ(Draw().framesDrawn, 0);
    }
}

TEST_F(Frames, ShapesAndSmallPicturesShareABatchAndPaintNothing) {
    for (int i = 0; i < 30; ++i) {
        // The radius runs from 0 to 29 and the softness through 0, 1 and 2, and none of these
        // differences may split the batch.
        AddBox(overlay).SetRadius(static_cast<float>(i)).SetSoftness(static_cast<float>(i % 3));
        overlay.AddChild("Picture").Add<Image>(CountedSprite(640));
    }
    EXPECT_EQ(Draw().batchesMax, 1);
    EXPECT_EQ(painted, 0);
}

TEST_F(Frames, ALargePictureIsKeptWhileShownAndFreedAfterwards) {
    const SpritePtr sprite = CountedSprite(600);
    auto& image = overlay.AddChild("Picture").SetSize({600, 600}).Add<Image>(sprite);
    Draw();
    // The pointer is weak so that the test itself does not keep the texture alive.
    const std::weak_ptr<Texture> texture = sprite->PatchFor({600, 600}).texture;

    image.SetAlpha(0.5F);
    Draw();
    EXPECT_FALSE(texture.expired());
    image.GetNode().SetActive(false);
    // The texture goes without another draw, and although the sprite is still held here.
    EXPECT_TRUE(texture.expired());
}

TEST_F(Rendering, AFullAtlasIsRestartedOrGrownWithinTheFrame) {
    AddBox(overlay).GetNode().Stretch();
    // The picture is centred at x = 290 and so starts at x = 100, which leaves the left half of
    // the screen to the white box.
    auto& changing = overlay.AddChild("Changing").SetSize({380, 380}).SetAnchoredPosition({190, 0}).Add<Image>();
    const uint32_t generation = Atlas::Generation();
    for (int i = 0; i < 60; ++i) {
        // The sprite before this one is no longer shown, so its room can be given up when the
        // atlas starts again.
        changing.SetSprite(CountedSprite(380, blue));
        EXPECT_EQ(Draw().batchesMax, 1);
    }
    EXPECT_GT(Atlas::Generation(), generation);

    // These are all shown in the same frame, so forgetting old pictures is not enough to make
    // room. They cover the blue picture with red.
    for (int i = 0; i < 30; ++i) changing.GetNode().AddChild("More").Stretch().Add<Image>(CountedSprite(380));
    EXPECT_EQ(Draw().batchesMax, 1);
    Shoot();
    EXPECT_EQ(At(50, 100), white);
    EXPECT_EQ(At(150, 100), red);
}

TEST_F(Rendering, PicturesDecodedAheadAreDrawnAsTheyWouldBeOtherwise) {
    // One is scaled ahead for the size that it is shown at, and one is not.
    const std::vector<std::pair<std::string, std::optional<Vec2>>> cases{{"art/hills/scene", std::nullopt},
                                                                         {"art/waves/scene", Vec2(200, 200)}};
    for (const auto& [name, pixels] : cases) Sprite::DecodeAhead(name, pixels);
    auto& picture = overlay.AddChild("Picture").Stretch().Add<Image>();
    picture.SetFit(Image::Fit::Stretch);
    for (const auto& [name, pixels] : cases) {
        SCOPED_TRACE(name);
        picture.SetSprite(Sprite::Load(name));
        Shoot();
        const Bitmap ahead = shot;
        // A shot that is black both times would pass the comparison below without proving
        // anything.
        EXPECT_NE(At(100, 100), black);

        // A sprite made from the bytes of the file serves as the reference for the one that was
        // decoded ahead.
        picture.SetSprite(Sprite::FromBytes(Resources::ReadFile("sprites/" + name + ".webp").value_or("")));
        Shoot();
        EXPECT_TRUE(std::ranges::equal(shot.Pixels(), ahead.Pixels()));
    }
}

TEST_F(Rendering, PicturesAreUprightAndGroupsAndMasksApply) {
    Bitmap flag({100, 100}, blue);
    // Bitmaps count their rows from the top, so the red quarter is the upper left one.
    flag.Paste(Bitmap({50, 50}, red), {0, 0});
    Node& window = overlay.AddChild("Window").SetSize({60, 60}).SetAnchoredPosition({0, 10});
    window.Add<ClipMask>();
    window.AddChild("Flag").Add<Image>(Sprite::FromBitmap(flag));
    Node& faded = overlay.AddChild("Faded").SetAnchoredPosition({0, -120}).Add<OpacityGroup>(0.5F).GetNode();
    AddBox(faded).GetNode().Add<OpacityGroup>(0.5F);

    Shoot();
    // The window is centred at (100, 110) and spans 80 to 140 upwards, so row 139 is its last and
    // row 140 is cut off. The flag reaches up to 160 and would show there without the mask.
    EXPECT_EQ(At(80, 139), red);
    EXPECT_EQ(At(80, 140), black);
    EXPECT_EQ(At(120, 130), blue);
    EXPECT_EQ(At(80, 80), blue);
    // Nested groups multiply: 255 * 0.5 * 0.5 is about 64.
    EXPECT_NEAR(At(100, 10).r, 64, 1);
}

TEST_F(Rendering, EdgesAreSmoothAndNeverDark) {
    Shape& background = AddBox(overlay);
    background.GetNode().Stretch();
    overlay.AddChild("Ring")
        .SetSize({80, 80})
        .SetAnchoredPosition({-50, 0})
        .Add<Shape>(Color::Hex(0xFF0000), Shape::round)
        .SetRing(10);
    const std::vector<Vec2> arrowhead{{0, 0}, {0.5F, 1}, {1, 0}, {0.5F, 0.4F}};
    overlay.AddChild("Arrow").SetSize({80, 80}).SetAnchoredPosition({50, 0}).Add<Polygon>(arrowhead,
                                                                                          Color::Hex(0xFF0000));

    Shoot();
    EXPECT_EQ(At(15, 100), red);
    EXPECT_EQ(At(50, 100), white);
    // The point is 35 from the middle of the ring on both axes, a distance of 49.5, which is
    // outside the radius of 40 though inside the square.
    EXPECT_EQ(At(15, 135), white);
    EXPECT_EQ(At(150, 110), red);
    // The notch of the arrowhead reaches up to 60 + 0.4 * 80 = 92, so row 70 is open. Filling the
    // outline as if it were convex would make it red.
    EXPECT_EQ(At(150, 70), white);
    // Red and white both have full red, so a lower value would mean that an edge was blended with
    // something dark.
    EXPECT_TRUE(std::ranges::all_of(shot.Pixels(), [](Pixel p) { return p.r >= 254; }));
    for (const int left : {0, 100}) {
        const Bitmap half = shot.Cropped({left, 0}, {100, 200});
        // Pixels with a middling green are the blended ones, and both halves need them, since the
        // ring and the arrow are different kinds of graphic.
        EXPECT_GT(std::ranges::count_if(half.Pixels(), [](Pixel p) { return p.g > 40 && p.g < 215; }), 50);
    }
}

TEST_F(Rendering, FillsRevealTheirShare) {
    struct Case {
        FillMode mode;
        float amount;
        /// The quadrants that show, clockwise from the top right.
        std::string shown;
    };
    Shape& box = AddBox(overlay);
    for (const auto& [mode, amount, expected] :
         {Case{FillMode::Clockwise, 0.25F, "x..."}, Case{FillMode::Clockwise, 0.75F, "xxx."},
          Case{FillMode::Anticlockwise, 0.25F, "...x"}}) {
        box.SetFillMode(mode);
        box.SetFillAmount(amount);
        Shoot();
        std::string shown;
        // The samples go clockwise from the top right, one in the middle of each quarter of the
        // box.
        for (const Pixel pixel : {At(125, 125), At(125, 75), At(75, 75), At(75, 125)})
            shown += pixel == white ? 'x' : '.';
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(Rendering, ASlicedImageKeepsItsBorderAndStretchesTheRest) {
    Bitmap framed({40, 40}, red);
    framed.Paste(Bitmap({20, 20}, blue), {10, 10});
    overlay.AddChild("Frame").Stretch().Add<Image>(Sprite::FromBitmap(framed)).SetBorder({10, 10});
    Shoot();

    for (const int place : {5, 195}) EXPECT_EQ(At(place, 100), red) << place;
    // The border stays 10 pixels wide. Stretched with the rest, it would be 10 * 200 / 40 = 50
    // wide and the point at 20 would be red.
    for (const int place : {20, 100, 180}) EXPECT_EQ(At(place, place), blue) << place;
}

TEST_F(Rendering, ShineAndToneKeepToThePicture) {
    Bitmap lowerHalf({100, 100});
    lowerHalf.Paste(Bitmap({100, 60}, red), {0, 40});
    auto& image = overlay.AddChild("Picture").Add<Image>(Sprite::FromBitmap(lowerHalf));
    image.SetShineLocation(0.5F);
    Shoot();
    EXPECT_GT(At(100, 100).g, 150);
    EXPECT_EQ(At(60, 100), red);
    // The red part ends at y = 110, so this point is over a clear part of the picture, where the
    // shine must add nothing.
    EXPECT_EQ(At(110, 125), black);

    image.SetShineLocation(1);
    overlay.Add<ToneFilter>();
    Shoot();
    // Red weighs about 0.3 in the grey, and 255 * 0.299 is 76. The exact match also needs the
    // shine to have left the middle.
    EXPECT_EQ(At(100, 100), (Pixel{76, 76, 76, 255}));
}

TEST_F(Rendering, AnInverseMaskFollowsItsHole) {
    auto& veil = overlay.AddChild("Veil").SetSize({180, 180}).Add<InverseMask>();
    veil.hole = overlay.AddChild("Hole").SetSize({40, 40}).SetAnchoredPosition({-40, 0});
    veil.SetSoftness(10);
    Shoot();
    EXPECT_EQ(At(60, 100), black);
    // The hole ends at x = 80 and its soft edge is 10 wide, so the veil is about half there at 85.
    // Its outer edge at 190 stays sharp, as the next two points show.
    EXPECT_NEAR(At(85, 100).r, 140, 30);
    EXPECT_EQ(At(188, 188), white);
    EXPECT_EQ(At(192, 188), black);

    // Only the node of the hole moves here, and the veil has to notice that by itself.
    veil.hole->SetAnchoredPosition({40, 0});
    Shoot();
    EXPECT_EQ(At(60, 100), white);
    EXPECT_EQ(At(140, 100), black);
}

TEST(Packing, GrowsTheSheetAndThenShrinksThePictures) {
    const std::vector pictures{Bitmap({64, 32}, red), Bitmap({64, 64}, blue), Bitmap({16, 16}, white)};
    // With the larger limit the sheet grows to 128 and the pictures keep their size. A limit of 64
    // leaves no room for the others beside the one of 64 by 64, so all of them must shrink.
    for (const auto& [maxSide, side, keepsSize] : {std::tuple(2048, 128, true), std::tuple(64, 64, false)}) {
        const PackedSheet sheet = PackBitmaps(pictures, 1, maxSide);
        ASSERT_EQ(sheet.bitmap.Size(), glm::ivec2(side));
        for (size_t i = 0; i < pictures.size(); ++i) {
            // The rectangles are fractions of the sheet and are multiplied by its side to get
            // pixels.
            const Bitmap cut = sheet.Cut({sheet.rects[i].min * Vec2(side), sheet.rects[i].max * Vec2(side)});
            EXPECT_EQ(cut.Size() == pictures[i].Size(), keepsSize);
            EXPECT_THAT(cut.Pixels(), testing::Each(pictures[i].At(0, 0)));
        }
    }
}

}  // namespace
}  // namespace corvel
