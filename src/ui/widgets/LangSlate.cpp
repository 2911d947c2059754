/*
 * Picks the visible look from two flags, and gives the entry's layout and its body the same width.
 */
#include "ui/widgets/LangSlate.h"

#include "core/util/Extensions.h"

namespace corvel {

void LangSlate::SetTo(bool Active) {
    active = Active;
    ShowLook();
    const float width = active ? chosenWidth : otherWidth;
    myLE->SetPreferred(Axis::Horizontal, width).SetMin(Axis::Horizontal, width);
    Extensions::SetWidth(*MainRT, width);
}

void LangSlate::ForceDeactivateAll(bool deactivate) {
    // `active` is left as it was, so lifting the force brings the right look back.
    ForceDeactive = deactivate;
    ShowLook();
}

void LangSlate::SetXPivot(float pivot) {
    Extensions::SetPivot(MainRT.Get(), {pivot, 0.5F});
}

void LangSlate::SetScale(float scale) {
    MainRT->SetScale({scale, 1});
}

void LangSlate::FixMain() {
    // Makes up for the pivot's distance from the middle: at a width of 350, a pivot of 1 gives 175
    // and one of 0 gives -175.
    MainRT->SetAnchoredPosition({(MainRT->Pivot().x - 0.5F) * MainRT->Size().x, 0});
}

void LangSlate::ShowLook() {
    ActiveGO->SetActive(active && !ForceDeactive);
    InactiveGO->SetActive(!active && !ForceDeactive);
}

}  // namespace corvel
