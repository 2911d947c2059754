#pragma once

// What every offer of a video has in common.

#include "ui/kit/Place.h"

namespace corvel {

/// A ring that turns while it is switched on.
Node& AddSpinner(Node& parent, const kit::Place& place);

/// A toast that says why no video came.
void ExplainMissingVideo();

}  // namespace corvel
