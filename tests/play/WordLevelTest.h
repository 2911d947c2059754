#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/currency/CurrencyManager.h"
#include "game/game_flow/GameFlow.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "tests/support/GameTest.h"

namespace corvel {

/// The running game with a word level in progress, but none of that mode's scene.
class WordLevelTest : public GameTest {
protected:
    static void StartLevel(std::vector<std::string> words, int id = 14) {
        const auto session = std::make_shared<LevelSession>();
        session->WordGameStartSession(LevelParameters(id, "Game", 1, std::move(words)), 1, 1, false);
        GameFlow::i()->CurrentSession = session;
    }

    static LevelSession& Session() { return *GameFlow::i()->CurrentSession; }
    static void Hold(const std::string& currency, int amount) { CurrencyManager::i()->SetCurrency(currency, amount); }
};

}  // namespace corvel
