/*
 * Plays word games by dragging over the wheel. On its turn PlayWord takes the first word not yet
 * completed and ignores whether Spell succeeded, as a later turn tries again. Spell does the
 * matching of letters to targets, and serves the "spell" command as well.
 */
#include <algorithm>

#include "core/accents/AccentsDictionary.h"
#include "game/session/LevelSession.h"
#include "platform/Unicode.h"
#include "play/wordgame/GameController.h"
#include "play/wordgame/wheel/SingleLetter.h"
#include "tools/drive/play/Player.h"

namespace corvel::drive {
namespace {

/// The first open word is also the one that the tutorial asks for.
void PlayWord(Player& player) {
    if (!Player::IsLevelUnderWay()) return;
    const auto session = GameController::currentSession();
    const auto open = std::ranges::find(session->Words(), false, &WordData::IsCompleted);
    if (open != session->Words().end()) Spell(player.PlayerHand(), open->FullWord());
}

}  // namespace

bool Spell(Hand& hand, const std::string& word) {
    std::vector<Seen> unused = VisibleTargets();
    std::vector<Vec2> points;
    for (const char32_t wanted : ToCodePoints(AccentsDictionary::GetWordWithoutAccents(word))) {
        const auto found = std::ranges::find_if(unused, [wanted](const Seen& target) {
            const auto* letter = target.node->Get<SingleLetter>();
            return target.enabled && letter && letter->myChar == ToUtf8(wanted);
        });
        // Nothing has been touched yet: the drag starts only once every letter has its point.
        if (found == unused.end()) return false;
        points.push_back(found->tapPoint);
        // Each target serves once, so "noon" needs two n's and two o's on the wheel.
        unused.erase(found);
    }
    if (!points.empty()) hand.Drag(points);
    return !points.empty();
}

void TeachWordMode(Player& player) {
    player.OnScene(WORDGAME_GAMESCENE, PlayWord);
}

}  // namespace corvel::drive
