/*
 * Shifts a node along one axis to make up for a screen that differs from the reference size. It
 * does so on being enabled and, if a resolution checker exists by then, again on each of its
 * signals until disabled.
 */
#include "ui/widgets/UICapsuleScalerMover.h"

#include "engine/draw/Screen.h"
#include "engine/scene/Node.h"
#include "ui/resolution/ResolutionChecker.h"

namespace corvel {
namespace {

Vec2 Heading(ScalerMoverDirectionEnum direction) {
    switch (direction) {
        case ScalerMoverDirectionEnum::Up: return {0, 1};
        case ScalerMoverDirectionEnum::Down: return {0, -1};
        case ScalerMoverDirectionEnum::Left: return {-1, 0};
        case ScalerMoverDirectionEnum::Right: return {1, 0};
    }
    return {0, 0};
}

}  // namespace

void UICapsuleScalerMover::Scale() {
    // With the default reference, a screen of 1080 by 2120 has (0, 200) over, a quarter of which
    // is (0, 50): Up moves by 50, Left and Right by nothing. A smaller screen reverses the move.
    const Vec2 move = (Screen::Size() - OriginalResolution) / 4.0F * Heading(Direction);
    GetNode().SetAnchoredPosition(GetNode().AnchoredPosition() + move);
}

void UICapsuleScalerMover::OnEnable() {
    Scale();
    if (ResolutionChecker::i()) ResolutionChecker::OnScreenResolutionChanged.Add(this, &UICapsuleScalerMover::Scale);
}

void UICapsuleScalerMover::OnDisable() {
    ResolutionChecker::OnScreenResolutionChanged.Remove(this, &UICapsuleScalerMover::Scale);
}

}  // namespace corvel
