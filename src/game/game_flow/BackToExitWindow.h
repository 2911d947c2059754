#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace corvel {

/// Base of a scene's controller that lets the back key end the game: a first press warns, a second soon after quits.
class BackToExitWindow : public Component {
public:
    std::string BackToExit_Localization_Key = "<BACKTOEXIT>";
    /// Real seconds within which the second press must come.
    float BackToExit_Time = 3;
    bool BackToExit_firstClick = false;

    /// One press.
    void ExitApplication();

private:
    Task ResetBackToExit();
};

}  // namespace corvel
