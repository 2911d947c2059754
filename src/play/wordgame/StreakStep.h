#pragma once

namespace corvel {

/// Pays the play streak's present step and moves the streak on. The step's bees do not go into the wallet: they become
/// free bees, as many as the level can take.
void PayStreakStep();

}  // namespace corvel
