/*
 * Gives the general game flow Corvel's scene names and the place of its settings, and owns the
 * links through which other code reaches the flow.
 */
#pragma once

#include "game/game_flow/GameFlow_Template.h"

namespace corvel {

class GameFlowLinks;

/// Corvel's game flow: its scenes and the upgrades of its saves.
class GameFlow : public GameFlow_Template {
public:
    static constexpr const char* GameBehaviour_ResLocation = StartupBehaviour::resourceName;

    static constexpr const char* splashScene = "Splash";
    static constexpr const char* loadingScene = "LoadingScene";
    static constexpr const char* menuScene = "Menu";
    static constexpr const char* mapScene = "LevelsMenu";

    std::string splashSceneName() const override { return splashScene; }
    std::string menuSceneName() const override { return menuScene; }
    std::string loadingSceneName() const override { return loadingScene; }
    std::string levelsMenuSceneName() const override { return mapScene; }
    std::string IAPMarketScene() const override { return "IAPMarket"; }
    std::string gameSceneName() const override;
    std::string GameBehaviour_ResourcesLocation() const override { return GameBehaviour_ResLocation; }

    // The flag is static, so it marks the whole program and not just this object;
    // `GameFlowLinks::IsTestInstance` reads it.
    void ThisInstanceIsTest() override { isThisInstanceTest = true; }

protected:
    void FirstInit() override;
    void AdaptGame(int version) override;
    void OnCreate() override;

private:
    // Stays null on an object that is not the instance. A `shared_ptr` can be destroyed while its
    // type is only declared, so the forward declaration above is enough.
    std::shared_ptr<GameFlowLinks> links;
};

}  // namespace corvel
