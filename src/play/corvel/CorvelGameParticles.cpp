/*
 * Turns the events of a key being placed, taken back or moved by a hint into a picture that flies
 * between a keyboard tile and a slot. The three listeners differ in the ends and curves they hand
 * to Fly, which takes a particle from the pool, starts its animation and parks it on landing. For
 * a placed key a second event follows, through which other views can wait for that landing.
 */
#include "play/corvel/CorvelGameParticles.h"

#include <memory>

#include "engine/draw/Image.h"
#include "play/ViewPool.h"
#include "play/corvel/CorvelPreviewController.h"
#include "play/corvel/KeyBoardController.h"

namespace corvel {
namespace {

Node* TileOf(const KeyData& key) {
    const auto keyboard = KeyBoardController::i();
    return keyboard ? keyboard->KeyPosition(key.KeyBoard_Position) : nullptr;
}

Node* SlotAt(int position) {
    const auto row = CorvelPreviewController::i();
    return row ? row->KeyPosition(position) : nullptr;
}

}  // namespace

CorvelKeyParticle& CorvelGameParticles::GiveMeParticleKey() {
    return TakeFromPool(particleKey_pool, particleKey_pool_original, *particleKey_pool_spawnTo);
}

void CorvelGameParticles::DestroyThisKeyParticle(CorvelKeyParticle& particle) {
    particle.GetNode().SetActive(false);
}

void CorvelGameParticles::OnEnable() {
    // Publishes the configured time in the static field, so that a view waiting for a flight
    // counts the same seconds as Fly.
    Keys_AnimationTime = keys_AnimationTime;
    GEvent_KeyAdded::RegisterListener(this, &CorvelGameParticles::KeyAdded_Listener);
    GEvent_KeyRemoved::RegisterListener(this, &CorvelGameParticles::KeyRevoved_Listener);
    GEvent_Hint_MoveLetterInsidePreview::RegisterListener(this, &CorvelGameParticles::OnMoveHint_Listener);
}

void CorvelGameParticles::OnDisable() {
    GEvent_KeyAdded::UnregisterListener(this, &CorvelGameParticles::KeyAdded_Listener);
    GEvent_KeyRemoved::UnregisterListener(this, &CorvelGameParticles::KeyRevoved_Listener);
    GEvent_Hint_MoveLetterInsidePreview::UnregisterListener(this, &CorvelGameParticles::OnMoveHint_Listener);
}

void CorvelGameParticles::KeyAdded_Listener(GEvent_KeyAdded& info) {
    // Held by the flight, which raises it, and by the event's registering function, so it lives
    // until both have let go.
    const auto landing = std::make_shared<Signal<>>();
    Fly(info.data, info.sprite,
        {TileOf(info.data), SlotAt(info.data.Selected_Position), keys_AnimationCurveX, keys_AnimationCurveY},
        [landing] { landing->Raise(); });

    GEvent_KeyAdded_Particles flying{
        .data = info.data,
        .sprite = info.sprite,
        .emptySprite = info.emptySprite,
        .NonFreeSprite = info.NonFreeSprite,
        .RegisterForEndParticle = [landing](Action action) { landing->AddUnowned(std::move(action)); },
    };
    info.Description += " Particles";
    flying.Description = info.Description;
    // A listener that registers during this event cannot miss the landing, because even the
    // shortest flight takes a frame.
    flying.FireEvent();
}

void CorvelGameParticles::KeyRevoved_Listener(GEvent_KeyRemoved& info) {
    Fly(info.data, info.sprite,
        {SlotAt(info.PreviewPosition), TileOf(info.data), keys_AnimationCurveY, keys_AnimationCurveX});
}

void CorvelGameParticles::OnMoveHint_Listener(GEvent_Hint_MoveLetterInsidePreview& info) {
    // The same curve in both directions keeps the key on the straight line between the two slots.
    Fly(info.data, info.sprite,
        {SlotAt(info.LastSelectedPosition), SlotAt(info.data.Selected_Position), keys_AnimationCurveX,
         keys_AnimationCurveX});
}

void CorvelGameParticles::Fly(const KeyData& key, const SpritePtr& sprite, CorvelKeyParticle::Flight way,
                              Action landed) {
    way.myChar = key.Char();
    way.isFree = key.isFree;
    way.FreeSprite = sprite;
    way.time = keys_AnimationTime;
    CorvelKeyParticle& particle = GiveMeParticleKey();
    particle.myImage->SetSprite(sprite);
    particle.Start(particle._animate(std::move(way), [landed = std::move(landed)](CorvelKeyParticle& arrived) {
        // Parked first, so those who hear of the landing find the picture already hidden.
        DestroyThisKeyParticle(arrived);
        Call(landed);
    }));
}

}  // namespace corvel
