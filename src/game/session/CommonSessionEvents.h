#pragma once

// The events of no module that carry a session or a letter; core/events/CommonEvents.h has the others. Nothing raises
// them yet.

#include <memory>
#include <optional>

#include "core/events/GEvent.h"
#include "engine/draw/Sprite.h"
#include "game/session/LetterData.h"

namespace corvel {

class LevelSession;

struct GEvent_PreviewUpdate : GEvent<GEvent_PreviewUpdate> {
    std::shared_ptr<LevelSession> session;
    SpritePtr EmptyPreviewSprite;
    SpritePtr FilledSprite;
};

namespace gevent::game::controller {

struct GEvent_Bullseye_Button_Clicked : GEvent<GEvent_Bullseye_Button_Clicked> {
    bool Active = false;
    std::optional<LetterData> AnimateClicked;
};

struct GEvent_Bullseye_LetterSelected : GEvent<GEvent_Bullseye_LetterSelected> {
    std::optional<LetterData> Data;
};

struct GEvent_UIWordsPanelController_Initialize : GEvent<GEvent_UIWordsPanelController_Initialize> {
    std::shared_ptr<LevelSession> session;
};

}  // namespace gevent::game::controller

namespace gevent::game::letter {

struct GEvent_LetterControlManager_Initialize : GEvent<GEvent_LetterControlManager_Initialize> {
    std::shared_ptr<LevelSession> session;
};

}  // namespace gevent::game::letter

}  // namespace corvel
