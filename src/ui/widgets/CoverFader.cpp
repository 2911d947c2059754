/*
 * Reveals content by clearing a cover: for a fade from 0 to 1 the cover runs from 1 to 0.
 */
#include "ui/widgets/CoverFader.h"

namespace corvel {

void CoverFader::SetAlpha(float contentAlpha) {
    SetCoverAlpha(Clamp01(1 - contentAlpha));
    FakeBackground->GetNode().SetActive(alpha() > 0);
}

Task CoverFader::RampCover(float from, float to, float time) {
    FakeBackground->GetNode().SetActive(true);
    co_await Ramp(Bind(this, &CoverFader::SetCoverAlpha), to, from, time);
    if (Approximately(alpha(), 0)) FakeBackground->GetNode().SetActive(false);
}

// The cover's ramp ends on `from`, so that value alone decides.
bool CoverFader::EndsCovered(float from) {
    return Approximately(Clamp01(from), 1);
}

}  // namespace corvel
