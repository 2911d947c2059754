#pragma once

#include "engine/scene/Component.h"
#include "play/corvel/CorvelEvents.h"

namespace corvel {

class Image;

/// The level's two pictures on the board.
class ImagesTwoImagesPanel : public Component {
public:
    Ref<Image> Image1, Image2;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(GEvent_ImageTwoImagesPanelInitialize& info);
};

}  // namespace corvel
