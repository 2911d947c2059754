/*
 * Draws progress within the present tile as a bar, a row of points and two rank labels. A refresh
 * reads everything from the profile at once. An experience event either asks for that refresh or
 * starts an animation from the width now on screen, and the animation ends by firing the same
 * event with `updateInstant` set, so other listening bars refresh too. Widths are measured against
 * `shownTileSize`, which only a refresh changes.
 */
#include "game/profile/UIProgressionSystem.h"

#include "core/sound/SoundSystem.h"
#include "engine/base/Time.h"
#include "engine/text/Text.h"
#include "game/game_flow/GameFlowEvents.h"
#include "game/game_flow/level/LevelController.h"
#include "game/profile/Profile.h"

namespace corvel {
namespace {

constexpr std::size_t notDone = 0;
constexpr std::size_t done = 1;
constexpr std::size_t justDone = 2;

constexpr float secondsFullAtNewRank = 0.5F;

}  // namespace

void UIProgressionSystem::OnCreate() {
    GEvent_GC_InitializeSatelites::RegisterListener(this, [this](auto&) { InitExperienceData(); });
    GEvent_Data_Exp::RegisterListener(this, &UIProgressionSystem::OnExperience);
}

void UIProgressionSystem::InitExperienceData() {
    const auto profile = Profile::instance();
    if (!profile) return;
    // Goes first, because `WidthOf` and `ShowPoints` both read it.
    shownTileSize = profile->ExpToNextLevel();
    SetFillWidth(WidthOf(profile->CurrentExp()));
    if (levelText) levelText->SetText(std::to_string(profile->CurrentRank()));
    if (nextLevelText) nextLevelText->SetText(std::to_string(profile->CurrentRank() + 1));
    ShowPoints(profile->CurrentExp());
}

void UIProgressionSystem::ShowPoints(int exp) const {
    int level = 0;
    for (const Ref<Graphic>& point : levelsPoints) {
        ++level;
        if (!point) continue;
        if (Node* holder = point->GetNode().Parent()) holder->SetActive(level <= shownTileSize);
        // With 3 levels done, points 1 and 2 are done, 3 is just done and 4 is not; in the win
        // popup 3 counts as plainly done.
        point->SetColor(levelsColors[level > exp ? notDone : level == exp && !popUpWin ? justDone : done]);
        if (level == shownTileSize) point->SetAlpha(0);
    }
}

void UIProgressionSystem::OnExperience(GEvent_Data_Exp& info) {
    if (info.updateInstant) {
        // The win popup ignores refreshes, so its bar stays as its animation left it.
        if (!popUpWin) InitExperienceData();
    } else if (isAnimated) {
        Start(AnimateFill(info.exp, info.newLevel));
    }
}

Task UIProgressionSystem::AnimateFill(int exp, bool newLevel) {
    SoundSystem::Play("experience_bar");
    const float from = expImage ? expImage->GetNode().Size().x : 0;
    const float target = newLevel ? defaultWidth() : WidthOf(exp);
    // Level 1 is at index 0. An `exp` of 0 or beyond the list has no point to colour.
    const Ref<Graphic> point =
        !newLevel && exp >= 1 && exp <= std::ssize(levelsPoints) ? levelsPoints[exp - 1] : nullptr;

    for (float t = 0; t < 1;) {
        // With 0.5 seconds and frames of 0.1, `t` grows by 0.2 a frame. A time of zero or less
        // jumps to the end and avoids the division.
        t = animatedTime > 0 ? t + Time::Delta() / animatedTime : 1;
        SetFillWidth(Lerp(from, target, t));
        if (point) point->SetColor(Lerp(levelsColors[notDone], levelsColors[justDone], t));
        co_await NextFrame();
    }
    if (newLevel) {
        Call(popUpWin);
        co_await Seconds(secondsFullAtNewRank);
    }
    SetFillWidth(newLevel ? 0 : target);
    GEvent_Data_Exp{.updateInstant = true}.FireEvent();
}

float UIProgressionSystem::defaultWidth() const {
    const Node* track = expImage ? expImage->GetNode().Parent() : nullptr;
    return track ? track->Size().x : 0;
}

float UIProgressionSystem::WidthOf(int exp) const {
    // For a tile of 4 levels and a parent 200 wide, 1 level gives 50. Before the first refresh the
    // size is 0, and so is the width.
    return shownTileSize > 0 ? defaultWidth() * Clamp01(static_cast<float>(exp) / static_cast<float>(shownTileSize))
                             : 0;
}

void UIProgressionSystem::SetFillWidth(float width) const {
    if (expImage) expImage->GetNode().SetSize({width, expImage->GetNode().Size().y});
}

}  // namespace corvel
