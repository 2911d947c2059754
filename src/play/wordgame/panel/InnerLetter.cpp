/*
 * Turns the timed events of a hint animation into particle bursts and the drawing of the cell's
 * letter.
 */
#include "play/wordgame/panel/InnerLetter.h"

#include "engine/effects/ParticleEmitter.h"
#include "play/wordgame/panel/UILetter.h"

namespace corvel {

void InnerLetter::LaunchParticles(int amount) {
    myParticleSystem->GetNode().SetActive(true);
    myParticleSystem->style.burst = amount;
    myParticleSystem->Play();
}

void InnerLetter::LauncheParticles_finish(int amount) {
    myParticleSystem->style.burst = amount;
    myParticleSystem->Play();
    // Half a second beyond the lifetime lets the last particles die out first.
    After(Seconds(myParticleSystem->style.lifetime + 0.5F), [this] { myParticleSystem->GetNode().SetActive(false); });
}

void InnerLetter::ShowHintLetter() {
    uiLetter->ShowHintLetter();
}

}  // namespace corvel
