/*
 * Keeps a badge in step with the profile's QuestLightActive flag. The flag is read again when the
 * component is enabled, when a quest completes and after a press, which clears it first.
 */
#include "progression/quests/QuestLight.h"

#include "game/game_flow/ports/QuestsPort.h"
#include "game/profile/Profile.h"
#include "ui/kit/Pieces.h"

namespace corvel {
namespace {

class QuestLight : public Component {
public:
    explicit QuestLight(Node& badge) : badge(badge) {}

    void PutOut() {
        if (const auto profile = Profile::instance()) profile->QuestLightActive = false;
        Refresh();
    }

protected:
    void OnCreate() override {
        QuestsPort::OnQuestCompleted.Add(this, [this](Quest&) { Refresh(); });
    }
    void OnEnable() override { Refresh(); }

private:
    void Refresh() const {
        const auto profile = Profile::instance();
        // Without a profile the badge is hidden.
        badge->SetActive(profile && profile->QuestLightActive);
    }

    Ref<Node> badge;
};

}  // namespace

void AddQuestLight(TButton& button, Node& parent) {
    Node& badge = kit::AddBadge(parent, "!").node;
    badge.SetActive(false);
    // The component sits on the parent, not on the badge, so hiding the badge does not disable the
    // component that must show it again.
    button.OnClick.Add(&parent.Add<QuestLight>(badge), &QuestLight::PutOut);
}

}  // namespace corvel
