/*
 * Runs a prize wheel from setup to result. Initialize loads the table for a level and builds the
 * slices; Spin plans the outcome before anything moves, and tasks then turn the wheel, either
 * straight to the prize or endlessly until a second Spin or the timeout stops it. The plan stays
 * in LastAnimationData, so stopping aims anew but keeps the winner drawn at the start. The fields
 * rotating and hasSpun decide what a call to Spin does, and another spin needs a new Initialize.
 */
#include "rewards/roulette/Roulette.h"

#include "core/localization/LocalizationText.h"
#include "core/sound/SoundSystem.h"
#include "engine/base/Time.h"
#include "rewards/roulette/LootRules.h"
#include "rewards/roulette/RouletteLootManager.h"
#include "ui/input/TButton.h"

namespace corvel {
namespace {

constexpr float restAngle = 30;
constexpr float pointerAngle = 180;
/// In turns, shared among the slices.
constexpr float sliceOverlap = 0.0014F;

constexpr float degreesPerTick = 60;
constexpr float slowestTickingStep = 5;
constexpr int stepsBetweenTicks = 3;

/// Every third bulb is lit.
constexpr size_t lightSpacing = 3;

}  // namespace

void Roulette::Initialize(int levelID) {
    Reset();
    myTable = RouletteLootManager::GetLootTable(levelID);
    if (!myTable) return;

    Rotator->SetRotation(restAngle);
    currentRotZ = restAngle;
    deltaSoundZ = 0;
    soundFrame = 0;
    ShowLights(ChaseLights(RotateFrecuency_Init, false));
    textBtn->Translate("<TOUCH_TO_SPIN>");
    AddSlices();
    spinButton->SetInteractable(true);
}

void Roulette::Reset() {
    // The tasks go first, since a turn still running would read the table that is dropped next.
    StopAllTasks();
    myTable.reset();
    rotating = RotationState::Stopped;
    hasSpun = false;
    spawner.RemoveAll();
}

void Roulette::AddSlices() {
    const auto count = static_cast<float>(SliceCount());
    float start = 0;
    for (const Roulette_Loot& data : myTable->loots) {
        // Slices are equal, or as wide as their chance. Plan has to follow the same choice to land
        // on the winner.
        const float share = AutoSizeUI ? 1 / count : loot::Chances_float(data, RouletteLootManager::CHANCE_BASE());
        const std::string currency = loot::Reward(data).value_or(RewardData()).Currency_Key;
        const std::string tier = currency == RewardData::DISCOUNT_CURR_KEY ? "TD" : "T" + std::to_string(data.tier);
        for (RouletteSlate* back : {spawner.GiveMeBack(tier), spawner.GiveMeBack_Text(tier)}) {
            if (back) back->Initialize(start * 360, share + sliceOverlap / count);
        }
        for (RouletteSlate_Text* label : {spawner.GiveMeFront(currency), spawner.GiveMeFront_Text(currency)}) {
            if (label) label->Initialize(start * 360, data, share);
        }
        start += share;
    }
}

const RouletteAnimData& Roulette::Spin(RouletteAnimData::Finish OnFinish, const Action& OnInfiniteStops,
                                       RouletteDirection direction) {
    if (rotating == RotationState::Infinte) {
        turning.Stop();
        Call(OnInfiniteStops);
        // The wheel has moved since the plan was made, so the distance is worked out again from
        // its present angle. The draw is not repeated.
        Aim();
        turning = Start(TurnToPrize());
    } else if (initialized() && !std::exchange(hasSpun, true)) {
        Plan(direction);
        LastAnimationData.OnFinish = std::move(OnFinish);
        textBtn->Translate("<TOUCH_TO_STOP>");
        turning = Start(InfiniteSpin ? TurnEndlessly() : TurnToPrize());
        if (InfiniteSpin && InfiniteSpin_Timeout > 0) Start(TimeOut(OnInfiniteStops));
        ShowLights(ChaseLights(RotateFrecuency_Rotate, !LastAnimationData.SpinToRight));
    }
    return LastAnimationData;
}

bool Roulette::GoesRight(RouletteDirection direction) const {
    // Default is replaced first, because the setting may itself be Random.
    if (direction == RouletteDirection::Default) direction = static_cast<RouletteDirection>(default_SpinDirection);
    return direction == RouletteDirection::Random ? Random::Value() > 0.5F : direction == RouletteDirection::Right;
}

size_t Roulette::Winner() const {
    return loot::Winner(*myTable, RouletteLootManager::CHANCE_BASE(), LastAnimationData.DataSpinResult);
}

void Roulette::Plan(RouletteDirection direction) {
    RouletteAnimData& spin = LastAnimationData;
    spin.SpinToRight = GoesRight(direction);
    spin.AnimCurve = Curves.empty() ? Curve() : Curves.front();
    spin.SpinResult = spin.DataSpinResult = Random::Value();
    if (AutoSizeUI) {
        const float withinSlice = AutoSizeUI_MiddleSlice ? 0.5F : Random::Value();
        // Equal slices do not match the chances, so the draw picks the winner and the wheel aims
        // inside that slice: the middle of index 2 among 4 is (2 + 0.5) / 4 = 0.625. Winner reads
        // DataSpinResult, which must be set by now.
        spin.SpinResult = (static_cast<float>(Winner()) + withinSlice) / static_cast<float>(SliceCount());
    }
    spin.AmountOfSpins = AmountOfSpins.GetRandomValue();
    spin.TimeToSpin = TimeToSpin.GetRandomValue();
    Aim();
}

void Roulette::Aim() {
    RouletteAnimData& spin = LastAnimationData;
    spin.Offset = Rotator->Rotation();
    const float leftward = 360 * spin.SpinResult + spin.Offset;
    const float extraTurns = 360 * static_cast<float>(spin.AmountOfSpins);
    // Both directions bring the drawn point to the pointer. With a result of 0.25, an offset of 30
    // and 3 spins, the left turn is 120 + 1080 - 180 = 1020 and ends at -990, the same as 90, so
    // the point at 90 stands at 180. The right turn is 1500 and ends at 1530, which is 90 again.
    spin.TotalDegrees = (spin.SpinToRight ? 720 - leftward : leftward) + extraTurns - pointerAngle;
}

Task Roulette::TurnToPrize() {
    rotating = RotationState::Finite;
    const RouletteAnimData spin = LastAnimationData;
    const float sign = spin.SpinToRight ? 1 : -1;
    for (float t = 0; t < spin.TimeToSpin; t += Time::Delta()) {
        const float travelled = spin.AnimCurve.Evaluate(t / spin.TimeToSpin) * spin.TotalDegrees;
        SetAngle(std::fmod(spin.Offset + sign * travelled, 360.0F));
        co_await NextFrame();
    }
    co_await NextFrame();

    // The last step makes no tick.
    soundFrame = 2;
    // The loop ends before the curve is read at 1, so the exact angle is set here. With a time of
    // 0 the loop is skipped and this is the only step.
    SetAngle(spin.Offset + sign * spin.TotalDegrees);
    rotating = RotationState::Stopped;
    ShowLights(BlinkLights(FinishFrecuency));
    SoundSystem::Play("Reward");
    // A copy, since the callback may close the popup and so drop the table.
    const Roulette_Loot won = myTable->loots[Winner()];
    Call(spin.OnFinish, spin.SpinResult, won, myTable->id);
}

Task Roulette::TurnEndlessly() {
    rotating = RotationState::Infinte;
    const RouletteAnimData spin = LastAnimationData;
    // A little faster than the turn to the prize will begin.
    const float seconds = spin.TimeToSpin * 0.8F * 0.1F;
    // With 5 seconds, 1800 degrees and a curve value of 0.2, this is 360 degrees in 0.4 seconds,
    // or 900 a second, where the turn to the prize averages 720 over its first tenth.
    const float speed = seconds > 0 ? spin.AnimCurve.Evaluate(0.1F) * spin.TotalDegrees / seconds : 0;
    while (true) {
        SetAngle(Wrap(Rotator->Rotation() + (spin.SpinToRight ? speed : -speed) * Time::Delta(), 360));
        co_await NextFrame();
    }
}

Task Roulette::TimeOut(Action OnInfiniteStops) {
    co_await Seconds(InfiniteSpin_Timeout);
    // Spin takes its stopping branch here, which reads neither the finish callback nor the
    // direction, so those from the start of the spin still hold.
    if (rotating == RotationState::Infinte) Spin(nullptr, nullptr, RouletteDirection::Default);
    spinButton->SetInteractable(false);
    Call(OnInfiniteStops);
}

void Roulette::SetAngle(float degrees) {
    const float step = std::abs(std::abs(degrees) - currentRotZ);
    currentRotZ = std::abs(degrees);
    deltaSoundZ += step;
    // The three silent steps after a tick limit the rate on a fast wheel. At 12 degrees a step the
    // 60 are reached on every fifth step, and steps under 5 degrees make no sound.
    if (soundFrame > 0) {
        --soundFrame;
    } else if (step >= slowestTickingStep && deltaSoundZ >= degreesPerTick) {
        SoundSystem::Play("RuletaTic");
        soundFrame = stepsBetweenTicks;
        deltaSoundZ = 0;
    }
    Rotator->SetRotation(degrees);
}

void Roulette::ShowLights(Task pattern) {
    lighting.Stop();
    // Without bulbs no pattern is started, since ChaseLights takes a remainder by their number.
    if (!Lights.empty()) lighting = Start(std::move(pattern));
}

Task Roulette::ChaseLights(float step, bool toRight) {
    const size_t count = Lights.size();
    // Adding count - 1 moves back by one without taking the unsigned index below zero.
    for (size_t first = 0;; first = (first + (toRight ? 1 : count - 1)) % count) {
        for (const RouletteLight& light : Lights) light.Turn(false);
        for (size_t lit = 0; lit < count / lightSpacing; ++lit) Lights[(first + lit * lightSpacing) % count].Turn(true);
        co_await Seconds(step);
    }
}

Task Roulette::BlinkLights(float step) {
    for (bool on = false;; on = !on) {
        for (const RouletteLight& light : Lights) light.Turn(on);
        co_await Seconds(step);
    }
}

}  // namespace corvel
