#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/widgets/Control.h"

namespace corvel {

class Text;

/// A field for one line of text. A click starts the typing; Enter, the back key or a press elsewhere ends it.
class TextInput : public Control {
public:
    Ref<Text> label;
    /// In code points.
    size_t maxLength = 64;

    Signal<const std::string&> OnValueChanged;
    Signal<const std::string&> OnEndEdit;

    const std::string& Value() const { return value; }
    void SetValue(std::string text);

protected:
    void OnEnable() override { Show(); }
    void OnFrame() override;
    void OnDisable() override { SetEditing(false); }
    void Clicked() override { SetEditing(true); }

private:
    void SetEditing(bool on);
    void TakeKeys();
    void Show();

    std::string value;
    bool editing = false;
};

}  // namespace corvel
