#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include <glm/vec2.hpp>

namespace corvel {

/// One step of a finger on the screen. The mouse with its left button held is a finger like any other.
struct FingerEvent {
    enum class Kind { Down, Move, Up };

    Kind kind = Kind::Down;
    std::int64_t finger = 0;
    /// In screen pixels from the bottom left.
    glm::vec2 position{};
};

struct WheelEvent {
    /// In screen pixels from the bottom left.
    glm::vec2 position{};
    /// Positive to the right and away from the player.
    glm::vec2 notches{};
};

enum class Key { Back, Backspace, Enter };

/// Text that was typed or pasted.
struct TextEvent {
    std::string text;
};

enum class WindowChange { Resized, Uncovered, Minimised, Restored, FocusGained, FocusLost, CloseRequested };

using WindowEvent = std::variant<FingerEvent, WheelEvent, Key, TextEvent, WindowChange>;

}  // namespace corvel
