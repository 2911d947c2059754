#pragma once

#include "ui/kit/Place.h"

namespace corvel {

class PreviewController;

struct WheelView {
    Node& node;
    /// In the middle, named "Shuffle".
    Node& shuffle;
};

/// The letter wheel, 600 to 660 across, with its line and its shuffle button. Its letters are named "Letter0" and so
/// on.
WheelView AddWheel(Node& parent, const kit::Place& place);

/// The word being dragged, on a pill 104 high that grows about the middle of `place`.
PreviewController& AddWordPreview(Node& parent, Node& hiddenWordsButton, const kit::Place& place);

/// It may share the preview's place.
void AddPraise(Node& parent, const PreviewController& preview, const kit::Place& place);

}  // namespace corvel
