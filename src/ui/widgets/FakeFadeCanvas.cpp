/*
 * Finds the shared canvas and ties the nodes behind it to the cover: they come on before it starts
 * to clear and go off once it has closed.
 */
#include "ui/widgets/FakeFadeCanvas.h"

#include "engine/scene/Scenes.h"

namespace corvel {

Ref<FakeFadeCanvas> FakeFadeCanvas::i() {
    // The search runs only while `current` is empty, and the last match wins.
    if (current) return current;
    for (FakeFadeCanvas* canvas : Scenes::FindAll<FakeFadeCanvas>()) {
        if (canvas->isSingleton) current = canvas;
    }
    return current;
}

SpritePtr FakeFadeCanvas::BackgroundSprite() {
    // Calling `i()` fills `current`, so it has to stand before the uses of it.
    return i() && current->RealBackground ? current->RealBackground->GetSprite() : nullptr;
}

Color FakeFadeCanvas::RealBGColor() {
    return i() && current->RealBackground ? current->RealBackground->GetColor() : Color::White();
}

void FakeFadeCanvas::FadeTo(float from, float to, float timeToFade, AlphaCallback after, bool soft) {
    Start(fadeTo(soft ? Clamp01(1 - alpha()) : from, to, timeToFade, std::move(after)));
}

void FakeFadeCanvas::SetActiveAllObjs(bool value) {
    for (const Ref<Node>& node : objetsToDisable) {
        if (node) node->SetActive(value);
    }
}

void FakeFadeCanvas::OnCreate() {
    if (!isSingleton) return;
    // The place may be taken already, by an earlier canvas or by a search in `i()`.
    if (!current) current = this;
    if (current != this) GetNode().Destroy();
    if (DoDontDestroyOnLoad) Scenes::KeepAcrossScenes(GetNode());
}

void FakeFadeCanvas::OnEnable() {
    // `OnCreate` returns early for a canvas that is no singleton, so such a one is kept from here.
    if (DoDontDestroyOnLoad) Scenes::KeepAcrossScenes(GetNode());
}

Task FakeFadeCanvas::fadeTo(float from, float to, float time, AlphaCallback after) {
    // The cover ends on `from`: at 0 the nodes must be back before it clears, at 1 they stay until
    // it is opaque.
    if (!EndsCovered(from)) SetActiveAllObjs(true);
    co_await RampCover(from, to, time);
    if (EndsCovered(from)) SetActiveAllObjs(false);
    Call(after, alpha());
}

}  // namespace corvel
