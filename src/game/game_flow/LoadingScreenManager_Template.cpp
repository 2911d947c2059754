/*
 * Changes scenes behind a cover. A request claims the static InLoadingScreen flag, and a coroutine
 * then loads the target with its activation held back. From there control passes through the
 * overridable steps, each handed the continuation that leads to the next, until Hide removes the
 * cover. The flag is cleared in Hide alone, so a step that drops its continuation leaves every
 * later request refused.
 */
#include "game/game_flow/LoadingScreenManager_Template.h"

#include <algorithm>

#include "core/util/Trace.h"

namespace corvel {

void LoadingScreenManager_Template::LoadScene(const std::string& /*loadingScene*/, const std::string& sceneToLoad,
                                              Action callback) {
    if (InLoadingScreen || !i() || sceneToLoad.empty()) return;
    if (Scenes::IndexOf(sceneToLoad) < 0) return Trace::LogError("LoadingScreen: there is no scene " + sceneToLoad);
    // Claimed before the load starts, so a second request in the same frame is already turned
    // away.
    InLoadingScreen = true;
    i()->Init(sceneToLoad, std::move(callback));
}

void LoadingScreenManager_Template::LoadScene(const std::string& loadingScene, int sceneToLoad, Action callback) {
    LoadScene(loadingScene, Scenes::NameOf(sceneToLoad), std::move(callback));
}

void LoadingScreenManager_Template::LoadScene(int loadingScene, const std::string& sceneToLoad, Action callback) {
    LoadScene(Scenes::NameOf(loadingScene), sceneToLoad, std::move(callback));
}

void LoadingScreenManager_Template::LoadScene(int loadingScene, int sceneToLoad, Action callback) {
    LoadScene(Scenes::NameOf(loadingScene), sceneToLoad, std::move(callback));
}

float LoadingScreenManager_Template::operationProgress() const {
    // Divided by the mark at which a held load counts as ready, so the bar reaches 1 while the
    // scene still waits; the clamp keeps it there once activation goes further.
    return operation ? std::clamp(operation->Progress() / SceneLoad::readyProgress, 0.0F, 1.0F) : 0;
}

void LoadingScreenManager_Template::OnCreate() {
    SingletonPersistant::OnCreate();
    if (SceneThings) SceneThings->SetActive(false);
}

void LoadingScreenManager_Template::Init(std::string target, Action callback) {
    localCallback = std::move(callback);
    Scenes::OnSceneUnloaded.AddUnique(this, &LoadingScreenManager_Template::OnSceneUnloaded);
    if (SceneThings) SceneThings->SetActive(true);
    Start(Load(std::move(target)));
}

Task LoadingScreenManager_Template::Load(std::string target) {
    Trace::Log("LoadingScreen: InitiateLoading");
    ShowLoadingVisuals();
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();

    operation = Scenes::LoadAsync(target);
    // Set before the first frame passes, or a quick load could swap the scenes before BeforeStart
    // has had its say.
    operation->allowActivation = false;
    for (float seen = 0; operation->Progress() < SceneLoad::readyProgress;) {
        // The exchange stores the present progress and yields the previous one, so the visuals
        // hear only of a figure that has moved.
        if (std::exchange(seen, operation->Progress()) != operation->Progress()) {
            LoadingVisualsUpdate(operationProgress());
        }
        co_await NextFrame();
    }
    ShowCompletionVisuals(Bind(this, &LoadingScreenManager_Template::FinishOperation));
}

void LoadingScreenManager_Template::FinishOperation() {
    if (operation) BeforeStart(Bind(this, [this] { Start(Activate()); }));
}

Task LoadingScreenManager_Template::Activate() {
    operation->allowActivation = true;
    co_await NextFrame();
    co_await NextFrame();
    AfterStart(Bind(this, [this] { DisableUI(Bind(this, &LoadingScreenManager_Template::Hide)); }));
}

void LoadingScreenManager_Template::Hide() {
    if (SceneThings) SceneThings->SetActive(false);
    InLoadingScreen = false;
    operation = nullptr;
}

void LoadingScreenManager_Template::OnSceneUnloaded(const std::string& /*scene*/) {
    // Unhooked at the first unload, so the callback belongs to this load and later scene changes
    // do not reach it.
    Scenes::OnSceneUnloaded.Remove(this, &LoadingScreenManager_Template::OnSceneUnloaded);
    CallOnce(localCallback);
}

}  // namespace corvel
