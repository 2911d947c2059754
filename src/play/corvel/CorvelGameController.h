#pragma once

#include <optional>
#include <string>

#include "game/game_flow/level/GameController_Template.h"
#include "play/corvel/CorvelEvents.h"

namespace corvel {

class BackgroundCanvas;
class OpacityGroup;
class TutorialManager;
struct GEvent_PopUpLevelUp_Closed;
struct GEvent_PopUpRoulette_Closed;
struct GEvent_PopUpWin_Closed;
struct GEvent_UseHint;

/// Runs a level of the main mode. It moves the session's keys between the keyboard and the answer, and the views learn
/// of each move from an event. A wrong answer costs nothing, and the level cannot be lost.
class CorvelGameController : public GameController_Template<CorvelGameController> {
public:
    /// The board's, which fades when the level is won.
    Ref<OpacityGroup> canvasGroup;
    SpritePtr PreviewEmptySprite;
    Ref<BackgroundCanvas> bgCanvas;
    Ref<TutorialManager> tutorialManager;

    // The start and the end of the level (CorvelGameController.cpp).

    /// Builds the board and starts the checks.
    void Initialize();
    static void InitializeKeyBoard();
    void InitializePreview() const;
    static void InitiazlieTwoImagesPanel();
    void GameStart(const GCCheckParameters& p) override;
    void LevelFinished() override;
    void PlayerBackToMenu() override;
    static void OpenSettingsPanel();

    // The moves (CorvelMoves.cpp).

    /// A key that was given is blue, whatever its own colour. May be null.
    static SpritePtr GetSpriteFromDictionary(ImgKeyEnum imgenum, const std::string& c, bool itsFree);
    /// The first empty slot; the length of the answer when there is none.
    static int NextPreviewCharPointer();
    /// The letters before that slot.
    static std::string Constructed_PreviewWord();

    void OnKeyBoardKeyClicked(GEvent_KeyBoardKeyClicked& info);
    void OnPreviewKeyClicked(GEvent_PreviewKeyClicked& info);
    void RemoveKeyFromPreview(const KeyData& key, bool ignoreEvent) const;
    /// Judges the row after a moment, in which a wrong one can still be changed.
    void CheckEndGame();
    void OnHintUsedListener(GEvent_UseHint& data);
    /// A slot, at random, that is empty or `filled` with a wrong key. -1 when there is none.
    static int hint_RandomNoFreeKey(bool& filled);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    virtual void CheckRoulette();
    virtual void After_Roulette_PopUp_Closed(GEvent_PopUpRoulette_Closed& event);
    virtual void After_PopUpLevelUpClosed(GEvent_PopUpLevelUp_Closed& event);

private:
    Task FadeCanvasGroup() const;
    void ShowWinPopUp() const;
    void After_PopUpWinClosed(GEvent_PopUpWin_Closed& event);

    void AnnouncePlaced(const KeyData& key, const char* description) const;
    bool GiveLetter();
    bool BringRightKey(int slot) const;
    static void FinishFirstLetterTutorial();
    void CheckIfFull();
    static bool IsAnswerRight();
    bool HasToCheckEndGame() const { return CheckEndgameCoroutine.IsRunning(); }
    Task JudgeRow();

    TaskHandle CheckEndgameCoroutine;
};

}  // namespace corvel
