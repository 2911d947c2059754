#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace corvel {

class Animator;
class Camera;
class Graphic;
class OpacityGroup;
class Text;
struct GEvent_Letter_OnLettersClear;
struct GEvent_Letter_OnLetterSet;
struct GEvent_Letter_OnUp;
struct GEvent_Letter_OrderSingleLetterChangeAlpha;

/// A letter of the wheel. A press starts a word, the drag adds each letter that it comes near, and the release
/// announces them. There is one drag at a time, which all letters share. Pointer positions are screen pixels.
class SingleLetter : public Component, public PressHandler, public HoverHandler {
public:
    using List = std::vector<Ref<SingleLetter>>;

    /// In the order in which they were touched.
    static inline List clickedLetters;
    static inline bool draggin = false;
    /// Off while the wheel turns.
    static inline bool CanDrag = true;
    /// Entered, but not yet come close enough to.
    static inline Ref<SingleLetter> HoverOver;

    Ref<Graphic> myImage;
    /// The guide strip: it points at the letter that was set last, and takes a drag from there a little earlier.
    Ref<Node> Rotator;
    Ref<OpacityGroup> RotatorCG;
    Ref<OpacityGroup> myCG;
    Ref<Text> myText;
    /// While it is selected, and while it is not.
    Color textColor;
    Color restingTextColor = Color::White();
    /// Has the flag "select".
    Ref<Animator> CoverAnimator;
    /// The pick radius, as a share of half the letter's width.
    float RadialPointerEnterOffset = 1;
    /// Without its accent.
    std::string myChar;

    void Initialize(std::string _myChar, Ref<Camera> cam);
    /// The main camera unless it was given another.
    Camera* myCam() const;

    static void SetLetter(SingleLetter& sl);
    static bool LetterIsClicked(const SingleLetter& sl);
    static void ClearLetters();
    /// Drops the drag without a word to anyone.
    static void ForgetDrag();
    static std::string WordOf(const List& letters);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    bool IsPressable() const override { return CanDrag; }
    void OnPointerEnter_ForRotator();
    void pointerEnterWhileDraggin(Vec2 pointer);
    static void OnUp();

    bool CheckRadius(Vec2 pointer) const;
    void FaceRotatorTo(Vec2 worldPosition) const;

    void OnLetterSet_Listener(GEvent_Letter_OnLetterSet& info);
    void OnLettersClear_Listener(GEvent_Letter_OnLettersClear& info);
    void OnChangeAlpha_Listener(GEvent_Letter_OrderSingleLetterChangeAlpha& info);
    void OnUpListener(GEvent_Letter_OnUp& info);

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    bool CanBeEntered() const;
    Vec2 ScreenCentre() const;
    float PickRadius() const;
    /// Takes, in order, every letter of the wheel that the pointer has come by since the last frame.
    void SweepPointerPath() const;
    void SetGuide(bool on) const;

    Ref<Camera> _myCam;
};

}  // namespace corvel
