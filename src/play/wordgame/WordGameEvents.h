#pragma once

// What the word mode's controller and its views tell each other.

#include <memory>
#include <string>
#include <vector>

#include "core/events/GEvent.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/session/WordData.h"

namespace corvel {

class LevelSession;
class Node;
class SingleLetter;
class UIWord;
enum class AddHiddenResult;

// The wheel. `clickedLetters` is the selection so far, and `mousePos` the pointer.

struct GEvent_Letter_OnDown : GEvent<GEvent_Letter_OnDown> {
    std::vector<Ref<SingleLetter>> clickedLetters;
    Vec2 mousePos{0};
};

struct GEvent_Letter_OnEnter : GEvent<GEvent_Letter_OnEnter> {
    std::vector<Ref<SingleLetter>> clickedLetters;
    Vec2 mousePos{0};
};

/// Every frame of a drag.
struct GEvent_Letter_OnUpdate : GEvent<GEvent_Letter_OnUpdate> {
    std::vector<Ref<SingleLetter>> clickedLetters;
    Vec2 mousePos{0};
};

/// The drag has been released, or cut short by a popup.
struct GEvent_Letter_OnUp : GEvent<GEvent_Letter_OnUp> {
    std::vector<Ref<SingleLetter>> clickedLetters;
};

struct GEvent_Letter_OnLetterSet : GEvent<GEvent_Letter_OnLetterSet> {
    std::vector<Ref<SingleLetter>> clickedLetters;
    Ref<SingleLetter> LetterSet;
};

struct GEvent_Letter_OnLettersClear : GEvent<GEvent_Letter_OnLettersClear> {};

struct GEvent_Letter_OrderSingleLetterChangeAlpha : GEvent<GEvent_Letter_OrderSingleLetterChangeAlpha> {
    float alpha = 0;
};

// A word's way from the preview to the panel.

/// Has a cell show its letter, now that a flying letter or a bee has landed on it.
struct GEvent_Game_UpdateLetter : GEvent<GEvent_Game_UpdateLetter> {
    IntVector ID;
};

/// A correct word, with the place that its letters start from.
struct GEvent_Controller_PreviewController_WordCorrect : GEvent<GEvent_Controller_PreviewController_WordCorrect> {
    std::shared_ptr<LevelSession> session;
    int wordIndex = 0;
    WordData correctWord;
    bool isLastWord = false;
    Ref<Node> PreviewTransform;
    Color color = Color::Clear();
    int Rocket_Delay = 0;
};

/// The same, with the cells that its letters fly to.
struct GEvent_Controller_UILetterController_WordCorrect : GEvent<GEvent_Controller_UILetterController_WordCorrect> {
    std::shared_ptr<LevelSession> session;
    int wordIndex = 0;
    WordData correctWord;
    bool isLastWord = false;
    Ref<Node> PreviewTransform;
    std::vector<Ref<Node>> TargetsTransform;
    /// The word stands in the second column.
    bool ReverseAnimation = false;
    Color color = Color::Clear();
    int Rocket_Delay = 0;
};

/// A hidden word, whose letters fly to the hidden-words button.
struct GEvent_Controller_UILetterController_WordHidden : GEvent<GEvent_Controller_UILetterController_WordHidden> {
    std::shared_ptr<LevelSession> session;
    std::string word;
    Color color = Color::Clear();
    Ref<Node> PreviewTransform;
    Ref<Node> TargetTransform;
    float keys_AnimationTime = 0;
};

struct GEvent_Game_ShowMotivationalWord : GEvent<GEvent_Game_ShowMotivationalWord> {
    bool isLastWord = false;
    bool hasChest = false;
    bool isMainWord = false;
};

// Hidden words.

struct GEvent_Data_OnHiddenAdded : GEvent<GEvent_Data_OnHiddenAdded> {
    AddHiddenResult AddOperationResult{};
    std::string Word;
    bool playAnimationOnly = false;
    int AmountOfHints = 0;
};

/// Has the hidden-words button show its payment at the end of a level.
struct GEvent_Game_Hiddens_FinishAnimation : GEvent<GEvent_Game_Hiddens_FinishAnimation> {
    int amount = 0;
};

struct GEvent_Game_Hiddens_FinishAnimation_Finished : GEvent<GEvent_Game_Hiddens_FinishAnimation_Finished> {};

// Bees.

struct GEVent_UIWordsPanelController_BeesTaken : GEvent<GEVent_UIWordsPanelController_BeesTaken> {
    std::vector<Ref<UIWord>> UIWordsWithBees;
};

struct GEvent_Controller_FreeBees_Given : GEvent<GEvent_Controller_FreeBees_Given> {
    int amountOfFreeBees = 0;
};

}  // namespace corvel
