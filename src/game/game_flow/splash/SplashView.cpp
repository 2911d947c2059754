/*
 * Builds the splash canvas and one animator that moves all the logo's tiles. It holds them
 * transparent in "waiting" until `StartSplashAnimation` sets "start", then plays "drop", whose end
 * calls `FinishAnimation`.
 */
#include "game/game_flow/splash/SplashView.h"

#include "game/game_flow/splash/Canvas_Template.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

constexpr float dropSeconds = 0.5F;
constexpr float stagger = 0.1F;

void Drop(AnimationClip& clip, Node& tile, float delay) {
    // A tile with a delay of 0.2 lands at 0.475, is back up at 44 by 0.59 and rests at 0.7.
    const float lands = delay + dropSeconds * 0.55F;
    const float bounces = delay + dropSeconds * 0.78F;
    const float rests = delay + dropSeconds;
    clip.Alpha(tile.GetOrAdd<OpacityGroup>(), {{delay, 0}, {delay + 0.1F, 1}})
        .Nudge(tile, {{delay, {0, 520}},
                      {lands, {0, 0}, Ease::InQuad},
                      {bounces, {0, 44}, Ease::OutQuad},
                      {rests, {0, 0}, Ease::InQuad}});
}

}  // namespace

Canvas_Template& BuildSplashCanvas(Node& scene) {
    const kit::ScreenCanvas screen = kit::AddCanvas(scene, "SplashCanvas");
    kit::AddBackground(screen.back);
    Node& logo = kit::AddLogo(screen.content, kit::Center({960, 160}, {0, 90}));

    auto& splash = screen.root.Add<Canvas_Template>();
    auto& animator = screen.root.Add<Animator>();
    // The question about consent stops game time, and must not leave the tiles hanging in the air.
    animator.realTime = true;
    const std::vector<Animator*> tiles = logo.GetAllInChildren<Animator>(Inactive::Include);
    AnimationClip& waiting = animator.AddState("waiting");
    // The clip lasts until the last tile rests: six tiles take 0.5 + 0.1 * 5 = 1 second.
    AnimationClip& drop = animator.AddState("drop", dropSeconds + stagger * static_cast<float>(tiles.size() - 1));
    float delay = 0;
    for (Animator* ownEntrance : tiles) {
        // The tile's own entrance would otherwise compete with the shared clip for the same node.
        ownEntrance->SetEnabled(false);
        Node& tile = ownEntrance->GetNode();
        waiting.Alpha(tile.GetOrAdd<OpacityGroup>(), 0, 0);
        Drop(drop, tile, delay);
        delay += stagger;
    }
    drop.OnEnd(Bind(&splash, &Canvas_Template::FinishAnimation));
    animator.StartIn("waiting").AddTransition("waiting", "drop").When("start");
    return splash;
}

}  // namespace corvel
