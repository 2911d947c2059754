/*
 * Fills in the rows of the level list and makes them from templates. Create instantiates the
 * template of a state, and Initialize then writes the tile's number and, for locked and current
 * rows, sets the dots by the tile's level count. The current row also takes the player's progress
 * from the profile; without one it gets its number alone.
 */
#include "progression/level_list/LevelsMenuSlates.h"

#include "engine/text/Text.h"
#include "game/profile/Profile.h"
#include "ui/input/TButton.h"

namespace corvel {
namespace {

constexpr std::size_t notDone = 0;
constexpr std::size_t done = 1;
constexpr std::size_t doneLast = 2;

float Fraction(int part, int whole) {
    return whole > 0 ? Clamp01(static_cast<float>(part) / static_cast<float>(whole)) : 0;
}

}  // namespace

void LevelsMenuSlateUI::Initialize(int levelID, int /*numLevels*/) {
    SetLevel(levelID);
}

void LevelsMenuSlateUI::SetLevel(int levelID) const {
    levelText->SetText(std::to_string(levelID));
}

void LevelsMenuSlateLocked::Initialize(int levelID, int numLevels) {
    LevelsMenuSlateUI::Initialize(levelID, numLevels);
    SetPoints(numLevels);
}

void LevelsMenuSlateLocked::SetPoints(int numLevels) const {
    int level = 0;
    for (const Ref<Graphic>& point : lockedLevelsPoints) point->GetNode().SetActive(++level <= numLevels);
}

void LevelsMenuSlateCurrent::OnCreate() {
    // Looked up at the press and not when the row is made, so the callback set last is the one
    // called.
    button->OnClick.Add(this, [] { Call(OnSlateClicked); });
}

void LevelsMenuSlateCurrent::Initialize(int levelID, int numLevels) {
    LevelsMenuSlateUI::Initialize(levelID, numLevels);
    const auto profile = Profile::instance();
    if (!profile) return;
    SetPoints(numLevels, profile->CurrentExp());
    // By its anchors, so that it stays right when the screen is turned.
    currentSlateBar->GetNode().SetAnchors({0, 0}, {Fraction(profile->CurrentExp(), profile->ExpToNextLevel()), 1});
}

void LevelsMenuSlateCurrent::SetPoints(int numLevels, int levelsDone) const {
    int level = 0;
    for (const Ref<Graphic>& point : currentLevelsPoints) {
        ++level;
        Node& holder = *point->GetNode().Parent();
        // With 5 levels and 2 done, the dots stand at 0.2, 0.4 and so on: the first is done, the
        // second done last, the third and fourth not done, and the fifth is made transparent.
        holder.SetAnchor({Fraction(level, numLevels), 0.5F}).SetActive(level <= numLevels);
        point->SetColor(currentLevelsColors.at(level < levelsDone ? done : level == levelsDone ? doneLast : notDone));
        if (level == numLevels) point->SetAlpha(0);
    }
}

LevelsMenuSlateUI* LevelsMenuFactory::Create(LevelsMenuSlateState levelState) const {
    const auto found = templates.find(levelState);
    return found == templates.end() ? nullptr : &Instantiate(found->second, *parent);
}

}  // namespace corvel
