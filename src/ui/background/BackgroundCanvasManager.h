#pragma once

#include <memory>

#include "core/util/Singleton.h"
#include "ui/background/BackgroundCanvasSettings.h"

namespace corvel {

/// Picks the background, and its colours, from the player's rank. With no backgrounds set there is no sprite, and the
/// colours are white.
class BackgroundCanvasManager : public HasInstance<BackgroundCanvasManager> {
public:
    static constexpr const char* prefsPathFromResources = "BackgroundCanvasSettings";
    /// Set for good when a manager is destroyed.
    static inline bool ApplicationIsQuitting = false;

    /// Added to the rank.
    int cheat = 0;

    /// Empty only while quitting: a scene that was opened on its own gets a manager on the spot.
    static Ref<BackgroundCanvasManager> i();
    static Ref<BackgroundCanvasManager> instance() { return i(); }
    /// Neither looks for one nor makes one.
    static bool isInstanceNull() { return !Registered(); }

    void Initialize(std::shared_ptr<const BackgroundCanvasSettings> obj);

    SpritePtr GetCurrentBackgroundSprite() const { return CurrentItem().Background.Get(); }
    Color GetCurrentTileColor() const { return CurrentItem().TileColor; }
    Color GetCurrentUnMarkedTextColor() const { return CurrentItem().UnMarkedText; }
    Color GetCurrentMarkedTextColor() const { return CurrentItem().MarkedText; }
    Color GetCurrentEmptyCellColor() const { return CurrentItem().EmptyCellColor; }

    void SetNextCanvas() { ++cheat; }

protected:
    void OnDestroy() override { ApplicationIsQuitting = true; }

private:
    const Background_Item& CurrentItem() const;

    std::shared_ptr<const BackgroundCanvasSettings> settings;
};

}  // namespace corvel
