#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "sdk/share_sheet/ShareSheet.h"

namespace corvel {

/// Opens the share sheet, with a text or with a picture of the screen.
class Share_Template : public Component {
public:
    using Nodes = std::vector<Ref<Node>>;

    static void Share(const std::string& subject, const std::string& title, const std::string& text);

    /// At the end of the frame, writes a rectangle of the screen to "share.png" in the cache folder and shares that.
    /// It is in pixels from the bottom left and is kept within the screen; a side of 0 or less is the screen's own.
    /// The two lists are hidden and shown just for the picture.
    virtual void ShareScreenshot(const Nodes& DeactivateObjects, const Nodes& ActiveObjects, const std::string& subject,
                                 const std::string& title, const std::string& text, int Width, int Height, int x,
                                 int y);

protected:
    Share_Template() = default;

private:
    Task CaptureAndShare(Nodes hidden, Nodes shown, sdk::SharedItem item, glm::ivec2 corner, glm::ivec2 size);
};

}  // namespace corvel
