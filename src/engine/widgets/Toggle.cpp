#include "engine/widgets/Toggle.h"

#include "engine/scene/Node.h"

namespace corvel {

void Toggle::SetOn(bool value) {
    if (value == on) return;
    SetOnWithoutNotice(value);
    OnValueChanged.Raise(value);
}

void Toggle::SetOnWithoutNotice(bool value) {
    on = value;
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
}

}  // namespace corvel
