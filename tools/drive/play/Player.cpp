/*
 * Plays the game turn by turn. Play only states what to wait for; GoOnUntil alternates TakeTurn
 * with a short wait until that holds. TakeTurn reads the screen into `targets` and picks the moves
 * that fit it from the table, which the constructor has the Teach functions fill before any turn
 * is taken.
 */
#include "tools/drive/play/Player.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "game/game_flow/level/LevelController.h"
#include "platform/Strings.h"
#include "play/wordgame/wheel/SingleLetter.h"

namespace corvel::drive {
namespace {

constexpr double secondsPerTurn = 0.15;
// The limit holds for each GoOnUntil, not for a whole Play: 1200 turns of 0.15 seconds make 180
// seconds.
constexpr int mostTurns = 1200;

}  // namespace

bool Player::IsLevelUnderWay() {
    const auto* level = Scenes::Find<LevelController>();
    // An empty list has to be ruled out here, since the search below would take it for one with
    // everything checked.
    if (!level || level->isLevelFinished || level->InitializeCheckList.empty()) return false;
    if (Scenes::Find<SingleLetter>() && !SingleLetter::CanDrag) return false;
    // A tutorial ends the checks at its own.
    const auto& checks = level->InitializeCheckList;
    // Only the first unchecked item matters. If it is the tutorial, the level can be played,
    // whatever comes after it.
    const auto pending = std::ranges::find(checks, false, &GCCheckListItem::Checked);
    return pending == checks.end() || pending->Name == "Tutorial";
}

Player::Player(Driver& driver) : driver(driver) {
    TeachScreens(*this);
    TeachCorvelMode(*this);
    TeachWordMode(*this);
}

void Player::Play(int levels) {
    if (levels == 0) GoOnUntil([] { return IsLevelUnderWay() && OpenPopups().empty(); });
    for (int won = 0; won < levels; ++won) {
        Ref<LevelController> level;
        GoOnUntil([&] { return (level = Scenes::Find<LevelController>()) && level->isLevelFinished; });
        // The Ref still names the level just won. Waiting until it is empty keeps the next pass
        // from counting the same finished level again.
        GoOnUntil([&] { return !level; });
    }
}

Player::Move Player::Tapping(std::vector<std::string> targets) {
    return [targets = std::move(targets)](Player& player) {
        for (const std::string& target : targets) {
            if (player.Tap(target)) return;
        }
    };
}

// The result points into `targets`, so it must not be kept past the next time TakeTurn reads them.
const Seen* Player::Target(std::string_view name) const {
    const auto found = std::ranges::find_if(targets, [name](const Seen& target) {
        return target.enabled && target.node && PathEndsWith(target.node->Path(), name);
    });
    return found == targets.end() ? nullptr : &*found;
}

bool Player::Tap(std::string_view name) {
    const Seen* target = Target(name);
    if (target) PlayerHand().Tap(target->tapPoint);
    return target != nullptr;
}

void Player::TakeTurn() {
    targets = VisibleTargets();
    // Stops at the first name that could be tapped, and that tap is the whole turn.
    if (std::ranges::any_of(alwaysTapped, [this](const std::string& name) { return Tap(name); })) return;

    // Only the topmost popup has targets that are not covered.
    const std::vector<std::string> popups = OpenPopups();
    for (const std::string& alias : popups) {
        const auto row = popupMoves.find(alias);
        (row != popupMoves.end() ? row->second : Tapping({"Continue", "Collect", "Close"}))(*this);
        // The move may have closed or changed a popup, so the next one must not tap at old places.
        targets = VisibleTargets();
    }
    const auto row = sceneMoves.find(Scenes::ActiveName());
    // The list dates from before the popups' moves, so even if they closed the last one, the
    // scene's move waits for the next turn.
    if (popups.empty() && row != sceneMoves.end()) row->second(*this);
}

void Player::GoOnUntil(const std::function<bool()>& done) {
    for (int turn = 0; !done(); ++turn) {
        if (turn == mostTurns) {
            throw std::runtime_error(fmt::format("the player is stuck in the scene '{}' with the popups [{}]",
                                                 Scenes::ActiveName(), Join(OpenPopups(), ", ")));
        }
        TakeTurn();
        driver.Wait(secondsPerTurn);
    }
}

}  // namespace corvel::drive
