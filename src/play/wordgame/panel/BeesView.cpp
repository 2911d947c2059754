/*
 * Builds the views for the bee flights and sets their timing, curves and waiting places. The
 * manager is given builder functions for the crossing bee, the waiting bee and the coin, each with
 * a parent node of its own, and makes its particles from them when they are needed. Both kinds of
 * bee share one fluttering picture that is kept level while its node turns.
 */
#include "play/wordgame/panel/WordsPanelView.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

const Vec2 beeSize{116, 116};
// Also the most free bees that are shown at once, since the manager places no more than it has
// anchors.
constexpr int mostWaitingBees = 8;

/// The picture flutters, and stays level however the flight turns `bee`.
Image& AddBeePicture(Node& bee) {
    // A node between bee and picture takes the counter-rotation, so the flutter can turn the
    // picture without the two overwriting each other.
    Node& level = kit::AddNode(bee, "Level");
    Image& picture = kit::AddPicture(level, "emoji/honeybee");
    auto& animator = bee.Add<Animator>();
    // Begins and ends at -6 degrees, so the loop has no jump.
    animator.AddState("flutter", 0.3F)
        .Rotate(picture.GetNode(), {{0, -6}, {0.15F, 6, Ease::InOutSine}, {0.3F, -6, Ease::InOutSine}})
        .Track([&bee, &level](float /*time*/) { level.SetRotation(-bee.Rotation()); })
        .Loop();
    animator.StartIn("flutter");
    return picture;
}

BeeParticle& BuildBee(Node& parent) {
    Node& node = kit::AddNode(parent, "Bee", kit::Center(beeSize));
    AddBeePicture(node);
    return node.Add<BeeParticle>();
}

MoneyParticle& BuildFakeBee(Node& parent) {
    Node& node = kit::AddNode(parent, "WaitingBee", kit::Center(beeSize));
    auto& bee = node.Add<MoneyParticle>();
    bee.myImage = AddBeePicture(node);
    bee.Scale = {{0, 0}, {0.25F, 1, Ease::OutBack}};
    // It leaves to the right, and the picture looks left.
    bee.myImage->GetNode().SetScale({-1, 1});
    kit::Arrive(*bee.myImage->GetNode().Parent());
    return bee;
}

MoneyParticle& BuildBeeCoin(Node& parent) {
    Node& node = kit::AddNode(parent, "BeeCoin", kit::Center({64, 64}));
    auto& coin = node.Add<MoneyParticle>();
    coin.myImage = kit::AddPicture(node, "emoji/coin");
    coin.Scale = {{0, 0.3F}, {0.4F, 1, Ease::OutQuad}};
    return coin;
}

BeesParticleManager::Anchors AddAnchors(Node& perch, int count) {
    BeesParticleManager::Anchors anchors;
    for (int index = 0; index < count; ++index) {
        // Dividing by count + 1 keeps the anchors off the ends: three stand at 0.25, 0.5 and 0.75,
        // a single one at 0.5.
        const float across = static_cast<float>(index + 1) / static_cast<float>(count + 1);
        anchors.emplace_back(kit::AddNode(perch, "Anchor", kit::At({across, 0.5F}, beeSize)));
    }
    return anchors;
}

void SetMotion(BeesParticleManager& bees) {
    bees.Delay = 0.6F;
    bees.Bees_Group_DeltaTime = 0.6F;
    // Added to p1_YOffset, this sends a bee from the pool out 0.2 below the row's height, while a
    // free one, with no offset set here, leaves 0.4 above it.
    bees.Fake_Target_MinusYOffset = -0.6F;
    bees.Fake_xCurve = Ease::InQuad;
    bees.Fake_yCurve = Ease::OutQuad;
    bees.Fake_yCurve_FreeBee = Ease::InOutSine;
    // In tenths, so between 0.6 and 1; the distance below comes to 0.12 either way.
    bees.WanderSpeed = {6, 10};
    bees.WanderMovementCurve = Ease::InOutSine;
    bees.WanderDistance = 1.2F;

    // With the drop of 0.3 below, a bee needs about 1.7 seconds from the edge of the screen to the
    // first letter.
    bees.p1_MoveTime = 1.4F;
    bees.p1_YOffset = 0.4F;
    bees.p1_CurveX = Ease::OutSine;
    bees.p1_CurveY = Ease::OutQuart;
    bees.p1_Giggle_Offset = 0.1F;
    // Zero at both ends, so the wobble neither shifts the start nor the end of the crossing.
    // Between them it swings by 0.1 up and down, twice each.
    bees.p1_Giggle_Offset_Curve = {{0, 0},
                                   {0.2F, 1, Ease::OutSine},
                                   {0.4F, -1, Ease::InOutSine},
                                   {0.6F, 1, Ease::InOutSine},
                                   {0.8F, -1, Ease::InOutSine},
                                   {1, 0, Ease::InSine}};
    bees.p2_MoveTime = 0.3F;
    bees.p2_CurveX = Ease::OutSine;
    bees.p2_CurveY = Ease::InSine;
    bees.p3_MoveTime = 0.3F;
    bees.p3_CurveY = Ease::InQuad;
}

}  // namespace

BeesParticleManager& AddBees(Node& parent, const kit::Place& waitingPlace) {
    Node& node = kit::AddNode(parent, "BeeFlights");
    auto& bees = node.Add<BeesParticleManager>();
    SetMotion(bees);

    Node& perch = kit::AddNode(node, "Perch", waitingPlace);
    bees.FakeMoveFrom = perch;
    bees.PosQ1 = AddAnchors(perch, 1);
    bees.PosQ2 = AddAnchors(perch, 2);
    bees.PosQ3 = AddAnchors(perch, 3);
    bees.PosQ4 = AddAnchors(perch, 4);
    // Serves every amount above four; with five bees only the first five of these eight places are
    // taken, from the left.
    bees.PosQPlus = AddAnchors(perch, mostWaitingBees);

    bees.OriginalBeeCoin = BuildBeeCoin;
    bees.BeeCoinRTSpawnIn = kit::AddNode(node, "Dropped");
    bees.OriginalFakeBee = BuildFakeBee;
    bees.FakeBeeRTSpawnIn = kit::AddNode(node, "Waiting");
    bees.OriginalBee = BuildBee;
    bees.BeeRTSpawnIn = kit::AddNode(node, "Crossing");
    return bees;
}

}  // namespace corvel
