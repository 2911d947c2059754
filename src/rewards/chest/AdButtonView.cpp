/*
 * Builds the nodes that AdButton drives and fills in its references: the visible face with its
 * price tag, and the loader for the wait. A click on the face goes to DoReward, and a video that
 * does not come to ExplainMissingVideo.
 */
#include "rewards/chest/AdButton.h"
#include "rewards/chest/VideoPieces.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

/// A veil over the whole window, wherever in the level's canvas the button sits.
void AddLoader(AdButton& button) {
    // Without a canvas above it, the button's own node carries the veil.
    const Canvas* canvas = Canvas::RootOf(button.GetNode());
    Node& loader = kit::AddVeil(canvas ? canvas->GetNode() : button.GetNode()).GetNode();
    loader.SetName("VideoLoader");
    // Stays off until a click finds no video ready.
    loader.SetActive(false);
    loader.Add<Canvas>(CanvasMode::Camera, kit::layer::tutorial);
    kit::Arrive(loader, kit::Entrance::Fade);
    kit::AddHeadline(loader, "<LOADING>", 64, kit::Center({800, 100}, {0, -170}));
    button.Loader = loader;
    button.iconLoading = kit::AddPicture(loader, "icon/spinner-bold", kit::Center({180, 180})).GetNode();
}

}  // namespace

AdButton& AddAdButton(Node& parent, const kit::Place& place) {
    Node& node = kit::AddNode(parent, "AdButton", place);
    auto& button = node.Add<AdButton>();
    const kit::IconButton face = kit::AddIconButton(node, "CoinVideo", "emoji/clapper-board", kit::cream, kit::Fill());
    face.button.OnClick.Add(&button, &AdButton::DoReward);
    const kit::PriceTag amount = kit::AddPriceTag(face.body, "");
    amount.shape.SetColor(kit::green.lip);
    // The panel is a child of the node that carries AdButton, so hiding it does not disable the
    // component.
    button.MainPanel = face.node;
    button.CoinsText = amount.label;
    button.RewardsImage = amount.icon;
    button.OnVideoError.Add(ExplainMissingVideo);
    AddLoader(button);
    return button;
}

}  // namespace corvel
