/*
 * Ties each field to its key in the stored settings, so a renamed key no longer matches data
 * written under the old one.
 */
#include "ui/background/BackgroundCanvasSettings.h"

#include "engine/json/MathForms.h"

namespace corvel {

void Background_Item::Describe(Members& m) {
    m("Background", Background);
    m("TileColor", TileColor);
    m("UnMarkedText", UnMarkedText);
    m("MarkedText", MarkedText);
    m("EmptyCellColor", EmptyCellColor);
}

void BackgroundCanvasSettings::Describe(Members& m) {
    m("numScreensToChange", numScreensToChange);
    m("backgrounds", backgrounds);
}

}  // namespace corvel
