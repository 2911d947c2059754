#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/drive/Driver.h"
#include "tools/drive/Sight.h"

namespace corvel::drive {

/// Plays the game. It reads the answers from the session, but acts only by taps and drags. At each turn it makes the
/// move of the first row of its table that fits what is on the screen, then lets a moment pass.
class Player {
public:
    /// Need not finish the job, nor do anything at all: it is made again for as long as its row fits.
    using Move = std::function<void(Player&)>;

    explicit Player(Driver& driver);

    /// Wins that many levels and waits for the scene after the last; for 0, goes on until a level can be played. Throws
    /// if it is stuck.
    void Play(int levels);

    // The table. These are tried in the order of their kinds here.

    /// For whatever is not a popup and lies over the scene, such as an ad: it taps this target whenever it can.
    void OnSight(std::string target) { alwaysTapped.push_back(std::move(target)); }
    /// A popup without a row is left by the first of "Continue", "Collect" and "Close" that it has.
    void OnPopup(const std::string& alias, Move move) { popupMoves[alias] = std::move(move); }
    void OnScene(const std::string& name, Move move) { sceneMoves[name] = std::move(move); }

    /// A move that taps the first of these targets that can be tapped.
    static Move Tapping(std::vector<std::string> targets);

    // What moves are made of.

    /// The enabled target of that name or end of path, as it was when the turn began. Null if there is none.
    const Seen* Target(std::string_view name) const;
    /// False, and nothing is done, if there is no such target.
    bool Tap(std::string_view name);
    Hand& PlayerHand() const { return driver.PlayerHand(); }
    /// A level's opening checks are over, and it has not been won yet.
    static bool IsLevelUnderWay();

private:
    void TakeTurn();
    /// Takes turns until `done`.
    void GoOnUntil(const std::function<bool()>& done);

    Driver& driver;
    std::vector<std::string> alwaysTapped;
    std::map<std::string, Move> popupMoves;
    std::map<std::string, Move> sceneMoves;
    std::vector<Seen> targets;
};

/// Drags over the wheel's letters. False, and nothing is done, if they are not all there to be touched.
bool Spell(Hand& hand, const std::string& word);

// The rows of the table, a file to each of these.

/// Everything outside the levels' boards.
void TeachScreens(Player& player);
void TeachCorvelMode(Player& player);
void TeachWordMode(Player& player);

}  // namespace corvel::drive
