#include <fmt/core.h>

#include "game/session/LevelSession.h"
#include "platform/Unicode.h"
#include "play/corvel/CorvelGameController.h"
#include "tools/drive/play/Player.h"
#include "ui/tutorial/Tutorial.h"

namespace corvel::drive {
namespace {

/// Takes back a key that is wrong, or else places the next.
void MoveOneKey(Player& player, LevelSession& session) {
    const std::vector<KeyData> keys = session.KeyboardCharacters_list();
    for (const KeyData& key : keys) {
        if (!key.Selected || session.IsThisKeyOnTheRightSpot(key)) continue;
        player.Tap(fmt::format("Slot{}", key.Selected_Position));
        return;
    }
    const std::u32string answer = ToCodePoints(session.Parameters().Word);
    const std::string wanted = ToUtf8(answer.substr(CorvelGameController::NextPreviewCharPointer(), 1));
    for (const KeyData& key : keys) {
        if (key.Char() == wanted && player.Tap(fmt::format("Key{}", key.KeyBoard_Position))) return;
    }
}

void PlayCorvel(Player& player) {
    if (!Player::IsLevelUnderWay()) return;
    // A tutorial that covers the keyboard leaves one thing to tap.
    if (Tutorial::IsAnyTutorialActive() && !player.Target("Picture1")) {
        return Player::Tapping({"FinishTutorial", "Quests", "Hint"})(player);
    }
    MoveOneKey(player, *CorvelGameController::currentSession());
}

}  // namespace

void TeachCorvelMode(Player& player) {
    // A picture that was tapped large covers the keyboard until it is tapped again.
    player.OnSight("ClosePicture");
    player.OnScene(CORVEL_GAMESCENE, PlayCorvel);
}

}  // namespace corvel::drive
