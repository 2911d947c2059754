#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Action.h"

namespace corvel {

class GCCheckListItem;

/// What a check is given.
struct GCCheckParameters {
    int LevelID = 0;
    /// Empty for the start of play that follows the list.
    std::function<void(bool happened, int id)> Callback;
    /// The check's index in the list.
    int ID = 0;
    const std::vector<GCCheckListItem>* CheckList = nullptr;
    bool IsGameSceneStarted = false;

    /// Ends the check, saying whether it showed or gave anything.
    void Report(bool happened) const { Call(Callback, happened, ID); }
};

/// Reports once, at once or later. One that never does ends the list there.
using GCCheckListDelegate = std::function<void(const GCCheckParameters&)>;

/// One of the things that may come before the player can play a level.
class GCCheckListItem {
public:
    GCCheckListDelegate Checker;
    std::string Name;
    bool Happened = false;
    /// It has reported, or was skipped.
    bool Checked = false;
    /// Seconds.
    float Delay = 0;
    /// It is skipped when any of these earlier checks happened.
    std::vector<std::string> AvoidOtherChecks;

    GCCheckListItem(std::string name, GCCheckListDelegate checker, float delay = 0,
                    std::vector<std::string> avoidOthers = {});

    /// Whether it may run.
    bool PassCheckOthers(const std::vector<GCCheckListItem>& list) const;
};

}  // namespace corvel
