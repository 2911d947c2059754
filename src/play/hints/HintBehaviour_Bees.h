#pragma once

#include "play/hints/HintBehaviour.h"

namespace corvel {

class Text;
struct GEvent_UI_BeeFired;

/// Counts the player's bees, which fly by themselves when a level starts. A tap opens the shop.
class HintBehaviour_Bees : public HintBehaviour {
public:
    Ref<Text> HintAmount_text;
    int CurrentHintAmount = 0;

    bool isUnlocked() override;
    void DoHintAction(const std::string& Type, Callback callback) override;
    void UpdateUI(int amount) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowBalance();
    void OnBeeFired(GEvent_UI_BeeFired& /*event*/) { ShowBalance(); }
};

}  // namespace corvel
