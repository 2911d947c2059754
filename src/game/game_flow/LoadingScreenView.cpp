/*
 * Builds the loading scene in code: a node that carries the manager, and on it a canvas with the
 * sky, the waiting tiles and the curtain's animator. The canvas root is what the manager switches
 * on and off, so the manager's own node stays on between loads.
 */
#include "game/game_flow/LoadingScreenView.h"

#include <array>

#include "engine/draw/HitArea.h"
#include "game/game_flow/LoadingScreenManager.h"
#include "ui/background/BackgroundCanvas.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

constexpr float coverSeconds = 0.15F;
constexpr float revealSeconds = 0.2F;

/// Shows the sky that the last scene had, so that only what stands in front of it seems to change.
class SameSky : public Component {
protected:
    // Done at each enabling, not once, because the screen outlives the scenes and the sky may have
    // changed since the last load. With no sprite picked, the background keeps its own.
    void OnEnable() override {
        if (BackgroundCanvas::LastPickedSprite) GetNode().Get<Image>()->SetSprite(BackgroundCanvas::LastPickedSprite);
    }
};

/// They come in only when a load takes long enough to be noticed.
void AddHoppingTiles(Node& content) {
    Node& group = kit::AddNode(content, "Waiting", kit::Center({700, 300}));
    kit::Arrive(group, kit::Entrance::Fade, 0.5F);
    kit::AddHeadline(group, "<LOADING>", 64, kit::Bottom({700, 100}));

    Node& row = kit::AddNode(group, "Tiles", kit::Top({400, 180}));
    auto& animator = row.Add<Animator>();
    animator.realTime = true;
    AnimationClip& hop = animator.AddState("hop", 0.9F).Loop();
    float step = 0;
    for (const kit::Tone& tone : std::array{kit::green, kit::pink, kit::orange}) {
        // The steps 0, 1 and 2 put the tiles at -120, 0 and 120 and start them at 0, 0.13 and 0.26
        // seconds. The last lands at 0.70, which leaves a rest of 0.2 seconds before the loop of
        // 0.9 begins again.
        const kit::Place place = kit::Center({96, 96}, {(step - 1) * 120, 0});
        const float start = step++ * 0.13F;
        hop.Nudge(kit::AddSlab(row, tone, place, kit::corners::tile).GetNode(),
                  {{start, {0, 0}}, {start + 0.22F, {0, 56}, Ease::OutQuad}, {start + 0.44F, {0, 0}, Ease::InQuad}});
    }
    animator.StartIn("hop");
}

}  // namespace

void BuildLoadingScene(Node& scene) {
    auto& manager = scene.AddChild("LoadingScreen").Add<LoadingScreenManager>();
    const kit::ScreenCanvas screen = kit::AddCanvas(manager.GetNode(), "Loading", kit::layer::loading);
    screen.back.Add<HitArea>();
    kit::AddBackground(screen.back).GetNode().Add<SameSky>();
    AddHoppingTiles(screen.content);

    auto& curtain = screen.root.Add<Animator>();
    curtain.realTime = true;
    curtain.AddState("enter", coverSeconds).Alpha(screen.group, 0, 1);
    curtain.AddState("exit", revealSeconds).Alpha(screen.group, 1, 0, Ease::InQuad);
    manager.curtain = curtain;
    manager.SceneThings = screen.root;
    // The manager was added before it had SceneThings, so its OnCreate may have found nothing to
    // switch off.
    screen.root.SetActive(false);
}

}  // namespace corvel
