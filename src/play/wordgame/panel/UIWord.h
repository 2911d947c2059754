#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/session/WordData.h"
#include "play/wordgame/panel/UILetter.h"

namespace corvel {

/// One row of the words panel.
class UIWord : public Component {
public:
    /// In the order of the word.
    std::vector<Ref<UILetter>> myLetters;
    WordData MyData;
    Template<UILetter> Original_UILetter;
    /// Lines the cells up with a layout group.
    Ref<Node> UILetter_SpawnTo;

    void Initialize(const WordData& word, const UILetter::Register& registerLetter);

private:
    std::vector<Ref<UILetter>> Pool;
};

}  // namespace corvel
