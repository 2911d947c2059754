/*
 * Sits on the guide strip and hands on only those pointer events whose flag is set, so one strip
 * can serve for entry alone, as the wheel sets it up. `myLetter` is used unchecked and must be set
 * before such an event arrives.
 */
#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "play/wordgame/wheel/SingleLetter.h"

namespace corvel {

/// Passes the chosen pointer events of a guide strip on to its letter.
class RotatorForwarder : public Component, public PressHandler, public HoverHandler {
public:
    bool Click = false;
    bool Down = false;
    bool Up = false;
    bool Enter = false;
    Ref<SingleLetter> myLetter;

    void OnPointerClick(const PointerEvent& event) override {
        if (Click) myLetter->OnPointerClick(event);
    }
    void OnPointerDown(const PointerEvent& event) override {
        if (Down) myLetter->OnPointerDown(event);
    }
    void OnPointerUp(const PointerEvent& event) override {
        if (Up) myLetter->OnPointerUp(event);
    }
    void OnPointerEnter(const PointerEvent& /*event*/) override {
        // Unlike the letter's own enter handler, this one asks for no pick radius.
        if (Enter) myLetter->OnPointerEnter_ForRotator();
    }
};

}  // namespace corvel
