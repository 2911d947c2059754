#include "engine/widgets/TextInput.h"

#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "platform/Unicode.h"
#include "platform/Window.h"

namespace corvel {

void TextInput::SetValue(std::string text) {
    std::u32string letters = ToCodePoints(text);
    std::erase_if(letters, [](char32_t letter) { return letter < U' '; });
    text = ToUtf8(letters.substr(0, maxLength));
    if (text == value) return;
    value = text;
    Show();
    OnValueChanged.Raise(text);
}

void TextInput::OnFrame() {
    if (!editing) return;
    TakeKeys();
    const bool pressedElsewhere =
        Input::PointerWentDown() && PointerEvents::PressTargetAt(Input::PointerPosition()) != &GetNode();
    if (pressedElsewhere || Input::KeyWentDown(Key::Enter) || Input::KeyWentDown(Key::Back)) {
        SetEditing(false);
        OnEndEdit.Raise(std::string(value));
    }
}

void TextInput::SetEditing(bool on) {
    if (on == editing) return;
    editing = on;
    Window::SetTyping(on);
    Show();
}

void TextInput::TakeKeys() {
    std::u32string letters = ToCodePoints(value + Input::TypedText());
    if (Input::KeyWentDown(Key::Backspace) && !letters.empty()) letters.pop_back();
    SetValue(ToUtf8(letters));
}

void TextInput::Show() {
    // A caret that holds still costs no frames.
    if (label) label->SetText(editing ? value + "|" : value);
}

}  // namespace corvel
