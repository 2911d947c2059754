#pragma once

namespace corvel {

class Node;

/// The scene of the loading screen: the landscape of the moment, with three hopping tiles.
void BuildLoadingScene(Node& scene);

}  // namespace corvel
