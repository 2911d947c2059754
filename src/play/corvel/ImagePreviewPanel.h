#pragma once

#include "play/corvel/TwoImagesSingleImage.h"

namespace corvel {

/// Enlarges either picture over a back panel.
class ImagePreviewPanel : public Component {
public:
    Ref<Node> BackPanel;
    Ref<TwoImagesSingleImage> previewImage1, previewImage2;
    /// The pictures on the board.
    Ref<Image> Image1, Image2;

    void OpenImage1() { Open(first, *previewImage1, *Image1); }
    void OpenImage2() { Open(second, *previewImage2, *Image2); }
    /// One that is still opening closes when it has opened.
    void CloseImages();
    void CloseImage1() { Close(first, *previewImage1); }
    void CloseImage2() { Close(second, *previewImage2); }

private:
    struct State {
        bool opened = false;
        bool animating = false;
        bool setToClose = false;
    };

    void Open(State& state, TwoImagesSingleImage& view, const Image& picture);
    void CloseWhenStill(State& state, TwoImagesSingleImage& view);
    void Close(State& state, TwoImagesSingleImage& view);

    State first, second;
};

}  // namespace corvel
