#pragma once

namespace corvel {

class Node;

/// What the tutorials of the main mode point at.
struct CorvelLandmarks {
    Node& pictures;
    Node& keyboard;
    Node& hint;
    Node& quests;
};

void AddCorvelTutorials(Node& scene, const CorvelLandmarks& board);

}  // namespace corvel
