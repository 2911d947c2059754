#pragma once

#include <memory>
#include <string>

#include "core/util/Singleton.h"

namespace corvel {

/// Covers the screen while another scene loads, and outlives every scene. A request is ignored while one is under way,
/// without a loading screen, and for a scene that does not exist.
class LoadingScreenManager_Template : public SingletonPersistant<LoadingScreenManager_Template> {
public:
    /// From a request until the screen is hidden again.
    static inline bool InLoadingScreen = false;

    /// Shown only during a load.
    Ref<Node> SceneThings;

    /// The first argument is not used. `callback` runs when the new scene replaces the old one.
    static void LoadScene(const std::string& loadingScene, const std::string& sceneToLoad, Action callback = nullptr);
    static void LoadScene(const std::string& loadingScene, int sceneToLoad, Action callback = nullptr);
    static void LoadScene(int loadingScene, const std::string& sceneToLoad, Action callback = nullptr);
    static void LoadScene(int loadingScene, int sceneToLoad, Action callback = nullptr);

    bool isLoading() const { return operation != nullptr; }
    /// From 0 to 1; 0 when idle.
    float operationProgress() const;

protected:
    // The steps of a load, in order. Each calls its continuation exactly once.

    virtual void ShowLoadingVisuals() = 0;
    virtual void LoadingVisualsUpdate(float progress) = 0;
    virtual void ShowCompletionVisuals(Action Continua) = 0;
    /// The new scene is held back until this continues.
    virtual void BeforeStart(Action continua) = 0;
    virtual void AfterStart(Action Continua) = 0;
    virtual void DisableUI(Action Continua) = 0;

    void OnCreate() override;

private:
    void Init(std::string target, Action callback);
    Task Load(std::string target);
    void FinishOperation();
    Task Activate();
    void Hide();
    void OnSceneUnloaded(const std::string& scene);

    std::shared_ptr<SceneLoad> operation;
    Action localCallback;
};

}  // namespace corvel
