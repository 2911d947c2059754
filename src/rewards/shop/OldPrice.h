#pragma once

#include "engine/text/Text.h"
#include "ui/kit/Place.h"

namespace corvel {

/// A price that is struck through. It is as wide as its text, about the middle of `place`.
Text& AddOldPrice(Node& parent, int size, const kit::Place& place);

}  // namespace corvel
