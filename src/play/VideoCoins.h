#pragma once

#include "engine/base/Seam.h"
#include "ui/kit/Place.h"

namespace corvel {

/// The coins that a level offers for watching a video.
class VideoCoins : public Seam<VideoCoins> {
public:
    /// For a level scene's builder: adds the round button, 150 across, whose amount hangs 34 below it. It decides by
    /// itself whether it is shown. Add one, with a place for each shape of screen.
    virtual void AddCoinButton(Node& /*parent*/, const kit::Place& /*place*/) {}
    /// Opens the free-coins popup for a player who cannot pay for a hint.
    virtual void OfferForHint() {}
};

}  // namespace corvel
