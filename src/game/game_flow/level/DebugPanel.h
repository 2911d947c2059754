#pragma once

#include "engine/scene/Component.h"
#include "game/profile/LevelProfile.h"

namespace corvel {

class TextInput;

/// Lets a tester replace the level history by a run of won levels. It switches its own node off when it starts.
class DebugPanel_Template : public Component {
public:
    bool keepAcrossScenes = false;
    Ref<Node> MainPanel;
    /// The number of levels.
    Ref<TextInput> FakeInput;

    /// Shows or hides `MainPanel`.
    void DebugPanel_Activate();
    void DebugPanel_FakeLevels();
    /// The profile is saved at the game flow's next save.
    virtual void FakeLevels(int levelToFakeTo);

protected:
    virtual LevelProfile Fake_ModifyLevelProfile(LevelProfile entry) = 0;
    void OnFirstFrame() override;
};

class DebugPanel : public DebugPanel_Template {
protected:
    LevelProfile Fake_ModifyLevelProfile(LevelProfile entry) override { return entry; }
};

}  // namespace corvel
