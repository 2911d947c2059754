#pragma once

namespace corvel {

/// The nearest whole number; halves go to the even neighbour.
double RoundHalfEven(double value);

/// These stop at the ends of `int`, and give 0 for what is not a number. `RoundToInt` rounds halves to even.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

}  // namespace corvel
