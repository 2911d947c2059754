#pragma once

namespace corvel {

class Canvas_Template;
class Node;

/// The title's tiles, which drop in once the player's data is loaded.
Canvas_Template& BuildSplashCanvas(Node& scene);

}  // namespace corvel
