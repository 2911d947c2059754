/*
 * Underlines a text with stretched images on child nodes. A rebuild of the text queues an update
 * for the end of the frame, and further rebuilds add none while it is pending. The update removes
 * the old images, splits the laid-out letters by line and makes an image for each line that has
 * letters.
 */
#include "core/localization/Underline.h"

#include <cmath>
#include <utility>

#include "engine/draw/Canvas.h"
#include "engine/scene/Node.h"

namespace corvel {

void Underline::TranslateListener(const std::string& /*shown*/) {
    if (!pendingUpdate) pendingUpdate = After(EndOfFrame(), [this] { UpdateLine(); });
}

void Underline::UpdateLine() {
    DestroyAllLines();
    const Canvas* canvas = Canvas::Of(GetNode());
    // Without a text there are no groups, so the body never reaches a null `text`.
    for (int index = 0; const Letters letters : SeparateArray()) {
        CreateLine(index, canvas, letters, text->GetLayout().lines[index].height);
        ++index;
    }
}

void Underline::DestroyAllLines() {
    // The member is emptied first, and the loop walks the old list. Nodes that are already gone
    // are skipped.
    for (const Ref<Node>& line : std::exchange(lines, {})) {
        if (!line) continue;
        line->SetActive(false);
        line->Destroy();
    }
}

std::vector<Underline::Letters> Underline::SeparateArray() const {
    if (!text) return {};
    const TextLayout& layout = text->GetLayout();
    std::vector<Letters> groups;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        // With 10 letters and lines that start at 0 and 6, the groups are letters 0 to 5 and 6 to
        // 9.
        const size_t end = i + 1 < layout.lines.size() ? layout.lines[i + 1].firstLetter : layout.letters.size();
        groups.push_back(Letters(layout.letters).first(end).subspan(layout.lines[i].firstLetter));
    }
    // Only an empty last line is dropped. An empty one in between stays, so that a group's index
    // still matches its line in the layout.
    if (!groups.empty() && groups.back().empty()) groups.pop_back();
    return groups;
}

void Underline::CreateLine(int index, const Canvas* canvas, Letters letters, float height) {
    if (letters.empty()) return;
    const Vec2 first = letters.front().cursor;
    const Vec2 last = letters.back().cursor;
    const float heightInPixels = height * (canvas ? canvas->ScaleFactor() : 1);
    Node& line = CreateNewLine(index).GetNode();
    line.SetLocalPosition({(first.x + last.x) / 2, first.y - height});
    // Cursors at 10 and 110 give a width of 100, centred on 60. A height of 40 at scale 2 gives a
    // thickness of 8 when `lineWidth` is 1.
    line.SetSize({std::abs(first.x - last.x), heightInPixels / 10 * lineWidth});
    lines.emplace_back(line);
}

Image& Underline::CreateNewLine(int index) {
    if (!lineSprite) lineSprite = Sprite::FromBitmap(Bitmap({1, 1}, Pixel::White()));
    Node& line = GetNode().AddChild("Underline" + std::to_string(index));
    auto& image = line.Add<Image>(lineSprite, text ? text->GetColor() : Color::White());
    image.SetFit(Image::Fit::Stretch);
    return image;
}

void Underline::OnEnable() {
    if (!text) text = GetNode().Get<LocalizationText>();
    if (!text) return;
    // The text may have been built before this component was enabled, so the first update is asked
    // for here.
    TranslateListener(text->GetText());
    text->OnTranslated.Add(this, &Underline::TranslateListener);
}

void Underline::OnDisable() {
    if (text) text->OnTranslated.Remove(this, &Underline::TranslateListener);
}

}  // namespace corvel
