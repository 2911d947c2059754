/*
 * Keeps one cell in step with the game through events, each compared with the cell's own letter id
 * or state. The handlers for correct words and status changes store the new LetterData without
 * drawing the letter. UpdateLetter draws it later, when an update is asked for or a hint is given,
 * and picks the empty, hinted or found look from the stored state. A hinted letter is written in a
 * second step, when the hint picture's animation calls ShowHintLetter. Highlighting for a pick
 * runs beside this and ends once the letter is revealed.
 */
#include "play/wordgame/panel/UILetter.h"

#include "core/sound/SoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"
#include "engine/layout/LayoutElement.h"
#include "engine/text/Text.h"
#include "game/currency/CurrencyUI.h"
#include "game/session/SessionEvents.h"
#include "play/PlayEvents.h"
#include "play/wordgame/WordGameEvents.h"
#include "ui/particles/ParticleManager.h"

namespace corvel {
namespace {

constexpr float pickedHighlightSeconds = 1;

}  // namespace

void UILetter::OnEnable() {
    GEvent_Data_WordIsCorrect::RegisterListener(this, &UILetter::OnWordCorrect);
    GEvent_Game_UpdateLetter::RegisterListener(this, &UILetter::OnUpdateAsked);
    GEvent_Data_HintGiven::RegisterListener(this, &UILetter::OnHintGiven);
    GEvent_Data_OnLetterStatusChanged::RegisterListener(this, &UILetter::OnStatusChanged);
    GEVent_Data_WordIsWrong::RegisterListener(this, &UILetter::OnWordWrong);
    GEvent_Bullseye_Button_Clicked::RegisterListener(this, &UILetter::BullseyeButtonClicked_listener);
}

void UILetter::OnDisable() {
    GEvent_Data_WordIsCorrect::UnregisterListener(this, &UILetter::OnWordCorrect);
    GEvent_Game_UpdateLetter::UnregisterListener(this, &UILetter::OnUpdateAsked);
    GEvent_Data_HintGiven::UnregisterListener(this, &UILetter::OnHintGiven);
    GEvent_Data_OnLetterStatusChanged::UnregisterListener(this, &UILetter::OnStatusChanged);
    GEVent_Data_WordIsWrong::UnregisterListener(this, &UILetter::OnWordWrong);
    GEvent_Bullseye_Button_Clicked::UnregisterListener(this, &UILetter::BullseyeButtonClicked_listener);
    deactiveHighlightCor.Stop();
}

void UILetter::Initialize(const LetterData& letter, const Register& registerLetter) {
    if (!myImage) myImage = GetNode().GetInChildren<Image>(Inactive::Include);
    if (!myText) myText = GetNode().GetInChildren<Text>(Inactive::Include);
    if (!layoutElement) layoutElement = GetNode().GetOrAdd<LayoutElement>();
    CoinOnNextUpdate = false;
    ShowHighlight(false);
    MyData = letter;
    // A cell from the pool may still show its former letter, which drawing a hinted one would leave.
    DrawEmpty(false);
    UpdateLetter();
    if (registerLetter) registerLetter(GetNode(), *layoutElement);
}

bool UILetter::IsRevealed() const {
    return MyData.State() == LetterState::Hinted || MyData.State() == LetterState::Found;
}

void UILetter::OnWordCorrect(GEvent_Data_WordIsCorrect& info) {
    const IntVector id = MyData.LetterID();
    const auto letters = info.correctWord.Letters();
    // X of a letter's id is its word's id and Y its index in that word: cell {3, 2} takes
    // letters[2] of word 3. A word too short for that index leaves the copy as it was.
    if (info.correctWord.WordID() == id.X && id.Y < std::ssize(letters)) MyData = letters[static_cast<size_t>(id.Y)];
}

void UILetter::OnUpdateAsked(GEvent_Game_UpdateLetter& info) {
    if (info.ID == MyData.LetterID()) UpdateLetter();
}

void UILetter::OnHintGiven(GEvent_Data_HintGiven& info) {
    if (info.letter.LetterID() != MyData.LetterID()) return;
    MyData = info.letter;
    UpdateLetter(info.HintType, info.index);
    ShowHighlight(false);
}

void UILetter::OnStatusChanged(GEvent_Data_OnLetterStatusChanged& info) {
    if (info.data.LetterID() != MyData.LetterID()) return;
    MyData = info.data;
    if (!IsRevealed()) return;
    // The coin is only noted here, as MyData no longer holds the Coin state. The next UpdateLetter
    // of the revealed cell lets it fly, once.
    if (info.lastState == LetterState::Coin) CoinOnNextUpdate = true;
    ShowHighlight(false);
}

void UILetter::OnWordWrong(GEVent_Data_WordIsWrong& info) {
    // A wrong word counts only when it is flagged as repeated and is this cell's word. The cells
    // of a row share that word id, so the whole row shakes.
    if (!info.isRepeated || !info.WordData || info.WordData->WordID() != MyData.LetterID().X) return;
    TemplateAnimator->SetSpeed(2);
    TemplateAnimator->Play("x2Shake");
}

void UILetter::UpdateLetter(const std::string& HintType, int index) {
    const bool byRocket = HintType == "Rocket";
    const int step = byRocket ? index : 0;
    AtRocketStep(step, [this] { CoinObj->SetActive(MyData.State() == LetterState::Coin); });

    if (!IsRevealed()) return DrawEmpty(MyData.State() == LetterState::Chest);
    if (MyData.State() == LetterState::Hinted) {
        DrawHinted(byRocket, index);
    } else {
        DrawFound();
    }
    if (std::exchange(CoinOnNextUpdate, false)) AtRocketStep(step, [this] { FireOneCoin(); });
}

// Step 3 waits 3 * 0.3 = 0.9 seconds. Step 0 acts within the call and returns an empty handle, so
// there is nothing left to stop.
TaskHandle UILetter::AtRocketStep(int index, Action action) {
    if (index > 0) return After(Seconds(ROCKET_DELAY * static_cast<float>(index)), std::move(action));
    action();
    return {};
}

void UILetter::DrawEmpty(bool withHintPicture) {
    myText->GetNode().SetActive(false);
    myText->SetText("");
    myText->SetColor(Color::White());
    myImage->SetColor(hiddenColor);
    myImage->SetSprite(emptySprite);
    hintImage->GetNode().SetActive(withHintPicture);
}

void UILetter::DrawHinted(bool byRocket, int index) {
    myText->SetColor(Color::White());
    myImage->SetColor(hiddenColor);
    myImage->SetSprite(emptySprite);
    // The text is not written here, since ShowHintLetter does that when the animation gets there.
    // The handle is kept so that DrawFound can cancel a hint that has not begun.
    pendingHint = AtRocketStep(index, [this, byRocket] {
        hintImage->GetNode().SetActive(true);
        hintImage->Play(byRocket ? "HintOnEnter_Rocket" : "HintOnEnter");
    });
}

void UILetter::DrawFound() {
    // A hint that is still on its way, or still animating the letter, would paint over this.
    pendingHint.Stop();
    hintImage->GetNode().SetActive(false);
    myText->GetNode().SetActive(false);

    myText->SetText(MyData.Value());
    myText->SetColor(textColor);
    myText->GetNode().SetActive(true);
    myImage->SetColor(Color::White());
    myImage->SetSprite(cellSprite);
}

void UILetter::ShowHintLetter() {
    myText->SetText(MyData.Value());
    myText->SetColor(Color::White());
    myText->GetNode().SetActive(true);
    LetterAnimator->Play("HintOnEnter");
}

void UILetter::FireOneCoin() {
    const Ref<ParticleManager> particles = ParticleManager::i();
    const Ref<CurrencyUI> counter = CurrencyUI::GetInstance("Money");
    // Without the particle manager or the money counter no coin flies, and as the flag is already
    // cleared, it is not tried again later.
    if (!particles || !counter) return;
    particles->GiveMeCoin().Animate({
        .startPosition = GetNode().WorldPosition(),
        .targetPosition = counter->AnimationTarget().WorldPosition(),
        .waitOnAir = 0.25F,
        .moveTime = particles->moveTime,
        .curve_x = particles->moveCurve_X,
        .curve_y = particles->moveCurve_Y,
        .almostFinishCallback = Bind(counter.Get(),
                                     [counter, seconds = particles->forceWait] {
                                         counter->UpdateAndAnimate(seconds);
                                         SoundSystem::Play("singlecoin");
                                     }),
        .advanceAlmostFinishedCallback = 0.8F,
    });
}

void UILetter::BullseyeButtonClicked_listener(GEvent_Bullseye_Button_Clicked& info) {
    if (IsRevealed()) return;
    // An active button highlights each unrevealed cell. An inactive one clears them except for the
    // picked cell, which goes on below and keeps its highlight for another second.
    if (info.Active || info.AnimateClicked != MyData) return ShowHighlight(info.Active);

    picking = false;
    SelectionHightlight->SetBool("bullseye", true);
    if (!deactiveHighlightCor) {
        deactiveHighlightCor = After(Seconds(pickedHighlightSeconds), [this] { ShowHighlight(false); });
    }
}

void UILetter::ShowHighlight(bool shown) {
    picking = shown;
    // Stopped in both cases: a timer from an earlier pick would otherwise hide a highlight shown
    // since.
    deactiveHighlightCor.Stop();
    SelectionHightlight->GetNode().SetActive(shown);
    if (!shown) return;
    // The flag leads from any state to the picked one, so it has to be cleared before the entrance
    // plays.
    SelectionHightlight->SetBool("bullseye", false);
    SelectionHightlight->Play("Selection_Enter");
}

void UILetter::OnPointerClick(const PointerEvent& /*event*/) {
    if (!IsPressable()) return;
    // A click only announces the letter. The cell itself changes when later events reach the
    // handlers above.
    GEvent_Bullseye_LetterSelected event{.Data = MyData};
    event.Description = "GE: A Bullseye Letter was selected";
    event.FireEvent();
}

}  // namespace corvel
