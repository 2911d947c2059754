/*
 * Builds a pair of small pictures and, on a canvas of its own, an enlarged card for each. A press
 * on a small picture goes to ImagePreviewPanel, which is also told when the veil behind the cards
 * is pressed. Each card has an animator driven by one flag, and the ends of its clips report back
 * to the card's TwoImagesSingleImage. AddPictures ties the two halves together, so both must be
 * built before the buttons are wired.
 */
#include "play/corvel/BoardViews.h"
#include "play/corvel/ImagePreviewPanel.h"
#include "play/corvel/ImagesTwoImagesPanel.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

struct SmallPicture {
    TButton& button;
    Image& picture;
};

/// `index` is 0 for the left one and 1 for the right.
SmallPicture AddSmallPicture(Node& parent, size_t index) {
    // Index 0 is anchored left and any other index right. The side is 484, or 420 in the place
    // handed to `Wide`, and index 0 is named "Picture1".
    const auto placeFor = [index](float side) { return index == 0 ? kit::Left(Vec2(side)) : kit::Right(Vec2(side)); };
    const kit::BareButton bare =
        kit::AddBareButton(parent, "Picture" + std::to_string(index + 1), placeFor(484).Wide(placeFor(420)));
    return {bare.button, kit::AddPictureCard(bare.body, "", kit::CardTint(index), kit::Fill()).picture};
}

// Both cards fade the same veil, so each one's clips carry the fade. The view is added before the
// clips are set up because their end callbacks are bound to its address.
TwoImagesSingleImage& AddLargePicture(Node& parent, size_t index, Shape& veil) {
    const kit::Place place = kit::Center({980, 980}).Wide(kit::Center({860, 860}, {0, 50}));
    const kit::PictureCard card = kit::AddPictureCard(parent, "", kit::CardTint(index), place);
    card.node.SetActive(false);
    auto& view = card.node.Add<TwoImagesSingleImage>();
    auto& animator = kit::DriveBy(kit::Arrive(card.node), TwoImagesSingleImage::openFlag);
    // The veil goes from clear to `kit::veil.a` on "enter" and back on "exit", so the two ranges
    // have to mirror each other or the veil would jump between clips.
    animator.FindClip("enter")
        ->Alpha(veil, 0, kit::veil.a)
        .OnEnd(Bind(&view, &TwoImagesSingleImage::_animator_OpenAnimationFinished));
    animator.FindClip("exit")
        ->Alpha(veil, kit::veil.a, 0)
        .OnEnd(Bind(&view, &TwoImagesSingleImage::_animator_CloseAnimationFinished));
    view.myImage = card.picture;
    view.myAnimator = animator;
    return view;
}

ImagePreviewPanel& BuildEnlargement(Node& scene) {
    const kit::ScreenCanvas screen = kit::AddCanvas(scene, "Enlargement", kit::layer::tutorial + 1);
    auto& panel = screen.root.Add<ImagePreviewPanel>();
    Shape& veil = kit::AddVeil(screen.back);
    // The veil starts clear and its node inactive, so it neither dims the screen nor takes a press
    // until something activates it.
    veil.SetAlpha(0);
    panel.BackPanel = veil.GetNode();
    panel.BackPanel->SetName("ClosePicture");
    panel.BackPanel->SetActive(false);
    auto& close = panel.BackPanel->Add<TButton>();
    close.Animate_OnDown = false;
    close.OnClick.Add(&panel, &ImagePreviewPanel::CloseImages);
    panel.previewImage1 = AddLargePicture(screen.content, 0, veil);
    panel.previewImage2 = AddLargePicture(screen.content, 1, veil);
    return panel;
}

}  // namespace

Node& AddPictures(Node& parent, Node& scene, const kit::Place& place) {
    Node& node = kit::AddNode(parent, "Pictures", place);
    const SmallPicture left = AddSmallPicture(node, 0);
    const SmallPicture right = AddSmallPicture(node, 1);
    auto& pair = node.Add<ImagesTwoImagesPanel>();
    // The enlargement hangs from the scene, not from `parent`, so `place` has no say in its size
    // or position.
    ImagePreviewPanel& enlargement = BuildEnlargement(scene);
    // Both panels refer to the same two small images; the large ones are reached through
    // `previewImage1` and `previewImage2`.
    pair.Image1 = enlargement.Image1 = left.picture;
    pair.Image2 = enlargement.Image2 = right.picture;
    left.button.OnClick.Add(&enlargement, &ImagePreviewPanel::OpenImage1);
    right.button.OnClick.Add(&enlargement, &ImagePreviewPanel::OpenImage2);
    return node;
}

}  // namespace corvel
