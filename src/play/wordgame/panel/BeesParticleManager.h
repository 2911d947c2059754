#pragma once

#include <vector>

#include "core/util/Ranged.h"
#include "core/util/Singleton.h"
#include "engine/scene/Template.h"
#include "play/wordgame/panel/BeeParticle.h"
#include "ui/particles/MoneyParticle.h"

namespace corvel {

struct GEVent_UIWordsPanelController_BeesTaken;
struct GEvent_Controller_FreeBees_Given;

/// Shows the bees. A "fake" bee waits on the screen if it is a free one, and flies off its right edge; from there a
/// real bee crosses the word and drops its coins. Lengths are in world units.
class BeesParticleManager : public SingletonNonPersistant<BeesParticleManager> {
public:
    using Anchors = std::vector<Ref<Node>>;

    /// Seconds from a request to its first bee.
    float Delay = 1.5F;
    /// Where a bee starts that was not waiting.
    Ref<Node> FakeMoveFrom;
    float fake_TargetPos_xOffset = 1;
    /// The seconds over which the bees of one request leave.
    float Bees_Group_DeltaTime = 1;
    float FakeBees_MoveTime = 0.5F;
    float Fake_Target_MinusYOffset = -3;
    Curve Fake_xCurve;
    Curve Fake_yCurve;

    // Across the word.
    float p1_MoveTime = 2;
    float p1_YOffset = 1;
    float p1_Giggle_Offset = 1;
    Curve p1_CurveX;
    Curve p1_CurveY;
    Curve p1_Giggle_Offset_Curve;

    // Down to its first letter.
    float p2_MoveTime = 0.4F;
    Curve p2_CurveX;
    Curve p2_CurveY;

    // The fall of a coin.
    float p3_MoveTime = 0.5F;
    Curve p3_CurveX;
    Curve p3_CurveY;

    // Where one, two, three, four or more free bees wait.
    Anchors PosQ1;
    Anchors PosQ2;
    Anchors PosQ3;
    Anchors PosQ4;
    Anchors PosQPlus;
    Curve Fake_yCurve_FreeBee;
    float Fake_Target_MinusYOffset_FreeBee = 0;
    /// In tenths, as is the distance.
    RangedFloat WanderSpeed;
    Curve WanderMovementCurve;
    float WanderDistance = 3;

    Template<BeeParticle> OriginalBee;
    Ref<Node> BeeRTSpawnIn;
    Template<MoneyParticle> OriginalFakeBee;
    Ref<Node> FakeBeeRTSpawnIn;
    Template<MoneyParticle> OriginalBeeCoin;
    Ref<Node> BeeCoinRTSpawnIn;

    /// How many free bees are waiting.
    int GetAmountOfFreeBeesActive() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FreeBees_Listener(GEvent_Controller_FreeBees_Given& info);
    void FakeBees_Listener(GEVent_UIWordsPanelController_BeesTaken& info);

    const Anchors& AnchorsFor(int amount) const;
    MoneyParticle& TakeFakeBeeForWord();
    Task SendFakeBees(std::vector<Ref<UIWord>> rows);
    void SendFakeBee(UIWord& row, float wait);
    void Bees_Callback(UIWord& row, Vec2 start);
    void Bee_WatchPointListener(UILetter& cell, Vec2 position);
    void Bee_Finished(UIWord& row);

    std::vector<Ref<BeeParticle>> BeePool;
    std::vector<Ref<MoneyParticle>> FakeBeePool;
    std::vector<Ref<MoneyParticle>> BeeCoinPool;
};

}  // namespace corvel
