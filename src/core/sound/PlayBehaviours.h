#pragma once

namespace corvel {

/// What a busy channel does with a new record.
enum class QueueBehaviour {
    Use_Default = 0,
    /// Plays it when the present clip has ended.
    Queue = 1,
    /// Cuts the present clip short.
    NoQueue = 2,
    Discard = 3,
};

/// What `QueueBehaviour::Use_Default` can stand for.
enum class QueueBehaviour_default { Queue = 1, NoQueue = 2, Discard = 3 };

enum class LoopBehaviour { Use_Default = 0, Loop = 1, NoLoop = 2 };

}  // namespace corvel
