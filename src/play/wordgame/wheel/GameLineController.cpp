/*
 * Draws the line of a swipe over the wheel. Each press, entry and per-frame update of a drag
 * brings the chosen letters and the pointer, and the whole line is rebuilt from them in world
 * space; the release empties it. `OnEnable` fetches the renderer before it registers the
 * listeners, because every handler uses it.
 */
#include "play/wordgame/wheel/GameLineController.h"

#include "engine/draw/Canvas.h"
#include "engine/effects/Polyline.h"
#include "play/wordgame/WordGameEvents.h"
#include "play/wordgame/wheel/Spline.h"

namespace corvel {

void GameLineController::UpdateLine(const SingleLetter::List& letters, Vec2 pointer) const {
    std::vector<Vec2> points;
    for (const Ref<SingleLetter>& letter : letters) points.push_back(letter->GetNode().WorldPosition());
    points.push_back(Canvas::ScreenToWorld(GetNode(), pointer));
    // With a `resolution` of 8, two letters and the pointer make 1 + 2 * 16 = 33 points.
    _myRenderer->SetWorldPoints(spline::DoLine(points, resolution));
    _myRenderer->SetEnabled(true);
}

// The node stays active: switched off, it would never hear the next press.
void GameLineController::ClearLine() const {
    _myRenderer->SetPoints({});
    _myRenderer->SetEnabled(false);
}

void GameLineController::OnEnable() {
    _myRenderer = GetNode().Get<Polyline>();
    auto keys = _myRenderer->Gradient().Keys();
    // Each key keeps only its alpha, so the gradient can fade the line but not tint it.
    for (auto& key : keys) key.value = Color::White().WithAlpha(key.value.a);
    _myRenderer->SetGradient(ColorGradient(keys));
    ClearLine();

    GEvent_Letter_OnDown::RegisterListener(this, &GameLineController::Follow<GEvent_Letter_OnDown>);
    GEvent_Letter_OnEnter::RegisterListener(this, &GameLineController::Follow<GEvent_Letter_OnEnter>);
    GEvent_Letter_OnUpdate::RegisterListener(this, &GameLineController::Follow<GEvent_Letter_OnUpdate>);
    GEvent_Letter_OnUp::RegisterListener(this, &GameLineController::OnUp);
}

void GameLineController::OnDisable() {
    GEvent_Letter_OnDown::UnregisterListener(this, &GameLineController::Follow<GEvent_Letter_OnDown>);
    GEvent_Letter_OnEnter::UnregisterListener(this, &GameLineController::Follow<GEvent_Letter_OnEnter>);
    GEvent_Letter_OnUpdate::UnregisterListener(this, &GameLineController::Follow<GEvent_Letter_OnUpdate>);
    GEvent_Letter_OnUp::UnregisterListener(this, &GameLineController::OnUp);
}

}  // namespace corvel
