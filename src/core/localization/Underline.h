#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/localization/LocalizationText.h"
#include "engine/draw/Image.h"

namespace corvel {

class Canvas;

/// Draws a line under each line of the `LocalizationText` on its node.
class Underline : public Component {
public:
    using Letters = std::span<const TextLayout::Letter>;

    /// At 1, a tenth of the line's height in pixels.
    float lineWidth = 1;
    /// Without one, the lines are plain.
    SpritePtr lineSprite;
    Ref<LocalizationText> text;

    /// Has the lines made again at the end of the frame.
    void TranslateListener(const std::string& shown);
    void UpdateLine();
    void DestroyAllLines();

    /// The text's letters, line by line. Good until the text is next laid out.
    std::vector<Letters> SeparateArray() const;
    /// From the first letter's left edge to the last letter's left edge.
    void CreateLine(int index, const Canvas* canvas, Letters letters, float height);
    Image& CreateNewLine(int index);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<Node>> lines;
    TaskHandle pendingUpdate;
};

}  // namespace corvel
