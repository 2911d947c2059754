#pragma once

#include <optional>

#include "ui/popups/AdvancedPopUp.h"

namespace corvel {

class TButton;
class Template_Animation_UIPanel;

/// A screen that tells the player something once: closing it leaves a mark in the profile.
class AnnouncementPopUp : public AdvancedPopUp {
public:
    Ref<Template_Animation_UIPanel> animationPanel;
    Ref<TButton> closeButton;

    /// Takes a `WhatsNewPopUpAdvanceConfig`.
    void InitializePopUp(const PopUpAdvanceConfig* options) override;
    /// Only the first close of an opening counts.
    void ClosePopUp() override;

protected:
    void OnCreate() override;
    virtual void MarkSeen() = 0;

private:
    void OnExited();

    std::optional<WhatsNewPopUpAdvanceConfig> config;
    bool closing = false;
};

/// For a returning player, at start.
class WhatsNewPopUp : public AnnouncementPopUp {
protected:
    void MarkSeen() override;
};

/// Before the first level of letters and words.
class NewGameModePopUp : public AnnouncementPopUp {
protected:
    void MarkSeen() override;
};

WhatsNewPopUp& BuildWhatsNewPopUp(Node& parent);
NewGameModePopUp& BuildNewGameModePopUp(Node& parent);

}  // namespace corvel
