#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/remote_config/models/Roulette_RCSettings.h"
#include "core/util/Ranged.h"
#include "engine/animation/Curve.h"
#include "rewards/roulette/RouletteLight.h"
#include "rewards/roulette/RoulettePoolSpawner.h"
#include "ui/kit/Place.h"

namespace corvel {

class LocalizationText;
class TButton;

/// To the right the wheel's angle grows.
enum class RouletteDirection { Random, Right, Left, Default };
/// What `Default` stands for.
enum class RouletteDirection_internal { Random, Right, Left };
enum class RotationState { Stopped, Infinte, Finite };

/// One spin. Its prize is drawn before the wheel moves.
struct RouletteAnimData {
    using Finish = std::function<void(float result, const Roulette_Loot& data, int rouletteID)>;

    bool SpinToRight = false;
    /// The point of the wheel that comes to rest under the pointer, in turns.
    float SpinResult = 0;
    /// The draw, from 0 to 1.
    float DataSpinResult = 0;
    /// The wheel's angle as the last turn began.
    float Offset = 0;
    float TotalDegrees = 0;
    Curve AnimCurve;
    float TimeToSpin = 0;
    int AmountOfSpins = 0;
    Finish OnFinish;
};

/// The prize wheel. Its slices follow each other anticlockwise, and its pointer stands at 180 degrees.
class Roulette : public Component {
public:
    Ref<LocalizationText> textBtn;
    Ref<TButton> spinButton;
    Ref<Node> Rotator;
    /// The first shapes every spin.
    std::vector<Curve> Curves;
    /// Whole turns on top of the way to the prize.
    RangedInt AmountOfSpins;
    RangedFloat TimeToSpin;
    RouletteDirection_internal default_SpinDirection = RouletteDirection_internal::Random;
    /// It keeps turning until it is touched again, or for the time-out if that is above 0.
    bool InfiniteSpin = false;
    float InfiniteSpin_Timeout = 5;
    /// Slices are all of one size, not as large as their chances.
    bool AutoSizeUI = true;
    /// Among such slices it stops in the middle of the winner, not just anywhere on it.
    bool AutoSizeUI_MiddleSlice = true;
    std::vector<RouletteLight> Lights;
    /// Seconds between two steps of the lights before, during and after the spin.
    float RotateFrecuency_Init = 1.5F;
    float RotateFrecuency_Rotate = 0.3F;
    float FinishFrecuency = 2;
    RoulettePoolSpawner spawner;

    /// Builds the wheel for a rank, good for one spin. Without a loot table it stays uninitialized.
    void Initialize(int levelID);
    /// Starts the spin, or brings an endless one to its end. At any other time it does nothing.
    const RouletteAnimData& Spin(RouletteAnimData::Finish OnFinish, const Action& OnInfiniteStops,
                                 RouletteDirection direction);

    bool initialized() const { return myTable.has_value(); }
    RotationState Rotating() const { return rotating; }
    size_t SliceCount() const { return myTable ? myTable->loots.size() : 0; }

protected:
    void OnDisable() override { Reset(); }

private:
    void Reset();
    void AddSlices();

    bool GoesRight(RouletteDirection direction) const;
    size_t Winner() const;
    void Plan(RouletteDirection direction);
    /// Works out the way from the present angle to the prize.
    void Aim();
    Task TurnToPrize();
    Task TurnEndlessly();
    Task TimeOut(Action OnInfiniteStops);
    void SetAngle(float degrees);

    void ShowLights(Task pattern);
    Task ChaseLights(float step, bool toRight);
    Task BlinkLights(float step);

    std::optional<Roulette_Loot_Table> myTable;
    RotationState rotating = RotationState::Stopped;
    bool hasSpun = false;
    RouletteAnimData LastAnimationData;
    TaskHandle turning, lighting;

    float currentRotZ = 0;
    /// Degrees since the last tick, and the changes of angle that must still pass before the next.
    float deltaSoundZ = 0;
    int soundFrame = 0;
};

/// The wheel in the game's look, with its pointer on top. It has no spin button yet.
Roulette& AddRoulette(Node& parent, const kit::Place& place);
inline const Vec2 rouletteSize{920, 920};

}  // namespace corvel
