/*
 * Runs the share card from its entrance to its removal. Copying and the back key both end in
 * Close, which plays the exit animation and only then destroys the node.
 */
#include "app/share/ShareCard.h"

#include <utility>

#include "core/localization/Localization.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "ui/toasts/Toast.h"
#include "ui/widgets/Template_Animation_UIPanel.h"

namespace corvel {

void ShareCard::Copy() {
    if (closing) return;
    sdk::ShareSheet::Copy(text);
    Toast::ShowToast(Localization::Translate("<SHARE_COPIED>"));
    Close();
}

void ShareCard::Close() {
    // Sets the flag and reads its old value in one step, so a second call can't start the exit
    // again.
    if (std::exchange(closing, true)) return;
    animationPanel->StartExitAnimation(Bind(this, [this] { GetNode().Destroy(); }));
}

void ShareCard::OnCreate() {
    Input::Seize(*this, [this](Key key) {
        if (key == Key::Back) Close();
    });
}

void ShareCard::OnFirstFrame() {
    animationPanel->StartEnterAnimation();
}

void ShareCards::Show(const sdk::SharedItem& item) {
    // An earlier card is removed without its exit animation, to make room for the new one.
    if (card) card->GetNode().Destroy();
    card = Instantiate(BuildShareCard, Scenes::Kept(), item);
}

}  // namespace corvel
