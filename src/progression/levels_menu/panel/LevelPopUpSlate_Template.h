#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "progression/levels_menu/TileState.h"

namespace corvel {

/// One level's button in the tile panel.
class LevelPopUpSlate_Template : public Component {
public:
    Ref<Node> SelectedEffect;

    /// Its position in the panel, from 0.
    int IndexNumber = -1;

    /// `listener` replaces the last one, and is told the position at each click.
    virtual void Initialize(int indexNumber, std::function<void(int)> listener, const LevelState& state);
    void Clicked() const;
    /// Returns its position.
    int Select() const;
    void Deselect() const;

private:
    std::function<void(int)> onClicked;
};

}  // namespace corvel
