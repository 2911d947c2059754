/*
 * Builds the layers that the view fades between and gives the lower one a first picture, so that a
 * new scene need not wait for the view's own look.
 */
#include "ui/background/BackgroundCanvas.h"
#include "ui/background/BackgroundCanvasManager.h"
#include "ui/kit/Canvases.h"
#include "ui/kit/Scenery.h"

namespace corvel {
namespace {

/// Null before there is a manager.
SpritePtr StartingSprite() {
    if (BackgroundCanvas::LastPickedSprite) return BackgroundCanvas::LastPickedSprite;
    // Asked first because `i()` would make a manager.
    if (BackgroundCanvasManager::isInstanceNull()) return nullptr;
    const auto manager = BackgroundCanvasManager::i();
    return manager ? manager->GetCurrentBackgroundSprite() : nullptr;
}

}  // namespace

BackgroundCanvas& BuildBackground(Node& parent) {
    const kit::ScreenCanvas canvas = kit::AddCanvas(parent, "Background", kit::layer::background);
    auto& view = canvas.root.Add<BackgroundCanvas>();
    view.background = kit::AddSky(canvas.back);
    if (const SpritePtr sprite = StartingSprite()) view.background->SetSprite(sprite);
    // Added after the background and before the clouds: it has to cover the first and stay behind
    // the second.
    view.backgroundTransition = kit::AddSky(canvas.back);
    view.canvasGroupTransition = view.backgroundTransition->GetNode().Add<OpacityGroup>(0);
    kit::AddClouds(canvas.back);
    return view;
}

}  // namespace corvel
