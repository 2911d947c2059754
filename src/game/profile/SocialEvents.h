#pragma once

#include "engine/base/Seam.h"

namespace corvel {

/// What the profile tells the social service.
class SocialEvents : public Seam<SocialEvents> {
public:
    /// Once for every rank gained.
    virtual void LogAchieveLevelEvent(float /*level*/) {}
};

}  // namespace corvel
