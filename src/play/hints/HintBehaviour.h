#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace corvel {

class UIHint;

/// What one kind of hint does to the puzzle. It sits beside its button, which does the paying.
class HintBehaviour : public Component {
public:
    /// Runs at most once for a tap, at once or later, and is told whether a hint was given. May be empty.
    using Callback = std::function<void(bool taken)>;

    /// May unlock the hint in the profile, for a player who has come to own one.
    virtual bool isUnlocked() = 0;
    virtual void DoHintAction(const std::string& Type, Callback callback) = 0;
    virtual void Init(UIHint& hint);
    /// The button has been refreshed, and this many hints are owned.
    virtual void UpdateUI(int /*amount*/) {}

protected:
    /// Sets the flag if the wallet holds a `type`, and answers it.
    static bool UnlockIfOwned(bool& unlocked, const std::string& type);

    Ref<UIHint> myUIHint;
};

}  // namespace corvel
