#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"
#include "play/wordgame/panel/UIWord.h"

namespace corvel {

class LevelSession;
struct GEvent_Controller_PreviewController_WordCorrect;
struct GEvent_Data_BeesTaken;
struct GEvent_GC_InitializeSatelites;

/// The words of a level as rows of square cells: the main word on top, the others below it in one column or two. It is
/// built when the level's controller starts, and fitted again whenever its rectangle changes.
class UIWordsPanelController : public Component {
public:
    enum class WordPlace { Main = 0, column1 = 1, column2 = 2 };

    /// The scale formula counts on rows standing this far apart.
    static constexpr float rowSpacing = 25;
    /// Cells start at this size, and shrink to the height there is.
    static constexpr float largestCell = 170;

    /// The scale last given to a panel, for what flies to its cells.
    static inline float CurrentScale = 0;

    /// The number of words from which there are two columns.
    float DivideTo2Columns = 5;
    Ref<Node> Column2GO;
    Ref<UIWord> MainWord;
    /// Evens out the second column.
    Ref<Node> emptyWord;
    /// The main word's container, and that of both columns. They are siblings, and their pivots face each other.
    Ref<Node> mainColumn;
    Ref<Node> secondColumn;
    Template<UIWord> Original_UIWord;
    Ref<Node> UIWord_SpawnTo_Column1;
    Ref<Node> UIWord_SpawnTo_Column2;

    void Initialize(std::shared_ptr<LevelSession> session);

    /// The main word first.
    const std::vector<Ref<UIWord>>& Rows() const { return UIWordsInUse; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnResized() override;

private:
    void OnLevelStart(GEvent_GC_InitializeSatelites& event);
    void OnPreview_CorrectWord_Listener(GEvent_Controller_PreviewController_WordCorrect& info);
    void Bees_Listener(GEvent_Data_BeesTaken& info);

    UIWord& TakeRow(WordPlace place);
    void FillRow(UIWord& row, const WordData& word);
    void RegisterLetter(Node& cell, LayoutElement& element);
    void Fit();
    void SquareCells();
    float CalculateScale() const;

    std::shared_ptr<LevelSession> currentSession;
    std::vector<Ref<UIWord>> UIWordsInUse;
    std::vector<Ref<UIWord>> column2WordInUse;
    std::vector<Ref<UIWord>> PoolColumn1;
    std::vector<Ref<UIWord>> PoolColumn2;
    std::vector<Ref<Node>> rectTransformsLetters;
    std::vector<Ref<LayoutElement>> layoutElementsLetters;
    TaskHandle refit;
};

}  // namespace corvel
