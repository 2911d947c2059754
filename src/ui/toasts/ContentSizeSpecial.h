#pragma once

#include "engine/layout/ContentSizeFitter.h"

namespace corvel {

/// A fitter that tells when its node's size has changed.
class ContentSizeSpecial : public ContentSizeFitter {
public:
    using ContentSizeFitter::ContentSizeFitter;

    Action OnChanged;

protected:
    void OnResized() override {
        ContentSizeFitter::OnResized();
        Call(OnChanged);
    }
};

}  // namespace corvel
