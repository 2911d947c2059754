#pragma once

#include "core/util/Singleton.h"

namespace corvel {

/// Shows or hides a scene's backdrop.
class BG_Controller : public SingletonNonPersistant<BG_Controller> {
public:
    Ref<Node> BG;

    void SetActive(bool active) const {
        if (BG) BG->SetActive(active);
    }
};

}  // namespace corvel
