#pragma once

#include "engine/draw/OpacityGroup.h"
#include "engine/layout/LayoutElement.h"
#include "engine/scene/Node.h"

namespace corvel {

/// One entry of the strip of languages: wide when it is the chosen one, narrow otherwise.
class LangSlate : public Component {
public:
    static constexpr float chosenWidth = 350;
    static constexpr float otherWidth = 240;

    /// The two looks.
    Ref<Node> ActiveGO;
    Ref<Node> InactiveGO;
    /// The body, which folds away towards the ends of the strip.
    Ref<Node> MainRT;
    Ref<LayoutElement> myLE;
    Ref<OpacityGroup> myCG;

    bool active = false;
    /// Both looks are hidden.
    bool ForceDeactive = false;

    void SetTo(bool Active);
    void ForceDeactivateAll(bool deactivate);

    /// Keeps the body where it is.
    void SetXPivot(float pivot);
    /// Along x only.
    void SetScale(float scale);
    /// Centres the body in the entry, whatever its pivot.
    void FixMain();

private:
    void ShowLook();
};

}  // namespace corvel
