#pragma once

#include <memory>
#include <string>

#include "engine/base/Signal.h"

namespace corvel {

/// What a tester can change and do from the debug console. Whatever is absent reads as 0 and ignores a change.
class DebugOptions {
public:
    using DebugOptionsPropertyChanged = Signal<DebugOptions&, const std::string&>;

    /// Raised in this order, with the name of an option that has been set.
    DebugOptionsPropertyChanged PropertyChanged;
    Signal<const std::string&> InterfacePropertyChanged;

    /// Options to be shared. The game leaves it empty, and the console then makes its own.
    static std::shared_ptr<DebugOptions>& Current();

    // Options (DebugOptions.cpp).

    int Coins() const;
    void SetCoins(int value);
    int Hint() const;
    void SetHint(int value);
    int Bullseye() const;
    void SetBullseye(int value);
    int Rocket() const;
    void SetRocket(int value);
    int Bees() const;
    void SetBees(int value);

    /// Holds until the remote configuration is next updated.
    int NumTilesToShowLevelsMenu() const;
    void SetNumTilesToShowLevelsMenu(int value);
    bool OnlyCorvelMode() const;
    void SetOnlyCorvelMode(bool value);
    int LevelToFake() const { return levelToFake; }
    void SetLevelToFake(int value) { levelToFake = value; }

    static int GetCurrency(const std::string& key);
    /// The counter shows it at once.
    void SetCurrency(const std::string& key, int value);

    void OnValueChanged(const std::string& name, const std::string& value);
    void OnPropertyChanged(const std::string& name);
    void CloseOptions() {}

    // Actions (DebugActions.cpp).

    /// Goes to `LevelToFake`, if there is such a level.
    void DebugPanel_FakeLevels();
    /// Starts that level, with a history of all those before it. The rank stays as it is.
    static void FakeLevels(int levelToFakeTo);
    void CompleteLevel();
    void CompleteTile();
    /// From the fifth call on, replaces the player by a new one and quits.
    void ResetData();

private:
    int levelToFake = 0;
    int resetDataCounter = 5;
};

}  // namespace corvel
