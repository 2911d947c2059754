#pragma once

#include <vector>

#include "engine/draw/Image.h"
#include "ui/widgets/CoverFader.h"

namespace corvel {

/// Fades the whole screen with a cover, and switches off what is behind for as long as that is opaque.
class FakeFadeCanvas : public CoverFader {
public:
    /// Only these can be the instance. A second one destroys its own node.
    bool isSingleton = false;
    bool DoDontDestroyOnLoad = false;
    Ref<Image> RealBackground;
    std::vector<Ref<Node>> objetsToDisable;

    /// May be empty.
    static Ref<FakeFadeCanvas> i();
    static Ref<FakeFadeCanvas> instance() { return i(); }
    /// Those of the instance's `RealBackground`; without one, none and white.
    static SpritePtr BackgroundSprite();
    static Color RealBGColor();

    /// A soft fade takes `from` from the cover as it is. `after` gets the cover's opacity.
    void FadeTo(float from, float to, float timeToFade, AlphaCallback after = nullptr, bool soft = false);
    void SetActiveAllObjs(bool value);

protected:
    void OnCreate() override;
    void OnEnable() override;

    virtual Task fadeTo(float from, float to, float time, AlphaCallback after);

private:
    static inline Ref<FakeFadeCanvas> current;
};

/// Marks the foreground of a set of cover fades.
class FakeFGCanvas : public Component {};

}  // namespace corvel
