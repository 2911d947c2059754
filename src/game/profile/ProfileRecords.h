#pragma once

#include <string>

#include "core/persistence/SerializableDictionary.h"

namespace corvel {

/// The wallet: an amount for each currency key.
using SerializedCurrencyDictionary = SerializableDictionary<std::string, int>;
/// How often each counted analytics event has happened.
using SerializedAmountOfAnalyticDictionary = SerializableDictionary<std::string, int>;

/// Whether the player consents to personalised ads.
enum class GDPRAnswerEnum { NoAnswer = 0, AnswerYes = 1, AnswerNo = 2 };

/// The features that the player has unlocked or met.
struct ProgresionProfile {
    bool Unlock_Roulette = false;
    bool Unlock_Hint_Rocket = false;
    bool Unlock_Hint_Bullseye = false;
    bool Unlock_Streak = false;
    bool Starter_Kit_Gotten = false;
    bool Bees_Found = false;

    void Describe(Members& m) {
        m("Unlock_Roulette", Unlock_Roulette);
        m("Unlock_Hint_Rocket", Unlock_Hint_Rocket);
        m("Unlock_Hint_Bullseye", Unlock_Hint_Bullseye);
        m("Unlock_Streak", Unlock_Streak);
        m("Starter_Kit_Gotten", Starter_Kit_Gotten);
        m("Bees_Found", Bees_Found);
    }
};

}  // namespace corvel
