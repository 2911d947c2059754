#pragma once

#include <string_view>
#include <vector>

#include "core/remote_config/RemoteConfigModel.h"

namespace corvel {

/// Prices, and the numbers that the rules of both modes go by.
struct GamePlay_RCSettings : RemoteConfigModelOf<GamePlay_RCSettings> {
    static constexpr std::string_view RC_KEY = "GAME_PLAY";

    int HINT_COST = 0;
    int ROCKET_COST = 0;
    int BULLSEYE_COST = 0;
    /// Until the hint button first shakes, and between later shakes. 0 or less: it does not.
    int HINT_SHAKE_SECONDS_FIRST = 0;
    int HINT_SHAKE_SECONDS_SECOND = 0;
    /// The percentage of a level's words given as starting hints, on levels that have them.
    int INIHINTS_PERC = 0;
    int BEES_NO_BEES_UNTIL_LEVEL = 0;
    /// The most bees spent when a level starts.
    int BEES_USED_AT_START = 0;
    int HIDDEN_REWARD_COINS_PER_WORD = 0;
    int HIDDEN_WORD_MIN_LENGTH = 0;
    /// How many praise words there are.
    int NUM_EXCLAMATION_WORDS = 0;
    /// The reward of a new rank.
    int NEW_LEVEL_REWARD = 0;
    /// The levels at which the rate prompt is offered.
    std::vector<int> RATE_LEVELS;
    /// How a tap on a hint that the player cannot pay for is answered.
    int NO_COINS_BEHAVIOUR = 0;
    /// The levels of each mode up to the end of the game.
    int NUM_LEVELS_END_GAME_CORVEL = 0;
    int NUM_LEVELS_END_GAME_WORD_GAME = 0;
    /// Every this many ranks the level map is offered after a level.
    int NUM_TILES_TO_SHOW_LEVELS_MENU = 0;
    /// How often the letter wheel's tutorial is shown before it counts as done.
    int NUM_WORDGAME_TUTORIALS = 0;

    void Describe(Members& m) {
        m("HINT_COST", HINT_COST);
        m("ROCKET_COST", ROCKET_COST);
        m("BULLSEYE_COST", BULLSEYE_COST);
        m("HINT_SHAKE_SECONDS_FIRST", HINT_SHAKE_SECONDS_FIRST);
        m("HINT_SHAKE_SECONDS_SECOND", HINT_SHAKE_SECONDS_SECOND);
        m("INIHINTS_PERC", INIHINTS_PERC);
        m("BEES_NO_BEES_UNTIL_LEVEL", BEES_NO_BEES_UNTIL_LEVEL);
        m("BEES_USED_AT_START", BEES_USED_AT_START);
        m("HIDDEN_REWARD_COINS_PER_WORD", HIDDEN_REWARD_COINS_PER_WORD);
        m("HIDDEN_WORD_MIN_LENGTH", HIDDEN_WORD_MIN_LENGTH);
        m("NUM_EXCLAMATION_WORDS", NUM_EXCLAMATION_WORDS);
        m("NEW_LEVEL_REWARD", NEW_LEVEL_REWARD);
        m("RATE_LEVELS", RATE_LEVELS);
        m("NO_COINS_BEHAVIOUR", NO_COINS_BEHAVIOUR);
        m("NUM_LEVELS_END_GAME_CORVEL", NUM_LEVELS_END_GAME_CORVEL);
        m("NUM_LEVELS_END_GAME_WORD_GAME", NUM_LEVELS_END_GAME_WORD_GAME);
        m("NUM_TILES_TO_SHOW_LEVELS_MENU", NUM_TILES_TO_SHOW_LEVELS_MENU);
        m("NUM_WORDGAME_TUTORIALS", NUM_WORDGAME_TUTORIALS);
    }
};

}  // namespace corvel
