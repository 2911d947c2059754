/*
 * Reads and writes the options straight in the wallet, the remote settings and the profile, so
 * there is no copy here that could go stale. Each setter in this file looks its target up again
 * and, if it is there, makes the change and announces it. The announcement is logged and then
 * raised on both signals, through which an open console refreshes its rows.
 */
#include "debug/console/DebugOptions.h"

#include "core/remote_config/RemoteConfigManager.h"
#include "game/currency/CurrencyManager.h"
#include "game/profile/Profile.h"
#include "platform/Log.h"

namespace corvel {

// Returned by reference, so that a caller can put shared options in its place. The console looks
// here only when it is created, so a later change does not reach it.
std::shared_ptr<DebugOptions>& DebugOptions::Current() {
    static std::shared_ptr<DebugOptions> current;
    return current;
}

int DebugOptions::Coins() const {
    return GetCurrency(CurrencyManager::MONEY);
}

void DebugOptions::SetCoins(int value) {
    SetCurrency(CurrencyManager::MONEY, value);
}

int DebugOptions::Hint() const {
    return GetCurrency(CurrencyManager::HINT);
}

void DebugOptions::SetHint(int value) {
    SetCurrency(CurrencyManager::HINT, value);
}

int DebugOptions::Bullseye() const {
    return GetCurrency(CurrencyManager::BULLSEYE);
}

void DebugOptions::SetBullseye(int value) {
    SetCurrency(CurrencyManager::BULLSEYE, value);
}

int DebugOptions::Rocket() const {
    return GetCurrency(CurrencyManager::ROCKET);
}

void DebugOptions::SetRocket(int value) {
    SetCurrency(CurrencyManager::ROCKET, value);
}

int DebugOptions::Bees() const {
    return GetCurrency(CurrencyManager::BEES);
}

void DebugOptions::SetBees(int value) {
    SetCurrency(CurrencyManager::BEES, value);
}

int DebugOptions::NumTilesToShowLevelsMenu() const {
    const auto rules = RemoteConfigManager::GamePlaySettings();
    return rules ? rules->NUM_TILES_TO_SHOW_LEVELS_MENU : 0;
}

void DebugOptions::SetNumTilesToShowLevelsMenu(int value) {
    const auto rules = RemoteConfigManager::GamePlaySettings();
    if (!rules) return;
    // Written into the settings object itself, so whatever reads the same object sees the new
    // value.
    rules->NUM_TILES_TO_SHOW_LEVELS_MENU = value;
    OnValueChanged("NumTilesToShowLevelsMenu", std::to_string(value));
}

bool DebugOptions::OnlyCorvelMode() const {
    const auto profile = Profile::instance();
    return profile && profile->OnlyCorvelGame();
}

void DebugOptions::SetOnlyCorvelMode(bool value) {
    const auto profile = Profile::instance();
    // Without a profile nothing is announced either, as nothing has changed.
    if (!profile) return;
    profile->SetOnlyCorvelGame(value);
    OnValueChanged("OnlyCorvelMode", value ? "true" : "false");
}

int DebugOptions::GetCurrency(const std::string& key) {
    const auto wallet = CurrencyManager::i();
    return wallet ? wallet->GetCurrency(key) : 0;
}

void DebugOptions::SetCurrency(const std::string& key, int value) {
    const auto wallet = CurrencyManager::i();
    if (!wallet) return;
    const int held = wallet->GetCurrency(key);
    // The wallet is changed by the difference: from 100, a value of 150 adds 50 and a value of 30
    // removes 70. Both tests use the amount held at the start, so at most one of them applies. The
    // checks against negative numbers also keep the subtraction from overflowing.
    if (held >= 0 && value > held) wallet->AddCurrency_UpdateUIInstant(key, value - held);
    if (value >= 0 && value < held) wallet->RemoveCurrency_UpdateUIInstant(key, held - value);
    // Money goes by the name of its option, the other currencies by their wallet key. An equal
    // value moves nothing but is still announced.
    OnValueChanged(key == CurrencyManager::MONEY ? "Coins" : key, std::to_string(value));
}

void DebugOptions::OnValueChanged(const std::string& name, const std::string& value) {
    Log::Debug(name + " changed to " + value);
    OnPropertyChanged(name);
}

// Listeners of the first signal also get the options themselves, those of the second just the
// name.
void DebugOptions::OnPropertyChanged(const std::string& name) {
    PropertyChanged.Raise(*this, name);
    InterfacePropertyChanged.Raise(name);
}

}  // namespace corvel
