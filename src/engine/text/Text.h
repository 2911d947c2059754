#pragma once

#include <optional>
#include <string>

#include "engine/base/Signal.h"
#include "engine/draw/Graphic.h"
#include "engine/layout/Layout.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"
#include "engine/text/Typesetter.h"

namespace corvel {

/// A copy of the lettering behind it. Like the outline, it fades with the text and takes no room in the layout.
struct TextShadow {
    Color color = Color::Clear();
    Vec2 offset{0, -4};

    bool operator==(const TextShadow&) const = default;
};

struct TextOutline {
    Color color = Color::Clear();
    float width = 4;

    bool operator==(const TextOutline&) const = default;
};

/// Shows a text in its node's rectangle: centred and wrapped unless told otherwise. Every query answers for the text
/// and the rectangle as they are now, drawn or not.
class Text : public Graphic, public LayoutSource {
public:
    explicit Text(std::string text = "", TextStyle style = {}, Color color = Color::White());

    /// Told the text after each change of words, style or size, once that frame's layout has settled.
    Signal<const std::string&> OnRebuilt;

    const std::string& GetText() const { return content; }
    void SetText(std::string value);
    /// The text as it is read, without its tags.
    std::string ShownText() const;

    const TextStyle& Style() const { return textStyle; }
    void SetStyle(TextStyle value);
    void SetFont(FontPtr font) { Restyle(&TextStyle::font, std::move(font)); }
    /// Best fit, if it is on, shrinks from this size.
    void SetFontSize(int size);
    void SetAlignment(Alignment alignment) { Restyle(&TextStyle::alignment, alignment); }
    void SetLineSpacing(float factor) { Restyle(&TextStyle::lineSpacing, factor); }
    void SetRichText(bool obeysTags) { Restyle(&TextStyle::richText, obeysTags); }
    void SetWraps(bool wraps);
    /// Switches best fit on, from the font size down to `minSize`.
    void ShrinkToFit(int minSize);

    const TextShadow& Shadow() const { return shadow; }
    void SetShadow(const TextShadow& value) { Change(shadow, value); }
    void SetShadowColor(Color value) { Change(shadow.color, value); }
    const TextOutline& Outline() const { return outline; }
    void SetOutline(const TextOutline& value) { Change(outline, value); }

    /// The width at which nothing wraps or shrinks.
    float PreferredWidth() const { return Shaped().PreferredWidth(); }
    /// At the node's present width.
    float PreferredHeight() const;
    /// Good until the text, its style or its rectangle changes.
    const TextLayout& GetLayout() const;
    /// Whether the text sticks out of its rectangle, was cut short, or had a word broken in two.
    bool Overflows() const { return GetLayout().overflows; }
    /// Whether the font has no picture for one of the letters.
    bool LacksGlyph() const { return Shaped().LacksGlyph(); }

    Extent Measure(Axis axis) const override;

protected:
    /// An override of any of these calls it.
    void OnEnable() override;
    void OnDisable() override;
    void OnResized() override;

    void BuildMesh(Mesh& mesh, const MeshContext& context) override;

private:
    template <class T>
    void Restyle(T TextStyle::* field, T value) {
        TextStyle changed = textStyle;
        changed.*field = std::move(value);
        SetStyle(std::move(changed));
    }

    const Typesetter& Shaped() const;
    void Reshape();
    void RequestRebuild();
    void AnnounceRebuild();

    std::string content;
    TextStyle textStyle;
    TextShadow shadow;
    TextOutline outline;
    bool announcementDue = false;

    mutable std::optional<Typesetter> typesetter;
    mutable TextLayout arranged;
    mutable std::optional<Rect> arrangedIn;
};

}  // namespace corvel
