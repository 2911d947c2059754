#pragma once

namespace corvel {

class Node;

/// The level scene of the letters-and-words mode.
void BuildWordScene(Node& scene);

}  // namespace corvel
