#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace corvel {

/// Switches on and returns the first view of `pool` whose node is off, or else a new one, which joins the pool.
template <class View>
View& TakeFromPool(std::vector<Ref<View>>& pool, const Template<View>& original, Node& spawnTo) {
    const auto parked = std::ranges::find_if(pool, [](const Ref<View>& view) { return !view->GetNode().IsActive(); });
    View& view = parked != pool.end() ? **parked : *pool.emplace_back(Instantiate(original, spawnTo));
    view.GetNode().SetActive(true);
    return view;
}

}  // namespace corvel
