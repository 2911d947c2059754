#pragma once

namespace corvel {

class Node;

/// The scene "CorvelGame".
void BuildCorvelScene(Node& scene);

}  // namespace corvel
