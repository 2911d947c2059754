/*
 * Builds in code the manager's node and the coin that it clones, with the look and timing of a
 * burst. `BuildFlyingCoin` is handed over as the template, so it runs whenever the pool has no
 * idle coin.
 */
#include "engine/effects/Body.h"
#include "engine/effects/ParticleEmitter.h"
#include "ui/kit/Basics.h"
#include "ui/kit/Canvases.h"
#include "ui/particles/ParticleManager.h"

namespace corvel {

MoneyParticle& BuildFlyingCoin(Node& parent) {
    Node& node = kit::AddNode(parent, "Coin", kit::Center({96, 96}));
    auto& coin = node.Add<MoneyParticle>();
    coin.myBody = node.Add<Body>();
    coin.myParticles = kit::AddNode(node, "Trail")
                           .Add<ParticleEmitter>(ParticleStyle{
                               .rate = 26,
                               .lifetime = 0.25F,
                               .trail = true,
                               .area = {44, 44},
                               .speed = {20, 90},
                               .spin = {-160, 160},
                               .shape = ParticleStyle::Shape::Sparkle,
                               .size = {24, 46},
                               .colors = {kit::gold.face, kit::white},
                               .sizeOverLife = {{0, 1}, {1, 0.3F}},
                           });
    coin.myImage = kit::AddPicture(node, "emoji/coin");
    // Starts at 1, the size on which growing ends, so the flight takes over without a jump. It
    // peaks at 30% of the way and shrinks towards the landing.
    coin.Scale = {{0, 1}, {0.3F, 1.15F, Ease::OutQuad}, {1, 0.8F, Ease::InQuad}};
    return coin;
}

Node& BuildParticlesSystem(Node& parent) {
    Node& root = parent.AddChild("Particles");
    auto& manager = root.Add<ParticleManager>();
    manager.coinsParent = kit::AddCanvas(root, "Coins", kit::layer::coins).back;
    manager.originalCoin = BuildFlyingCoin;
    // With the push time of 0.02 seconds this gives an impulse of up to 2.8 on each axis.
    manager.force = 140;
    manager.forceTime = 0.22F;
    // The last coin lands after about 0.22 + 0.25 + 0.35 + 0.45 = 1.27 seconds, and reports its
    // arrival 0.25 later, once its trail has gone.
    manager.forceWait = 0.35F;
    manager.moveTime = 0.45F;
    // The axes differ, which bends the path.
    manager.moveCurve_X = Ease::InOutSine;
    manager.moveCurve_Y = Ease::InBack;
    return root;
}

}  // namespace corvel
