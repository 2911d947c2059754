#pragma once

#include "ui/tutorial/AnimatedTutorialComponent.h"

namespace corvel {

/// A part that swells and shrinks while it is shown.
class GigglingTutorialComponent : public AnimatedTutorialComponent {
public:
    bool _UseGiggle = true;
    /// How far the scale swings each way.
    float GiggleDelta = 0.1F;
    /// The seconds from smallest to largest.
    float GiggleTime = 0.5F;

    virtual bool UseGiggle() const { return _UseGiggle; }

protected:
    void StartMotion() override;
    void StopMotion() override { giggling.Stop(); }

private:
    Task Giggle(Ref<Node> target);

    TaskHandle giggling;
};

}  // namespace corvel
