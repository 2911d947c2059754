#pragma once

// The parts of the menu that are not always there.

#include "ui/kit/Place.h"

namespace corvel {

class MenuController;

/// Greets a new player with a solved puzzle.
void AddWelcomePanel(Node& scene, MenuController& menu);
void AddLevelSelector(Node& parent, MenuController& menu, const kit::Place& place);
void AddCookieBanner(Node& content);

/// The bee and the sunflower, on two leaning cards of this side.
Node& AddTitleCards(Node& parent, float side, const kit::Place& place);

}  // namespace corvel
