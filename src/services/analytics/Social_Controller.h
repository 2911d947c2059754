#pragma once

#include <string>

#include "core/bootstrap/VortanInitializer.h"
#include "engine/scene/Component.h"

namespace corvel {

/// Tells the social network that the game is in use: at the start, and after every pause.
class Social_Controller : public Component {
public:
    static void LogAchieveLevelEvent(float level);
    /// The shop has listed a product.
    static void LogViewContentEvent(const std::string& contentId, const std::string& currency, double price);

protected:
    void OnFirstFrame() override { Activate(); }
    void OnPause(bool paused) override;

private:
    static void Activate();
};

class SocialInitializer : public VortanInitializer {
public:
    SocialInitializer() : VortanInitializer({.vortanName = "SocialInit", .scriptingSymbols = {"V_SOC"}}) {}

    void Initialize(const VortanInitParameters& parameters) override;
};

}  // namespace corvel
