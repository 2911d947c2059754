/*
 * Opens and closes the enlarged pictures by animation, keeping a state for each that the
 * animations' callbacks update. A close that comes too early is noted in that state, and the
 * opening's callback carries it out.
 */
#include "play/corvel/ImagePreviewPanel.h"

#include "engine/draw/Image.h"
#include "engine/scene/Node.h"

namespace corvel {

void ImagePreviewPanel::CloseImages() {
    CloseWhenStill(first, *previewImage1);
    CloseWhenStill(second, *previewImage2);
}

void ImagePreviewPanel::Open(State& state, TwoImagesSingleImage& view, const Image& picture) {
    // A fresh state also drops the close request of an earlier opening, which nothing else clears.
    state = {.opened = true, .animating = true};
    view.myImage->SetSprite(picture.GetSprite());
    BackPanel->SetActive(true);
    view.GetNode().SetActive(true);
    view.OpenAnimation(Bind(this, [this, &state, &view] {
        state.animating = false;
        if (state.setToClose) Close(state, view);
    }));
}

void ImagePreviewPanel::CloseWhenStill(State& state, TwoImagesSingleImage& view) {
    // Closing clears this flag at its start, so a second request during the closing animation ends
    // here.
    if (!state.opened) return;
    if (state.animating) {
        state.setToClose = true;
    } else {
        Close(state, view);
    }
}

void ImagePreviewPanel::Close(State& state, TwoImagesSingleImage& view) {
    state.opened = false;
    state.animating = true;
    view.CloseAnimation(Bind(this, [this, &state, &view] {
        view.GetNode().SetActive(false);
        state.animating = false;
        BackPanel->SetActive(false);
    }));
}

}  // namespace corvel
