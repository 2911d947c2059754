#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace corvel {

class Animator;
class ParticleEmitter;
class Text;
struct GEvent_Game_ShowMotivationalWord;

/// Praises a level's first word, its main word and every few others, but never its last.
class MotivationalWords : public Component {
public:
    static constexpr float praiseSeconds = 1;

    /// The animator's states, each with its colours and particles, and the keys of the words without their brackets.
    std::vector<std::string> states_original{"State_0", "State_1", "State_2"};
    std::vector<std::string> words_original{"SWEET", "FANTASTIC", "NICE", "SUPER"};
    bool UseMotivationalWords = true;

    /// Its node, like those of the particles, is active only during a praise.
    Ref<Animator> animator;
    Ref<Text> wordText;
    Color fantasticColor;
    Color fantasticOutlineColor;
    Color niceColor;
    Color niceOutlineColor;
    Color sweetColor;
    Color sweetOutlineColor;
    Ref<ParticleEmitter> flashParticles;
    Ref<ParticleEmitter> haloParticles;
    Ref<ParticleEmitter> smokeParticles;

    void Show(GEvent_Game_ShowMotivationalWord& info);
    void Selectword();
    void SelectState();
    /// None comes again until all have been drawn.
    std::string GetWord() { return Draw(words, words_original); }
    std::string GetState() { return Draw(states, states_original); }
    void UpdateWordColors(const std::string& state) const;
    void PlayParticles(const std::string& state) const;

protected:
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    static std::string Draw(std::vector<std::string>& left, const std::vector<std::string>& all);
    void EndPraise();

    std::vector<std::string> states;
    std::vector<std::string> words;
    bool active = false;
    /// The correct words since the last praise ended.
    int wordsCounter = 0;
    /// The level's first praise has been given.
    bool firstWord = false;
};

}  // namespace corvel
