/*
 * Runs the shared opening and closing of the announcement screens; each subclass only decides
 * which mark closing leaves.
 */
#include "ui/popups/AnnouncementPopUp.h"

#include "ui/FlowPort.h"
#include "ui/input/TButton.h"
#include "ui/widgets/Template_Animation_UIPanel.h"

namespace corvel {

void AnnouncementPopUp::OnCreate() {
    closeButton->OnClickDown_zero.Add(this, &AnnouncementPopUp::ClosePopUp);
}

void AnnouncementPopUp::InitializePopUp(const PopUpAdvanceConfig* options) {
    config = OptionsAs<WhatsNewPopUpAdvanceConfig>(options);
    closing = false;
    animationPanel->StartEnterAnimation();
}

void AnnouncementPopUp::ClosePopUp() {
    // Both buttons and the back key may call this during the exit animation, which must not start
    // twice.
    if (std::exchange(closing, true)) return;
    // Marked before the animation, so the mark doesn't depend on the exit finishing.
    MarkSeen();
    animationPanel->StartExitAnimation(Bind(this, &AnnouncementPopUp::OnExited));
}

void AnnouncementPopUp::OnExited() {
    if (config) CallOnce(config->DoOnClose);
    Hide();
}

void WhatsNewPopUp::MarkSeen() {
    FlowPort::Current().MarkWhatsNewShown();
}

void NewGameModePopUp::MarkSeen() {
    FlowPort::Current().MarkWordGameModeShown();
}

}  // namespace corvel
