#pragma once

#include <vector>

#include "ui/popups/AdvancedPopUp.h"

namespace corvel {

class Animator;
class LevelsMenuFactory;
class LevelsMenuSlateUI;
class OpacityGroup;
class TButton;

/// The level list: the tiles as rows, a page at a time. The levels open it, from their bar and after a new rank.
class LevelsMenuPopup : public AdvancedPopUp {
public:
    static constexpr int ELEMENTS_PER_PAGE = 6;

    /// The whole popup's. While it is at 0 nothing in it can be pressed, nor anything behind it.
    Ref<OpacityGroup> opacity;
    /// Plays "enter" as the list comes into sight.
    Ref<Animator> animator;
    Ref<LevelsMenuFactory> levelsMenuSlateFactory;
    Ref<TButton> closeButton, previousButton, nextButton;
    /// Lies over the list while that is out of sight.
    Ref<Node> blocker;

    /// Without options it keeps those that it had.
    void InitializePopUp(const PopUpAdvanceConfig* config) override;
    /// An interstitial may come before the options' `DoOnClose`.
    void ClosePopUp() override;

    void NextPage();
    void PreviousPage();
    void ShowSettings();
    /// Leaves the list without closing it, if the shop opens. If it was to close by itself, it still does.
    void ShowMarket();
    void OnCloseSettingsPanel(bool languageChanged);

protected:
    void OnCreate() override;

private:
    enum class Phase { Closed, Open, AwaitingAd, FadingOut };

    void SetInSight(bool inSight);
    void ShowPageOfRank();
    void InitializeSlates();
    void UpdateButtons() const;
    void Close();
    void FinishClosing();
    void RestartIfDue();

    LevelsMenuPopUpAdvanceConfig advanceConfig{false, 0, nullptr};
    std::vector<Ref<LevelsMenuSlateUI>> levelSlatesUI;
    int currentPage = 0;
    int maxTile = 0;
    Phase phase = Phase::Closed;
    TaskHandle autoClose;
    /// A change of language has ended the session, so the level behind the list cannot go on.
    bool restartDue = false;
};

LevelsMenuPopup& BuildLevelsMenuPopup(Node& parent);

}  // namespace corvel
