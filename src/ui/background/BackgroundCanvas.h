#pragma once

#include <deque>

#include "engine/draw/Image.h"
#include "engine/draw/OpacityGroup.h"
#include "ui/FlowEvents.h"

namespace corvel {

/// Shows the background of the player's rank, and cross-fades when that has changed. It looks when it is enabled.
class BackgroundCanvas : public Component {
public:
    static inline bool IsFirstTransitionDone = false;
    /// By any view that does not copy.
    static inline SpritePtr LastPickedSprite;

    /// Outlives its scene, and looks again at each change to the scene "Game".
    bool keepAcrossScenes = false;
    bool InstantChange = false;
    /// Shows `LastPickedSprite`, if there is one.
    bool CopiesLastSprite = false;

    Ref<Image> background;
    /// The incoming picture, over `background`, and its opacity.
    Ref<Image> backgroundTransition;
    Ref<OpacityGroup> canvasGroupTransition;
    float transitionDuration = 2;
    /// The first cross-fade of the run is short, and does not wait for the loading screen to go.
    bool DoFirstTransition = false;
    float firstTransitionDuration = 0.5F;

    /// A change during a cross-fade follows it.
    void ChangeBG() { Change_BG(); }
    void Change_BG();
    bool isInTransition() const { return transitionCor.IsRunning(); }
    void ChangeScene_listener(GEvent_GF_SceneChange& info);

protected:
    void OnCreate() override;
    void OnEnable() override { Check(); }
    void OnDisable() override;

private:
    void Check();
    SpritePtr GetSprite() const;
    void StartTransition(SpritePtr sprite);
    Task Transition(SpritePtr sprite);
    void HideIncoming();

    TaskHandle transitionCor;
    SpritePtr transitionTo;
    std::deque<SpritePtr> queue;
};

/// A scene's background, on a canvas behind everything. It starts with the picture that the last scene showed.
BackgroundCanvas& BuildBackground(Node& parent);

}  // namespace corvel
