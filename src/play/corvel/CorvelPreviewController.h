#pragma once

#include <vector>

#include "core/events/CommonEvents.h"
#include "core/util/Singleton.h"
#include "engine/scene/Template.h"
#include "play/corvel/PreviewKeyUI.h"

namespace corvel {

/// The answer row: a slot for each letter. It is built once in a scene, and shakes when it is full and wrong.
class CorvelPreviewController : public SingletonNonPersistant<CorvelPreviewController> {
public:
    Template<PreviewKeyUI> pool_Original;
    Ref<Node> pool_SpawnTo;
    /// The hollows behind the slots, switched off until they are needed.
    std::vector<Ref<Node>> backs;
    /// The slots of the answer, in order.
    std::vector<Ref<PreviewKeyUI>> previews;

    void OnInitializePreview(GEvent_InitializePreview& event);

    /// The picture of that slot; null if there is none.
    Node* KeyPosition(int keyPosition) const;

    PreviewKeyUI& pool_GiveMeFreePreviewUI();
    static void pool_DestroyPreviewKeyUI(PreviewKeyUI& slot);
    void pool_ClearKeys() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayerWrong_Listener(GEvent_PlayerNotWon& info);
    /// The row has no animation of its own for a win.
    void PlayerWon_Listener(GEvent_PreviewPlayerWon_StartAnimacion& info) { Call(info.Callback); }
    void KeyAdded_Listener(GEvent_KeyAdded& /*info*/) { WaitWrongCoroutine.Stop(); }
    void KeyRemoved_Listener(GEvent_KeyRemoved& /*info*/) { WaitWrongCoroutine.Stop(); }
    bool PlayerISWrong() const { return WaitWrongCoroutine.IsRunning(); }
    Task WaitForWrong();

    std::vector<Ref<PreviewKeyUI>> pool;
    TaskHandle WaitWrongCoroutine;
};

}  // namespace corvel
