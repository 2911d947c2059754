/*
 * Stands between the rows and the options: rows call SetNumber or Run, and OnRefresh tells them to
 * read their values again. Changes made elsewhere come in through the options' own signal.
 */
#include "debug/console/DebugConsole.h"

#include <algorithm>

#include "play/hints/UIHint.h"
#include "ui/widgets/Template_Animation_UIPanel.h"

namespace corvel {
namespace {

constexpr std::int64_t largestNumber = 999'999;

}  // namespace

void DebugConsole::OnCreate() {
    options = DebugOptions::Current() ? DebugOptions::Current() : std::make_shared<DebugOptions>();
    options->InterfacePropertyChanged.Add(this, &DebugConsole::OptionChanged);
}

void DebugConsole::InitializePopUp(const PopUpAdvanceConfig* /*config*/) {
    OnRefresh.Raise();
    animationPanel->StartEnterAnimation();
}

void DebugConsole::ClosePopUp() {
    animationPanel->StartExitAnimation(Bind(this, [this] { Hide(); }));
}

void DebugConsole::SetNumber(const DebugEntry::Number& number, std::int64_t value) {
    // Clamped while still 64 bits wide, so that a typed 5000000000 becomes 999999 instead of
    // overflowing the int.
    std::invoke(number.set, options, static_cast<int>(std::clamp<std::int64_t>(value, 0, largestNumber)));
    // Needed even though most setters announce a change: LevelToFake announces none, and an
    // ignored change must also be undone in the field.
    OnRefresh.Raise();
}

void DebugConsole::Run(const DebugEntry::Command& command) {
    // Hides at once, without the exit animation that ClosePopUp plays first.
    if (command.closesConsole) Hide();
    std::invoke(command.run, options);
}

void DebugConsole::OptionChanged(const std::string& /*name*/) {
    OnRefresh.Raise();
    // A hint button shows its price or its stock, and does not watch the wallet.
    UIHint::ForceUpdateAllInstance();
}

}  // namespace corvel
