#pragma once

namespace corvel {

class Node;

/// The scene of the level map.
void BuildLevelsMenu(Node& scene);

}  // namespace corvel
