/*
 * Builds the rows from a session, sizes them to the panel, and adds the cells to events on their
 * way to the animations. Initialize empties the lists of what is in use, then takes rows from the
 * pools. Each cell reports itself through RegisterLetter, so the lists hold the main word's cells
 * first. Fit works on those lists: it measures the cells, makes them square and scales both
 * containers. A correct word from the preview is matched to its row and sent on in the event that
 * GameParticles listens for.
 */
#include "play/wordgame/panel/UIWordsPanelController.h"

#include <algorithm>
#include <span>

#include "engine/layout/LayoutElement.h"
#include "engine/layout/LayoutGroup.h"
#include "game/game_flow/level/LevelController.h"
#include "game/session/LevelSession.h"
#include "game/session/SessionEvents.h"
#include "play/ViewPool.h"
#include "play/wordgame/WordGameEvents.h"

namespace corvel {
namespace {

/// A panel that its height has shrunk further than this is not fitted to its width.
constexpr float widthFitThreshold = 0.95F;
constexpr float spareHeight = 5;

}  // namespace

void UIWordsPanelController::OnEnable() {
    GEvent_GC_InitializeSatelites::RegisterListener(this, &UIWordsPanelController::OnLevelStart);
    GEvent_Controller_PreviewController_WordCorrect::RegisterListener(
        this, &UIWordsPanelController::OnPreview_CorrectWord_Listener);
    GEvent_Data_BeesTaken::RegisterListener(this, &UIWordsPanelController::Bees_Listener);
}

void UIWordsPanelController::OnDisable() {
    GEvent_GC_InitializeSatelites::UnregisterListener(this, &UIWordsPanelController::OnLevelStart);
    GEvent_Controller_PreviewController_WordCorrect::UnregisterListener(
        this, &UIWordsPanelController::OnPreview_CorrectWord_Listener);
    GEvent_Data_BeesTaken::UnregisterListener(this, &UIWordsPanelController::Bees_Listener);
}

// Several resizes before the next frame share a single refit, and an empty panel asks for none.
void UIWordsPanelController::OnResized() {
    // Fitting lays out, which cannot be done from inside the layout that is resizing the panel.
    if (!UIWordsInUse.empty() && !refit) refit = After(NextFrame(), [this] { Fit(); });
}

void UIWordsPanelController::OnLevelStart(GEvent_GC_InitializeSatelites& /*event*/) {
    Initialize(LevelController::currentSession());
}

void UIWordsPanelController::Initialize(std::shared_ptr<LevelSession> session) {
    currentSession = std::move(session);
    MainWord->GetNode().SetActive(false);
    for (const Ref<UIWord>& row : PoolColumn1) row->GetNode().SetActive(false);
    for (const Ref<UIWord>& row : PoolColumn2) row->GetNode().SetActive(false);
    UIWordsInUse.clear();
    column2WordInUse.clear();
    rectTransformsLetters.clear();
    layoutElementsLetters.clear();
    if (!currentSession || currentSession->Words().empty()) return;

    FillRow(TakeRow(WordPlace::Main), currentSession->Words().front());
    const auto others = std::span(currentSession->Words()).subspan(1);
    // With the limit at 5, four words to find give one column and five give two.
    const bool twoColumns = DivideTo2Columns <= static_cast<float>(currentSession->Parameters().WordsToFind.size());
    Column2GO->SetActive(twoColumns);
    for (size_t index = 0; index < others.size(); ++index) {
        // The first column takes the odd row: of five others, indices 0 to 2 go there, and 3 and
        // 4, whose doubles reach 5, go to the second.
        UIWord& row = TakeRow(twoColumns && index * 2 >= others.size() ? WordPlace::column2 : WordPlace::column1);
        if (auto* layout = row.UILetter_SpawnTo->Get<LayoutGroup>()) {
            layout->SetChildAlignment(twoColumns ? Alignment::MiddleLeft : Alignment::MiddleCenter);
        }
        FillRow(row, others[index]);
    }
    if (twoColumns) {
        emptyWord->SetActive(others.size() % 2 == 1);
        emptyWord->MoveToFront();
    }
    Fit();
}

UIWord& UIWordsPanelController::TakeRow(WordPlace place) {
    if (place == WordPlace::column1) return TakeFromPool(PoolColumn1, Original_UIWord, *UIWord_SpawnTo_Column1);
    if (place == WordPlace::column2) {
        return *column2WordInUse.emplace_back(TakeFromPool(PoolColumn2, Original_UIWord, *UIWord_SpawnTo_Column2));
    }
    MainWord->GetNode().SetActive(true);
    return *MainWord;
}

void UIWordsPanelController::FillRow(UIWord& row, const WordData& word) {
    row.Initialize(word, [this](Node& cell, LayoutElement& element) { RegisterLetter(cell, element); });
    UIWordsInUse.emplace_back(row);
}

void UIWordsPanelController::RegisterLetter(Node& cell, LayoutElement& element) {
    rectTransformsLetters.emplace_back(cell);
    layoutElementsLetters.emplace_back(element);
}

void UIWordsPanelController::Fit() {
    if (rectTransformsLetters.empty()) return;
    // Squaring sets minimum and preferred size to one value. Undoing that first lets cells grow
    // again when the panel has become larger, and the zero minimum lets the layout press them down
    // to the height there is.
    for (const Ref<LayoutElement>& cell : layoutElementsLetters) {
        cell->SetMinSize(Vec2(0)).SetPreferredSize(Vec2(largestCell));
    }
    Layout::Flush();
    SquareCells();

    CurrentScale = CalculateScale();
    mainColumn->SetScale(CurrentScale);
    secondColumn->SetScale(CurrentScale);
    // Both shrink towards the line between them, which would leave the whole off the middle.
    const float lost = (1 - CurrentScale) * (secondColumn->Size().y - mainColumn->Size().y);
    // At scale 0.8, with a main word 100 high and columns 600 high, the top comes down by 20 and
    // the bottom rises by 120. The difference is 100, so moving the parent down by 50 centres the
    // whole again.
    mainColumn->Parent()->SetAnchoredPosition({0, -lost / 2});
}

void UIWordsPanelController::SquareCells() {
    if (rectTransformsLetters.size() < 2) return;
    float side = largestCell;
    // The smallest height from the second cell on sets the side for all: with 130 and 120 there,
    // each cell becomes 120 by 120.
    for (size_t index = 1; index < rectTransformsLetters.size(); ++index) {
        side = std::min(side, rectTransformsLetters[index]->Size().y);
    }
    for (const Ref<LayoutElement>& cell : layoutElementsLetters) {
        cell->SetMinSize(Vec2(side)).SetPreferredSize(Vec2(side));
    }
    Layout::Flush();
}

float UIWordsPanelController::CalculateScale() const {
    // The front cell stands for the main row. With it at 100 and four pooled rows of 100, height
    // is 105 + 4 * 125 = 605. A panel 550 high then gives about 0.91, which is under the threshold
    // and returned as it is.
    float height = rectTransformsLetters.front()->Size().y + spareHeight;
    for (const Ref<UIWord>& row : PoolColumn1) height += row->GetNode().Size().y + rowSpacing;
    const Vec2 room = GetNode().Size();
    const float scale = std::min(1.0F, room.y / height);
    const float width = secondColumn->Size().x;
    // With height to spare the scale is 1, and columns 1000 wide in a panel of 800 give 0.8
    // instead.
    return scale > widthFitThreshold && width > room.x ? room.x / width : scale;
}

void UIWordsPanelController::OnPreview_CorrectWord_Listener(GEvent_Controller_PreviewController_WordCorrect& info) {
    const auto row = std::ranges::find_if(UIWordsInUse, [&](const Ref<UIWord>& candidate) {
        return candidate->MyData.WordID() == info.correctWord.WordID() &&
               candidate->MyData.FullWord() == info.correctWord.FullWord();
    });
    if (row == UIWordsInUse.end() || (*row)->myLetters.empty()) return;

    GEvent_Controller_UILetterController_WordCorrect event{
        .session = info.session,
        .wordIndex = info.wordIndex,
        .correctWord = info.correctWord,
        .isLastWord = info.isLastWord,
        .PreviewTransform = info.PreviewTransform,
        .ReverseAnimation = std::ranges::find(column2WordInUse, *row) != column2WordInUse.end(),
        .color = info.color,
        .Rocket_Delay = info.Rocket_Delay,
    };
    // Targets follow the order of the word, so the target at an index belongs to the letter at
    // that index.
    for (const Ref<UILetter>& cell : (*row)->myLetters) event.TargetsTransform.emplace_back(cell->rectTransform());
    event.UserEvent = info.UserEvent;
    event.Description = "Letter Controller: Adding Letters Positions";
    event.FireEvent();
}

void UIWordsPanelController::Bees_Listener(GEvent_Data_BeesTaken& info) {
    GEVent_UIWordsPanelController_BeesTaken event;
    for (const WordData& word : info.WordsImplicated) {
        // Rows come out in the order of WordsImplicated, not of the panel. Words without a row are
        // passed over, and if none has one, no event is fired.
        for (const Ref<UIWord>& row : UIWordsInUse) {
            if (row->MyData.WordID() == word.WordID()) event.UIWordsWithBees.push_back(row);
        }
    }
    if (event.UIWordsWithBees.empty()) return;
    event.Description = "UI: Words with Bees for BeeParticleController Fired";
    event.FireEvent();
}

}  // namespace corvel
