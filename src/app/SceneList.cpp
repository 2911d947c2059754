#include "app/SceneList.h"

#include "core/bootstrap/VortanController.h"
#include "engine/scene/Scenes.h"

namespace corvel {
namespace {

void BuildSplash(Node& scene) {
    scene.AddChild("Modules").Add<VortanController>();
}

}  // namespace

void RegisterScenes() {
    Scenes::Register("Splash", BuildSplash);
}

}  // namespace corvel
