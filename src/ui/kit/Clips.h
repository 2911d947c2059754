#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"

namespace corvel::kit {

/// Things arrive with a slight overshoot, and leave faster.
inline constexpr float enterSeconds = 0.32F;
inline constexpr float exitSeconds = 0.18F;

enum class Entrance { Pop, Fade, FromAbove, FromBelow };

/// These add to `clip`, so that one clip can bring in several things, each after its own delay. They use the node's
/// opacity group, and give it one if need be. The clip should last until the last of them is done.
AnimationClip& Enter(AnimationClip& clip, Node& node, Entrance entrance = Entrance::Pop, float delay = 0);
AnimationClip& Exit(AnimationClip& clip, Node& node, Entrance entrance = Entrance::Pop, float delay = 0);

/// A real-time animator on the node, with the states "enter", "exit" and "hidden". It enters whenever it is switched
/// on. To have a flag drive it instead, call `DriveBy`.
Animator& Arrive(Node& node, Entrance entrance = Entrance::Pop, float delay = 0);

/// Makes such an animator start hidden, enter when the flag is set and leave when it is cleared.
Animator& DriveBy(Animator& animator, const std::string& flag);

/// A shake of the head.
AnimationClip& AddShake(Animator& animator, std::string state, Node& node, float seconds = 0.35F);
/// A short swell, for something that has just changed.
AnimationClip& AddBump(Animator& animator, std::string state, Node& node, float seconds = 0.3F);

}  // namespace corvel::kit
