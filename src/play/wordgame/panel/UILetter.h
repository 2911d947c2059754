#pragma once

#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/draw/Sprite.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "game/session/LetterData.h"

namespace corvel {

class Animator;
class Image;
class LayoutElement;
class Text;
struct GEVent_Data_WordIsWrong;
struct GEvent_Bullseye_Button_Clicked;
struct GEvent_Data_HintGiven;
struct GEvent_Data_OnLetterStatusChanged;
struct GEvent_Data_WordIsCorrect;
struct GEvent_Game_UpdateLetter;

/// One cell of the words panel. Its copy of the letter follows the session at once, but is drawn only when a hint, a
/// flying letter or a bee reaches the cell.
class UILetter : public Component, public PressHandler {
public:
    using Register = std::function<void(Node& cell, LayoutElement& element)>;

    /// Seconds between the cells of a rocket hint.
    static constexpr float ROCKET_DELAY = 0.3F;

    Ref<Image> myImage;
    Ref<Text> myText;
    Color textColor;
    Color hiddenColor;
    /// Its states "HintOnEnter" and "HintOnEnter_Rocket" must lead to `ShowHintLetter`.
    Ref<Animator> hintImage;
    /// "Selection_Enter", and the flag "bullseye".
    Ref<Animator> SelectionHightlight;
    /// "HintOnEnter", on the text's node.
    Ref<Animator> LetterAnimator;
    /// "x2Shake".
    Ref<Animator> TemplateAnimator;
    Ref<Node> CoinObj;
    SpritePtr emptySprite;
    SpritePtr cellSprite;
    LetterData MyData;
    Ref<LayoutElement> layoutElement;

    /// `registerLetter` may be empty.
    void Initialize(const LetterData& letter, const Register& registerLetter);
    void ShowHintLetter();
    Node& rectTransform() const { return GetNode(); }

    void OnPointerClick(const PointerEvent& event) override;
    bool IsPressable() const override { return picking && !IsRevealed(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWordCorrect(GEvent_Data_WordIsCorrect& info);
    void OnUpdateAsked(GEvent_Game_UpdateLetter& info);
    void OnHintGiven(GEvent_Data_HintGiven& info);
    void OnStatusChanged(GEvent_Data_OnLetterStatusChanged& info);
    void OnWordWrong(GEVent_Data_WordIsWrong& info);
    void BullseyeButtonClicked_listener(GEvent_Bullseye_Button_Clicked& info);

    bool IsRevealed() const;
    void UpdateLetter(const std::string& HintType = "", int index = 0);
    /// Runs `action` when a rocket reaches its cell of that index: at once for the first.
    TaskHandle AtRocketStep(int index, Action action);
    void DrawEmpty(bool withHintPicture);
    void DrawHinted(bool byRocket, int index);
    void DrawFound();
    void ShowHighlight(bool shown);
    void FireOneCoin();

    bool picking = false;
    bool CoinOnNextUpdate = false;
    TaskHandle deactiveHighlightCor;
    TaskHandle pendingHint;
};

}  // namespace corvel
