/*
 * Takes the keys of the level's two pictures from an event, looks up a sprite for each and puts it
 * on the matching image.
 */
#include "play/corvel/ImagesTwoImagesPanel.h"

#include "core/image_dictionary/CorvelImageDictionary.h"
#include "engine/draw/Image.h"

namespace corvel {

void ImagesTwoImagesPanel::OnEnable() {
    // The event is heard only while the panel is enabled, and nothing here asks for the pictures
    // later, so the panel must be enabled before the event is sent.
    GEvent_ImageTwoImagesPanelInitialize::RegisterListener(this, &ImagesTwoImagesPanel::Show);
}

void ImagesTwoImagesPanel::OnDisable() {
    GEvent_ImageTwoImagesPanelInitialize::UnregisterListener(this, &ImagesTwoImagesPanel::Show);
}

void ImagesTwoImagesPanel::Show(GEvent_ImageTwoImagesPanelInitialize& info) {
    Image1->SetSprite(CorvelImageDictionary::GetTwoImagesImage(info.Image1Key));
    Image2->SetSprite(CorvelImageDictionary::GetTwoImagesImage(info.Image2Key));
}

}  // namespace corvel
