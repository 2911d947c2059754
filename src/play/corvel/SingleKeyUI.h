#pragma once

#include "engine/scene/Component.h"
#include "play/corvel/CorvelEvents.h"

namespace corvel {

class Image;
class OpacityGroup;
class TButton;
class Text;

/// One tile of the keyboard. It cannot be seen or pressed while its key stands in the answer.
class SingleKeyUI : public Component {
public:
    /// Kept hidden: the letter is part of the tile's picture.
    Ref<Text> charText;
    Ref<Image> BackImg;
    Ref<TButton> myButton;
    /// Where flying keys start and land.
    Ref<Node> myImageRT;
    Ref<OpacityGroup> myCanvas;

    bool Initialized = false;
    /// In the order of the keyboard.
    int myPosition = 0;
    KeyData myData;
    SpritePtr myBackSprite;

    void InitialzeKey(const KeyData& data, SpritePtr backSprite, int position);
    void ResetKeyFromPool() { Initialized = false; }
    /// Draws now, or when a key that sets off now has landed.
    void UpdateUI(const KeyData& data, bool doWaitToActivate);
    void KeyClicked() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnKeyAdded(GEvent_KeyAdded& info) { Follow(info.data, false); }
    void OnKeyRemoved(GEvent_KeyRemoved& info) { Follow(info.data, true); }
    void OnKeyMoved(GEvent_Hint_MoveLetterInsidePreview& info);
    bool Holds(const KeyData& key) const { return Initialized && key.KeyBoard_Position == myData.KeyBoard_Position; }
    void Follow(const KeyData& key, bool afterFlight);
    void Draw(const KeyData& key) const;

    TaskHandle rout;
};

}  // namespace corvel
