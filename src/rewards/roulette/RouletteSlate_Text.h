#pragma once

#include <vector>

#include "engine/draw/Image.h"

namespace corvel {

class Text;
struct Roulette_Loot;

/// What a slice shows of its prize: the amount, the picture, or both.
class RouletteSlate_Text : public Component {
public:
    Ref<Text> RewardText;
    Ref<Image> RewardImage;
    /// One for each tier.
    std::vector<SpritePtr> CoinsSprites;
    /// Turned from the edge of the slice to its middle.
    Ref<Node> Middle;

    /// `rotation` is in degrees and `size` in turns.
    void Initialize(float rotation, const Roulette_Loot& data, float size);
};

}  // namespace corvel
