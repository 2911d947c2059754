#pragma once

namespace corvel {

/// The two arrangements of the game, whichever of its four rotations the device is in.
enum class Orientation { Portrait, Landscape };

constexpr const char* NameOf(Orientation orientation) {
    return orientation == Orientation::Portrait ? "Portrait" : "Landscape";
}

}  // namespace corvel
