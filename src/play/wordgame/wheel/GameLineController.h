#pragma once

#include "engine/scene/Component.h"
#include "play/wordgame/wheel/SingleLetter.h"

namespace corvel {

class Polyline;

/// Draws the `Polyline` on its node through the selected letters and on to the pointer.
class GameLineController : public Component {
public:
    /// Half the number of points between two letters.
    int resolution = 0;

    void UpdateLine(const SingleLetter::List& letters, Vec2 pointer) const;
    void ClearLine() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Event>
    void Follow(Event& drag) {
        UpdateLine(drag.clickedLetters, drag.mousePos);
    }
    void OnUp(GEvent_Letter_OnUp& /*event*/) { ClearLine(); }

    Ref<Polyline> _myRenderer;
};

}  // namespace corvel
