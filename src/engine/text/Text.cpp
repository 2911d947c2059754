/*
 * Holds a text with its style and turns them into glyph quads, leaving the costly work until it is
 * needed and keeping the result. Shaped makes the typesetter on first use, and GetLayout arranges
 * it for the node's rectangle. A change of words or style drops both results, while a resize keeps
 * the shaping and only arranges anew. BuildMesh draws from that same layout.
 */
#include "engine/text/Text.h"

#include <utility>

#include "engine/scene/Node.h"
#include "engine/text/GlyphQuad.h"
#include "platform/Unicode.h"

namespace corvel {

Text::Text(std::string text, TextStyle style, Color color) : content(std::move(text)), textStyle(std::move(style)) {
    SetColor(color);
    snapsToPixels = true;
}

void Text::SetText(std::string value) {
    if (content == value) return;
    content = std::move(value);
    Reshape();
}

std::string Text::ShownText() const {
    return ToUtf8(Shaped().Letters());
}

void Text::SetStyle(TextStyle value) {
    if (textStyle == value) return;
    textStyle = std::move(value);
    Reshape();
}

void Text::SetFontSize(int size) {
    Restyle(&TextStyle::fontSize, size);
    // Best fit starts from maxSize and ignores fontSize, so the two have to move together.
    Restyle(&TextStyle::maxSize, size);
}

void Text::SetWraps(bool wraps) {
    Restyle(&TextStyle::horizontalOverflow, wraps ? HorizontalOverflow::Wrap : HorizontalOverflow::Overflow);
}

void Text::ShrinkToFit(int minSize) {
    Restyle(&TextStyle::bestFit, true);
    Restyle(&TextStyle::minSize, minSize);
    Restyle(&TextStyle::maxSize, textStyle.fontSize);
}

float Text::PreferredHeight() const {
    return Shaped().PreferredHeight(GetNode().Size().x);
}

const TextLayout& Text::GetLayout() const {
    // An empty arrangedIn equals no rectangle, so after Reshape the layout is made anew even if
    // the node has kept its size.
    if (const Rect rect = GetNode().LocalRect(); arrangedIn != rect) {
        arranged = Shaped().Arrange(rect);
        arrangedIn = rect;
    }
    return arranged;
}

Extent Text::Measure(Axis axis) const {
    return {.preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

void Text::OnEnable() {
    Graphic::OnEnable();
    RequestRebuild();
}

void Text::OnDisable() {
    Graphic::OnDisable();
    Layout::MarkDirty(GetNode());
}

void Text::OnResized() {
    RequestRebuild();
}

void Text::BuildMesh(Mesh& mesh, const MeshContext& context) {
    const std::vector<TextLayout::Glyph>& glyphs = GetLayout().glyphs;
    const auto faded = [this](Color own) { return own.WithAlpha(own.a * Alpha()); };
    const auto addBacking = [&](Color backing, Vec2 offset) {
        if (backing.a <= 0) return;
        // The shadow belongs to the outlined letter, so it grows by the outline's width as well.
        const float growth = outline.color.a > 0 ? outline.width : 0;
        for (TextLayout::Glyph glyph : glyphs) {
            glyph.pen += offset;
            AddGlyphQuad(mesh, textStyle.font, glyph, growth, faded(backing), context.pixelsPerUnit);
        }
    };

    // All shadows go in first, then all outlines, then the faces, so that one letter's backing
    // does not cover its neighbour's face.
    addBacking(shadow.color, shadow.offset);
    addBacking(outline.color, Vec2(0));
    for (const TextLayout::Glyph& glyph : glyphs) {
        const Color face = glyph.color ? faded(*glyph.color) : GetColor();
        AddGlyphQuad(mesh, textStyle.font, glyph, 0, face, context.pixelsPerUnit);
    }
}

const Typesetter& Text::Shaped() const {
    if (!typesetter) typesetter.emplace(content, textStyle);
    return *typesetter;
}

void Text::Reshape() {
    typesetter.reset();
    arrangedIn.reset();
    MarkDirty();
    if (IsLive()) RequestRebuild();
}

void Text::RequestRebuild() {
    Layout::MarkDirty(GetNode());
    // The old flag decides, so several changes before the layout settles queue a single call.
    if (!std::exchange(announcementDue, true)) Layout::WhenSettled(Bind(this, &Text::AnnounceRebuild));
}

void Text::AnnounceRebuild() {
    // Cleared before the signal is raised, so that a change made by a listener can queue the next
    // announcement.
    announcementDue = false;
    // A copy, as a listener may change the text.
    if (IsLive()) OnRebuilt.Raise(std::string(content));
}

}  // namespace corvel
