#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

namespace corvel {

/// Writes each step that it takes into a journal, as "<node> <step>", and then runs that step's hook.
class Probe : public Component {
public:
    static inline std::vector<std::string> journal;

    static std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    Action onCreate;
    Action onEnable;
    Action onFrame;

protected:
    void OnCreate() override { Note("create", onCreate); }
    void OnEnable() override { Note("enable", onEnable); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame", onFrame); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& step, const Action& hook = nullptr) {
        journal.push_back(GetNode().Name() + " " + step);
        Call(hook);
    }
};

}  // namespace corvel
