#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "sdk/share_sheet/ShareSheet.h"

namespace corvel {

class Template_Animation_UIPanel;

/// The local share sheet: shows what is shared, and copies its text. The game gets no input meanwhile.
class ShareCard : public Component {
public:
    std::string text;
    Ref<Template_Animation_UIPanel> animationPanel;

    void Copy();
    void Close();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    bool closing = false;
};

ShareCard& BuildShareCard(Node& parent, const sdk::SharedItem& item);

/// Shows one card at a time, which outlasts changes of scene.
class ShareCards : public sdk::SharePresenter {
public:
    void Show(const sdk::SharedItem& item) override;

private:
    Ref<ShareCard> card;
};

}  // namespace corvel
