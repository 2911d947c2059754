#pragma once

#include <vector>

#include "engine/draw/Graphic.h"
#include "ui/widgets/IUI_GrandientAnimable.h"

namespace corvel {

/// Sweeps or turns gradients in cycles of scaled time.
class UIGradient_Anim : public Component {
public:
    /// Components that are an `IUI_GrandientAnimable`. Left empty, each list is filled from this node.
    std::vector<Ref<Component>> myGrads;
    std::vector<Ref<Graphic>> myImages;
    bool StartOnEnable = true;
    /// The colours change places at each wrap of the offset, so that the sweep never jumps.
    bool Animate_Offset = true;
    bool Animate_Angle = false;
    bool ReverseAnim = false;
    /// Seconds of one cycle.
    float OnCicleTime = 3;

    /// Each of these reads the first gradient and writes them all.
    float offset() const;
    void SetOffset(float value);
    /// From 0 at -180 degrees to 1 at 180.
    float angle() const;
    void SetAngle(float value);
    Color color1() const;
    void SetColor1(Color value);
    Color color2() const;
    void SetColor2(Color value);

    /// Goes on from the present offset. Does nothing while a cycle runs.
    void Play();
    void Stop();
    void SwitchColors();
    void SetImagesDirty();

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    /// Those of `myGrads` that still exist and are a `T`.
    template <class T>
    std::vector<T*> Gradients() const;
    Task Cycle();

    TaskHandle Animation;
};

}  // namespace corvel
