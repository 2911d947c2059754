/*
 * Answers the show event with a short praise: a drawn word and a drawn state, whose name picks the
 * animation, the colours and the particles. Show does the filtering and starts it, and a timer
 * calls EndPraise, which hides everything and restarts the count. In between, the active flag
 * turns further requests away.
 */
#include "play/wordgame/MotivationalWords.h"

#include "core/localization/Localization.h"
#include "core/remote_config/RemoteConfigManager.h"
#include "core/remote_config/models/GamePlay_RCSettings.h"
#include "core/sound/SoundSystem.h"
#include "core/util/Extensions.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/text/Text.h"
#include "play/wordgame/WordGameEvents.h"
#include "ui/tutorial/Tutorial.h"

namespace corvel {

void MotivationalWords::Show(GEvent_Game_ShowMotivationalWord& info) {
    // These cases leave before the counter is raised, so a word that comes during a praise does
    // not count towards the next one.
    if (!UseMotivationalWords || info.isLastWord || info.hasChest || active || Tutorial::IsAnyTutorialActive()) return;
    // The counter is back at 0 after each praise, so firstWord is needed to tell the level's first
    // word from the first one after a praise.
    const bool isFirst = wordsCounter == 0 && !firstWord;
    ++wordsCounter;
    const auto rules = RemoteConfigManager::GamePlaySettings();
    // With NUM_EXCLAMATION_WORDS at 3, ordinary words that bring the counter to 1 and 2 pass in
    // silence and the third is praised. Without settings there is no such wait.
    if (!info.isMainWord && !isFirst && rules && wordsCounter < rules->NUM_EXCLAMATION_WORDS) return;

    firstWord = true;
    active = true;
    Selectword();
    SelectState();
    SoundSystem::Play("SpecialWord");
    After(Seconds(praiseSeconds), Bind(this, &MotivationalWords::EndPraise));
}

void MotivationalWords::Selectword() {
    wordText->SetText(Localization::Translate("<" + GetWord() + ">"));
}

void MotivationalWords::SelectState() {
    // Drawn once and handed on, as a second GetState would give another state and mix its colours
    // with this animation.
    const std::string state = GetState();
    UpdateWordColors(state);
    animator->GetNode().SetActive(true);
    animator->Play(state);
    PlayParticles(state);
}

void MotivationalWords::UpdateWordColors(const std::string& state) const {
    const auto paint = [this](Color face, Color shadow) {
        wordText->SetColor(face);
        wordText->SetShadowColor(shadow);
    };
    if (state == "State_1") return paint(niceColor, niceOutlineColor);
    if (state == "State_2") return paint(sweetColor, sweetOutlineColor);
    paint(fantasticColor, fantasticOutlineColor);
}

void MotivationalWords::PlayParticles(const std::string& state) const {
    if (state == "State_0" || state == "State_1") {
        flashParticles->GetNode().SetActive(true);
        haloParticles->GetNode().SetActive(true);
    } else if (state == "State_2") {
        smokeParticles->GetNode().SetActive(true);
    }
}

void MotivationalWords::OnFirstFrame() {
    GEvent_Game_ShowMotivationalWord::RegisterListener(this, &MotivationalWords::Show);
}

void MotivationalWords::OnDisable() {
    GEvent_Game_ShowMotivationalWord::UnregisterListener(this, &MotivationalWords::Show);
}

std::string MotivationalWords::Draw(std::vector<std::string>& left, const std::vector<std::string>& all) {
    if (left.empty()) {
        left = all;
        Extensions::Shuffle(left);
    }
    // Still empty after the refill means that the full list has no entries.
    if (left.empty()) return "";
    std::string drawn = std::move(left.front());
    left.erase(left.begin());
    return drawn;
}

void MotivationalWords::EndPraise() {
    animator->GetNode().SetActive(false);
    for (const auto& particles : {flashParticles, haloParticles, smokeParticles}) particles->GetNode().SetActive(false);
    active = false;
    wordsCounter = 0;
}

}  // namespace corvel
