/*
 * Makes the turning ring for a loading video, and chooses the toast for one that did not come.
 */
#include "rewards/chest/VideoPieces.h"

#include "core/localization/Localization.h"
#include "engine/device/Device.h"
#include "ui/kit/Kit.h"
#include "ui/toasts/Toast.h"

namespace corvel {

Node& AddSpinner(Node& parent, const kit::Place& place) {
    Node& ring = kit::AddPicture(parent, "icon/circle-notch-bold", place).GetNode();
    auto& animator = ring.Add<Animator>();
    // A full turn at linear pace ends where it began, so the loop shows no jerk.
    animator.AddState("turn", 0.9F).Rotate(ring, 360, 0, Ease::Linear).Loop();
    animator.StartIn("turn");
    return ring;
}

void ExplainMissingVideo() {
    Toast::ShowToast(Localization::Translate(Device::IsOnline() ? "<VIDEO_UNAVAILABLE>" : "<NOINTERNET>"));
}

}  // namespace corvel
