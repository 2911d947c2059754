/*
 * Fills a row with one cell per letter, reusing pooled cells; all are switched off first, so that
 * leftovers of a longer word stay hidden.
 */
#include "play/wordgame/panel/UIWord.h"

#include "play/ViewPool.h"

namespace corvel {

void UIWord::Initialize(const WordData& word, const UILetter::Register& registerLetter) {
    MyData = word;
    for (const Ref<UILetter>& cell : Pool) cell->GetNode().SetActive(false);
    myLetters.clear();
    for (const LetterData& letter : word.Letters()) {
        UILetter& cell = TakeFromPool(Pool, Original_UILetter, *UILetter_SpawnTo);
        cell.Initialize(letter, registerLetter);
        myLetters.emplace_back(cell);
    }
}

}  // namespace corvel
