#pragma once

// What the Corvel controller and its views tell each other.

#include <functional>
#include <memory>
#include <string>

#include "core/events/GEvent.h"
#include "engine/draw/Sprite.h"
#include "game/session/KeyData.h"

namespace corvel {

class LevelSession;

using GetSpriteFromKeyDelegate = std::function<SpritePtr(ImgKeyEnum colour, const std::string& letter, bool isFree)>;

struct GEvent_InitializeKeyBoard : GEvent<GEvent_InitializeKeyBoard> {
    std::shared_ptr<LevelSession> session;
};

struct GEvent_InitializePreview : GEvent<GEvent_InitializePreview> {
    std::shared_ptr<LevelSession> session;
    GetSpriteFromKeyDelegate Get_SpriteDelegate;
    SpritePtr EmptyPreviewSprite;
};

struct GEvent_ImageTwoImagesPanelInitialize : GEvent<GEvent_ImageTwoImagesPanelInitialize> {
    std::string Image1Key;
    std::string Image2Key;
};

struct GEvent_KeyBoardKeyClicked : GEvent<GEvent_KeyBoardKeyClicked> {
    KeyData data;
};

/// A slot of the answer that holds a key has been tapped.
struct GEvent_PreviewKeyClicked : GEvent<GEvent_PreviewKeyClicked> {
    KeyData data;
};

struct GEvent_KeyAdded : GEvent<GEvent_KeyAdded> {
    /// The key as it now stands.
    KeyData data;
    /// The tile for the slot, the empty slot, and the tile in the key's own colour.
    SpritePtr sprite;
    SpritePtr emptySprite;
    SpritePtr NonFreeSprite;
};

/// The key of a `GEvent_KeyAdded` has begun to fly.
struct GEvent_KeyAdded_Particles : GEvent<GEvent_KeyAdded_Particles> {
    KeyData data;
    SpritePtr sprite;
    SpritePtr emptySprite;
    SpritePtr NonFreeSprite;
    /// Takes an action to run when the key has landed.
    std::function<void(Action)> RegisterForEndParticle;
};

struct GEvent_KeyRemoved : GEvent<GEvent_KeyRemoved> {
    /// The key, no longer placed.
    KeyData data;
    SpritePtr sprite;
    SpritePtr emptySprite;
    /// The slot that it has left.
    int PreviewPosition = 0;
};

/// A hint has moved a key from a wrong slot to its own.
struct GEvent_Hint_MoveLetterInsidePreview : GEvent<GEvent_Hint_MoveLetterInsidePreview> {
    KeyData data;
    SpritePtr sprite;
    SpritePtr emptySprite;
    SpritePtr NonFreeSprite;
    /// The slot that it has left.
    int LastSelectedPosition = 0;
};

/// A hint has placed a key.
struct GEvent_Hint : GEvent<GEvent_Hint> {};

/// The answer is full, and wrong.
struct GEvent_PlayerNotWon : GEvent<GEvent_PlayerNotWon> {
    std::shared_ptr<LevelSession> session;
};

struct GEvent_PlayerWon : GEvent<GEvent_PlayerWon> {
    std::shared_ptr<LevelSession> session;
};

}  // namespace corvel
