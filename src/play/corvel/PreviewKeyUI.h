#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "play/corvel/CorvelEvents.h"

namespace corvel {

class Animator;
class Image;
class TButton;
class Text;
class ToneFilter;

/// One slot of the answer. A key that was given is toned, and cannot be taken back.
class PreviewKeyUI : public Component {
public:
    static constexpr const char* wrongState = "PlayerWrongyUI_PlayerWrong";

    /// Kept hidden: the letter is part of the tile's picture.
    Ref<Text> charText;
    Ref<Image> myBackImage;
    Ref<ToneFilter> effect;
    Ref<TButton> myButton;
    /// Where flying keys start and land.
    Ref<Node> myImageRT;
    Ref<Animator> myAnimator;

    std::optional<KeyData> myData;
    SpritePtr mySprite;
    bool isInitialized = false;
    int myPosition = -1;
    Action AnimationCallback;

    void InitializeKey(std::optional<KeyData> data, SpritePtr sprite, int position);
    void ResetFromPool();
    /// Draws now, or when a key that sets off now has landed.
    void UpdateUI(bool DoWaitForAnimation);
    void KeyClicked() const;
    /// A key that was given stays still.
    void StartWrongAnimation() const;

    // For the slot's clips.
    void RestoreOriginalColor() const;
    void AnimationFinished() const { Call(AnimationCallback); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnKeyComing(GEvent_KeyAdded_Particles& info);
    void OnKeyRemoved(GEvent_KeyRemoved& info);
    void OnKeyMoved(GEvent_Hint_MoveLetterInsidePreview& info);
    bool IsAt(int position) const { return isInitialized && position == myPosition; }
    void Hold(std::optional<KeyData> key, SpritePtr sprite);
    void Draw() const;
};

}  // namespace corvel
