#include "ui/kit/Canvases.h"

#include "engine/draw/Camera.h"
#include "ui/kit/Place.h"
#include "ui/resolution/SafeAreaHelper.h"

namespace corvel::kit {
namespace {

/// Watches the safe area for itself, since the oldest helper, which would, may be on a hidden popup.
class WatchfulSafeArea : public SafeAreaHelper {
protected:
    void OnFrame() override {
        SafeAreaHelper::OnFrame();
        SafeAreaChanged();
    }
};

}  // namespace

ScreenCanvas AddCanvas(Node& parent, std::string name, int order) {
    Node& root = parent.AddChild(std::move(name));
    auto& camera = root.Add<Camera>();
    camera.isMain = false;
    camera.depth = order;
    auto& canvas = root.Add<Canvas>(CanvasMode::Camera, order);
    canvas.SetCamera(camera);
    // Under an active parent the canvas has already placed itself as an overlay, and taken the camera with it.
    root.SetLocalPosition({0, 0});
    auto& group = root.Add<OpacityGroup>();

    Node& back = AddNode(root, "Back");
    Node& content = AddRoom(AddNode(root, "SafeArea"), {1080, 1920}, {1920, 1080});
    root.Add<WatchfulSafeArea>();
    return {root, canvas, group, back, content};
}

}  // namespace corvel::kit
