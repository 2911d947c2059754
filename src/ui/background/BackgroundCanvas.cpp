/*
 * On being enabled, or on a change to the scene "Game", the view waits until the profile is no
 * longer new, then asks for the sprite that fits and either swaps it at once or fades it in. One
 * task runs the fade, and different sprites that turn up meanwhile wait in a queue, from which the
 * end of a fade starts the next. Disabling the view stops the wait and the fade, and drops the
 * queue.
 */
#include "ui/background/BackgroundCanvas.h"

#include "core/bootstrap/GameFlowLink.h"
#include "engine/base/Time.h"
#include "ui/FlowPort.h"
#include "ui/background/BackgroundCanvasManager.h"

namespace corvel {

void BackgroundCanvas::OnCreate() {
    if (!keepAcrossScenes) return;
    Scenes::KeepAcrossScenes(GetNode());
    GEvent_GF_SceneChange::RegisterListener(this, &BackgroundCanvas::ChangeScene_listener);
}

void BackgroundCanvas::OnDisable() {
    StopAllTasks();
    queue.clear();
}

void BackgroundCanvas::ChangeScene_listener(GEvent_GF_SceneChange& info) {
    if (info.sceneName == "Game") Check();
}

void BackgroundCanvas::Check() {
    HideIncoming();
    if (!background || BackgroundCanvasManager::isInstanceNull()) return;
    After(Until([] { return !GameFlowLink::Current().IsNewProfile(); }), [this] { Change_BG(); });
}

void BackgroundCanvas::Change_BG() {
    const SpritePtr sprite = GetSprite();
    if (!sprite || !background) return;
    if (InstantChange || !backgroundTransition || !canvasGroupTransition) {
        HideIncoming();
        return background->SetSprite(sprite);
    }

    if (background->GetSprite() == sprite) return;
    if (!isInTransition()) return StartTransition(sprite);
    if (transitionTo != sprite) queue.push_back(sprite);
}

SpritePtr BackgroundCanvas::GetSprite() const {
    if (CopiesLastSprite && LastPickedSprite) return LastPickedSprite;
    const auto manager = BackgroundCanvasManager::i();
    SpritePtr sprite = manager ? manager->GetCurrentBackgroundSprite() : nullptr;
    // Copying views leave the shared sprite alone, even when they had to fall back on the
    // manager's.
    if (!CopiesLastSprite) LastPickedSprite = sprite;
    return sprite;
}

void BackgroundCanvas::StartTransition(SpritePtr sprite) {
    transitionTo = sprite;
    transitionCor = Start(Transition(std::move(sprite)));
}

Task BackgroundCanvas::Transition(SpritePtr sprite) {
    const bool first = DoFirstTransition && !IsFirstTransitionDone;
    const float duration = first ? firstTransitionDuration : transitionDuration;
    if (!first) co_await Until([] { return !FlowPort::Current().InLoadingScreen(); });

    backgroundTransition->GetNode().SetActive(true);
    backgroundTransition->SetSprite(sprite);
    canvasGroupTransition->alpha = 0;
    // Progress is the share of the duration that has passed: with 2 seconds, a frame of 0.5 adds
    // 0.25. A duration of 0 or less adds 1, which ends the fade in one frame and avoids dividing
    // by zero.
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        progress += duration > 0 ? Time::Delta() / duration : 1;
        canvasGroupTransition->alpha = Clamp01(progress);
    }
    co_await NextFrame();

    // Goes before hiding the incoming picture, so that the old one does not show again.
    background->SetSprite(sprite);
    HideIncoming();
    canvasGroupTransition->alpha = 0;
    transitionCor = {};
    if (DoFirstTransition) IsFirstTransitionDone = true;
    if (queue.empty()) co_return;
    SpritePtr next = queue.front();
    queue.pop_front();
    StartTransition(std::move(next));
}

void BackgroundCanvas::HideIncoming() {
    if (backgroundTransition) backgroundTransition->GetNode().SetActive(false);
}

}  // namespace corvel
