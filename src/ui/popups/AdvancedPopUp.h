#pragma once

#include "engine/scene/Node.h"
#include "ui/popups/PopUpAdvanceConfig.h"

namespace corvel {

/// Base of a feature screen: a whole popup with its own logic, opened by alias with `PopUp::ShowAdvancedPopUp`.
///
/// To add one, derive from this, write a builder `MyScreen& BuildMyScreen(Node& parent)` whose root carries the screen
/// and a canvas and blocks input, and list it in app/FeatureScreens.cpp. `kit::AddSheet` gives such a root, and
/// `kit::AddAnimationPanel` its entrance and exit; AnnouncementPopUp is a short example.
///
/// One instance is made at start and kept hidden between openings. Shortly after it is shown for one frame, unseen
/// and without `InitializePopUp`, so `OnEnable` and `OnDisable` must cope with a screen that was never opened.
class AdvancedPopUp : public Component {
public:
    /// The back key calls `ClosePopUp`.
    bool AndroidBackClosable = false;

    /// Runs the opening, on a node that has just been shown or was shown already. The options may be null and last
    /// only for the call: keep them with `OptionsAs`.
    virtual void InitializePopUp(const PopUpAdvanceConfig* config) = 0;
    /// Runs the closing, which ends in `Hide`: nobody else hides a screen.
    virtual void ClosePopUp() = 0;

    bool IsShown() const { return GetNode().IsActive(); }

protected:
    void Hide() { GetNode().SetActive(false); }
};

}  // namespace corvel
