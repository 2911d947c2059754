#pragma once

#include <string>
#include <string_view>

#include "ui/kit/Buttons.h"

namespace corvel::kit {

/// A square slab whose letter is sized to it.
struct LetterTile {
    Node& node;
    Slab& slab;
    LocalizationText& label;
};
LetterTile AddLetterTile(Node& parent, const std::string& letter, const Tone& tone, const Place& place);

/// The game's name in tiles, 960 by 160 at its full size.
Node& AddLogo(Node& parent, const Place& place);

/// A flat capsule with white lettering.
struct Pill {
    Node& node;
    Shape& shape;
    LocalizationText& label;
};
Pill AddPill(Node& parent, const std::string& text, Color color, const Place& place, int size = 56);

/// A pink count or remark on the top right corner of `parent`. It grows leftward, and pops up when switched on.
Pill AddBadge(Node& parent, const std::string& text, Color color = pink.face);

/// An ink pill with a coin, across the bottom edge of `parent`.
struct PriceTag : Pill {
    Image& icon;
};
PriceTag AddPriceTag(Node& parent, const std::string& price);

/// An amount on a cream capsule, between its picture and a plus. All of it is one button.
struct Counter : PictureButton {
    Node& plus;
};
inline const Vec2 counterSize{310, 100};
Counter AddCounter(Node& parent, std::string name, std::string_view sprite = "emoji/coin",
                   const Place& place = TopRight(counterSize, {margin, 58}));

/// A picture on a soft tint in a cream frame.
struct PictureCard {
    Node& node;
    Slab& slab;
    Shape& tint;
    Image& picture;
};
PictureCard AddPictureCard(Node& parent, std::string_view sprite, Color tint, const Place& place);
/// The soft tints, in turn.
Color CardTint(size_t index);

/// Set how far it is with `fill.SetFillAmount`. It starts empty; the label, over the middle, too.
struct ProgressBar {
    Node& node;
    Shape& track;
    Shape& fill;
    LocalizationText& label;
};
ProgressBar AddProgressBar(Node& parent, const Place& place, const Tone& tone = gold);

}  // namespace corvel::kit
