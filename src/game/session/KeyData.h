#pragma once

#include <string>
#include <utility>

namespace corvel {

class Members;

/// The colour of a key's tile.
enum class ImgKeyEnum { Green = 0, Pink = 1, Orange = 2, Blue = 3 };

/// One key of a Corvel level. A changed copy counts once it is written back into the session's list.
class KeyData {
public:
    /// Whether it stands in a slot of the answer, and in which.
    bool Selected = false;
    int Selected_Position = 0;
    /// Its place on the keyboard, which never changes. 0 for a key that starts in the answer.
    int KeyBoard_Position = 0;
    /// Given at the start or by a hint, so that it cannot be taken back.
    bool isFree = false;
    ImgKeyEnum ImageKey = ImgKeyEnum::Green;

    KeyData() = default;
    KeyData(std::string letter, int keyBoardPosition, int selectedPosition, bool selected, bool free, ImgKeyEnum colour)
        : Selected(selected),
          Selected_Position(selectedPosition),
          KeyBoard_Position(keyBoardPosition),
          isFree(free),
          ImageKey(colour),
          letter(std::move(letter)) {}

    const std::string& Char() const { return letter; }

    bool operator==(const KeyData&) const = default;
    void Describe(Members& m);

private:
    std::string letter;
};

}  // namespace corvel
