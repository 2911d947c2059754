#pragma once

#include "game/currency/CurrencyUI_ManagedOverflow.h"
#include "ui/kit/Pieces.h"

namespace corvel {

/// The coin counter: a coin, the rolling amount, and a green plus that gives way to a mark during a sale. It serves
/// both orientations. The whole is one button, named "Coins", whose `button.OnClick` the screen wires to the shop.
kit::Counter AddCoinCounter(Node& parent, const kit::Place& place = kit::TopRight(kit::counterSize, {kit::margin, 58}));

/// The same with neither plus nor press, for a screen from which the shop cannot be opened.
kit::Counter AddCoinDisplay(Node& parent, const kit::Place& place = kit::TopRight(kit::counterSize, {kit::margin, 58}));

}  // namespace corvel
