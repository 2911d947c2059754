/*
 * Builds the plain pieces of the interface, each as a new child node with one drawing component on
 * it, and returns that component so that the caller can go on adjusting it. All lettering passes
 * through AddText, which sets the format, text and size limits while the node is still switched
 * off.
 */
#include "ui/kit/Basics.h"

namespace corvel::kit {
namespace {

struct Typeface {
    const char* font;
    const char* format;
};

constexpr Typeface heavy{"Nunito-Black", "default"};
constexpr Typeface light{"Nunito-Bold", "body"};

LocalizationText& AddText(Node& node, const std::string& text, Typeface face, int size, Color color) {
    // Only a text that is one single tag counts as a key. "<PLAY>" does, while "<b>Hi</b>" has a
    // second '<' and is shown as it is.
    const bool isKey = text.starts_with('<') && text.ends_with('>') && text.find('<', 1) == std::string::npos;
    // Enabling translates, so the label stays off until it has its format.
    node.SetActive(false);
    const TextStyle style{.font = Font::Load(face.font), .fontSize = size, .balanced = true};
    auto& label = node.Add<LocalizationText>(isKey ? text : "", style, color);
    label.Format_alias = face.format;
    label.SetText(text);
    // A size already below smallestText becomes its own floor, so the minimum can't exceed the
    // starting size.
    label.ShrinkToFit(std::min(size, smallestText));
    node.SetActive(true);
    return label;
}

}  // namespace

Shape& AddPanel(Node& parent, Color color, float radius, const Place& place) {
    return AddNode(parent, "Panel", place).Add<Shape>(color, radius);
}

Shape& AddVeil(Node& parent) {
    auto& shape = AddNode(parent, "Veil").Add<Shape>(veil);
    shape.catchesHits = true;
    return shape;
}

Image& AddPicture(Node& parent, std::string_view sprite, const Place& place, Color tint) {
    return AddNode(parent, "Picture", place).Add<Image>(sprite.empty() ? nullptr : Sprite::Load(sprite), tint);
}

LocalizationText& AddLabel(Node& parent, const std::string& text, int size, Color color, const Place& place) {
    return AddText(AddNode(parent, "Label", place), text, heavy, size, color);
}

LocalizationText& AddSentence(Node& parent, const std::string& text, const Place& place, int size, Color color) {
    return AddText(AddNode(parent, "Sentence", place), text, light, size, color);
}

LocalizationText& AddHeadline(Node& parent, const std::string& text, int size, const Place& place) {
    LocalizationText& label = AddLabel(parent, text, size, white, place);
    // The outline grows with the lettering: size 56 gets 4, size 84 gets 6.
    label.SetOutline({ink, static_cast<float>(size) / 14});
    return label;
}

}  // namespace corvel::kit
