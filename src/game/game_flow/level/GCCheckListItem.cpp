/*
 * Holds one check of the list that precedes a level, and decides from the results of others
 * whether it may run.
 */
#include "game/game_flow/level/GCCheckListItem.h"

#include <algorithm>

namespace corvel {

GCCheckListItem::GCCheckListItem(std::string name, GCCheckListDelegate checker, float delay,
                                 std::vector<std::string> avoidOthers)
    : Checker(std::move(checker)), Name(std::move(name)), Delay(delay), AvoidOtherChecks(std::move(avoidOthers)) {}

bool GCCheckListItem::PassCheckOthers(const std::vector<GCCheckListItem>& list) const {
    return std::ranges::none_of(AvoidOtherChecks, [&](const std::string& name) {
        // A name absent from the list blocks nothing, nor does a skipped check, which is Checked
        // but has not Happened.
        const auto other = std::ranges::find(list, name, &GCCheckListItem::Name);
        return other != list.end() && other->Checked && other->Happened;
    });
}

}  // namespace corvel
