#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace corvel {

class Image;

/// Has the image on its node show the key tile of a name such as "g_A".
class ImageSwitcher : public Component {
public:
    const std::string& Key() const { return key; }
    /// An empty name hides the image. So does an unknown one, which is not kept.
    void SetKey(const std::string& value);

    Color myColor() const { return color; }
    void SetMyColor(Color value);

    Ref<Image> myIMG() const;

private:
    std::string key;
    Color color;
};

}  // namespace corvel
