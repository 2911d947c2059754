#pragma once

#include <optional>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace corvel {

class Animator;
class Graphic;

/// Lights up a button that has something waiting behind it.
class UIButtonNotification : public Component {
public:
    /// Each may be left out.
    Ref<Graphic> background;
    Ref<Graphic> outline;
    Ref<Graphic> icon;
    /// Has the states "shake" and "HiddenCompleted".
    Ref<Animator> animator;

    /// A colour that is not given stays as it is.
    void SetButtonColors(std::optional<Color> backColor, std::optional<Color> outlineColor,
                         std::optional<Color> iconColor, bool animate) const;
    void PlayShakeAnimation() const;
    void PlayReward() const;
};

}  // namespace corvel
