#pragma once

#include <string>
#include <string_view>

#include "core/localization/LocalizationText.h"
#include "engine/draw/Image.h"
#include "engine/draw/Shape.h"
#include "ui/kit/Place.h"
#include "ui/kit/Theme.h"

namespace corvel::kit {

/// A flat rounded box. `Shape::round` makes it a pill or a disc.
Shape& AddPanel(Node& parent, Color color, float radius, const Place& place = Fill());

/// Darkens what is behind it, and stops the pointer.
Shape& AddVeil(Node& parent);

/// `sprite` is a name such as "emoji/coin", "art/wheel" or "icon/gear", or empty for one that is set later. Icons are
/// white, and take the tint.
Image& AddPicture(Node& parent, std::string_view sprite, const Place& place = Fill(), Color tint = white);

/// Heavy lettering for titles, numbers and buttons, centred, which wraps and shrinks to fit its place. A `text` such as
/// "<PLAY>" is a key, and follows the language; any other is shown as it is.
LocalizationText& AddLabel(Node& parent, const std::string& text, int size, Color color, const Place& place = Fill());

/// The same in the lighter type, for sentences.
LocalizationText& AddSentence(Node& parent, const std::string& text, const Place& place = Fill(), int size = 48,
                              Color color = softInk);

/// A white label with an ink outline, which can be read over any background.
LocalizationText& AddHeadline(Node& parent, const std::string& text, int size, const Place& place = Fill());

}  // namespace corvel::kit
