/*
 * Turns presses and pointer movement into a word, held in static state that all letters share. A
 * press or an entry goes through `SetLetter`, which extends `clickedLetters` and tells every
 * enabled letter, so that covers and guides follow. While a drag runs, the first chosen letter
 * acts for all of them in `OnFrame`: it sweeps the pointer's path, notices the release and sends
 * the line its updates. On release the word is announced first and cleared afterwards, because the
 * events take their letters from the shared list.
 */
#include "play/wordgame/wheel/SingleLetter.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/core.h>

#include "core/sound/SoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/OpacityGroup.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "play/wordgame/WordGameEvents.h"
#include "ui/popups/PopUp.h"

namespace corvel {
namespace {

constexpr const char* selectFlag = "select";

template <class Event>
void AnnounceDrag(Event event, const char* description) {
    // Filled in here, at the moment of sending, so the event carries the word as it stands now.
    event.clickedLetters = SingleLetter::clickedLetters;
    event.Description = description;
    event.FireEvent();
}

void AnnounceUp() {
    AnnounceDrag(GEvent_Letter_OnUp{}, "Letters: Letter Drag has ended");
}

/// The share of the way from `from` to `to` at which it comes closest to `point`.
float ClosestShare(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 way = to - from;
    const float lengthSquared = glm::dot(way, way);
    // From (0, 0) to (10, 0), the point (3, 4) gives 30 / 100 = 0.3, and (15, 0) is held at 1. A
    // path of no length gives 0 instead of a division by zero.
    return lengthSquared > 0 ? std::clamp(glm::dot(point - from, way) / lengthSquared, 0.0F, 1.0F) : 0;
}

}  // namespace

void SingleLetter::Initialize(std::string _myChar, Ref<Camera> cam) {
    myImage->SetColor(Color::White());
    myText->SetColor(restingTextColor);
    _myCam = cam;
    myChar = std::move(_myChar);
    myText->SetText(myChar);
    SetGuide(false);
    Rotator->SetRotation(0);
    After(EndOfFrame(), [this] { FaceRotatorTo(GetNode().Parent()->WorldPosition()); });
}

Camera* SingleLetter::myCam() const {
    return _myCam ? _myCam.Get() : Camera::Main();
}

void SingleLetter::SetLetter(SingleLetter& sl) {
    // Added before the announcement, so listeners already see the new letter in the list, and the
    // sound's number is its place in the word: the third letter plays `SelectLetter_3`.
    clickedLetters.emplace_back(sl);
    AnnounceDrag(GEvent_Letter_OnLetterSet{.LetterSet = sl}, "Letters: a Letter has been set");
    SoundSystem::Play(fmt::format("SelectLetter_{}", clickedLetters.size()));
}

bool SingleLetter::LetterIsClicked(const SingleLetter& sl) {
    return std::ranges::any_of(clickedLetters, [&](const Ref<SingleLetter>& letter) { return letter == &sl; });
}

void SingleLetter::ClearLetters() {
    // The state is reset before the event goes out, so listeners find no drag under way.
    ForgetDrag();
    GEvent_Letter_OnLettersClear cleared;
    cleared.Description = "Letters: Letters has been clear";
    cleared.FireEvent();
}

void SingleLetter::ForgetDrag() {
    clickedLetters.clear();
    draggin = false;
    HoverOver = nullptr;
}

std::string SingleLetter::WordOf(const List& letters) {
    std::string word;
    for (const Ref<SingleLetter>& letter : letters) word += letter->myChar;
    return word;
}

void SingleLetter::OnPointerDown(const PointerEvent& event) {
    if (!CanDrag) return;
    draggin = true;
    // A further press on a chosen letter must not put it into the word twice.
    if (LetterIsClicked(*this)) return;
    SetLetter(*this);
    myText->SetColor(textColor);
    AnnounceDrag(GEvent_Letter_OnDown{.mousePos = event.pressPosition}, "Letters: A Letter has been clicked");
}

void SingleLetter::OnPointerEnter(const PointerEvent& event) {
    // Letters passed on the way here have to join the word before this one. The sweep may take
    // this letter too, and then the next check stops a second entry.
    SweepPointerPath();
    if (!CanBeEntered()) return;
    // The pointer can enter the hit area while still outside the pick radius; `OnFrame` keeps
    // testing until it comes near enough or leaves.
    HoverOver = this;
    if (CheckRadius(event.position)) pointerEnterWhileDraggin(event.position);
}

void SingleLetter::OnPointerExit(const PointerEvent& /*event*/) {
    if (HoverOver == this) HoverOver = nullptr;
}

void SingleLetter::OnPointerEnter_ForRotator() {
    SweepPointerPath();
    // Reaching the strip is enough, without a radius check, so a drag towards this letter takes it
    // sooner.
    if (CanBeEntered()) pointerEnterWhileDraggin(Input::PointerPosition());
}

void SingleLetter::pointerEnterWhileDraggin(Vec2 pointer) {
    SetLetter(*this);
    myText->SetColor(textColor);
    HoverOver = nullptr;
    AnnounceDrag(GEvent_Letter_OnEnter{.mousePos = pointer}, "Letters: A Letter has been entered");
}

void SingleLetter::OnUp() {
    if (!CanDrag) return;
    HoverOver = nullptr;
    // A listener that fails must not leave the drag open.
    Contained("a submitted word", AnnounceUp);
    ClearLetters();
}

bool SingleLetter::CheckRadius(Vec2 pointer) const {
    return glm::distance(pointer, ScreenCentre()) <= PickRadius();
}

void SingleLetter::FaceRotatorTo(Vec2 worldPosition) const {
    const Vec2 way = worldPosition - Rotator->WorldPosition();
    // The strip is a child of the letter, so the letter's own turn is subtracted. A target
    // straight above lies at 90 degrees; on a letter turned by 30 the strip is set to 60.
    Rotator->SetRotation(glm::degrees(std::atan2(way.y, way.x)) - GetNode().WorldRotation());
}

void SingleLetter::OnLetterSet_Listener(GEvent_Letter_OnLetterSet& info) {
    if (info.LetterSet == this) return CoverAnimator->SetBool(selectFlag, true);
    // Letters already chosen turn their guides as well, but `CanBeEntered` refuses them when the
    // strip is entered.
    SetGuide(true);
    FaceRotatorTo(info.LetterSet->GetNode().WorldPosition());
}

void SingleLetter::OnLettersClear_Listener(GEvent_Letter_OnLettersClear& /*info*/) {
    myText->SetColor(restingTextColor);
}

void SingleLetter::OnChangeAlpha_Listener(GEvent_Letter_OrderSingleLetterChangeAlpha& info) {
    if (!myCG) myCG = GetNode().GetOrAdd<OpacityGroup>();
    myCG->alpha = info.alpha;
}

void SingleLetter::OnUpListener(GEvent_Letter_OnUp& /*info*/) {
    SetGuide(false);
    CoverAnimator->SetBool(selectFlag, false);
}

void SingleLetter::OnEnable() {
    GEvent_Letter_OnLetterSet::RegisterListener(this, &SingleLetter::OnLetterSet_Listener);
    GEvent_Letter_OnLettersClear::RegisterListener(this, &SingleLetter::OnLettersClear_Listener);
    GEvent_Letter_OrderSingleLetterChangeAlpha::RegisterListener(this, &SingleLetter::OnChangeAlpha_Listener);
    GEvent_Letter_OnUp::RegisterListener(this, &SingleLetter::OnUpListener);
}

void SingleLetter::OnFrame() {
    if (!draggin) return;
    if (PopUp::IsAnyPopUpActive()) {
        // Cleared before the announcement, the reverse of `OnUp`, so the event carries no letters
        // and the broken-off drag submits no word. As `draggin` is now off, the other letters
        // return early and this happens once.
        ClearLetters();
        return AnnounceUp();
    }
    // Every letter runs this method, so only the first chosen one handles the release and the
    // update, once a frame.
    if (!clickedLetters.empty() && clickedLetters.front() == this) {
        // Comes before the release check, so that letters passed in the drag's last frame still
        // count.
        SweepPointerPath();
        if (Input::PointerWentUp()) return OnUp();
        AnnounceDrag(GEvent_Letter_OnUpdate{.mousePos = Input::PointerPosition()},
                     "Letters: Update (For Drawing Line purposes");
    }
    if (HoverOver == this && CheckRadius(Input::PointerPosition())) pointerEnterWhileDraggin(Input::PointerPosition());
}

void SingleLetter::OnDisable() {
    GEvent_Letter_OnLetterSet::UnregisterListener(this, &SingleLetter::OnLetterSet_Listener);
    GEvent_Letter_OnLettersClear::UnregisterListener(this, &SingleLetter::OnLettersClear_Listener);
    GEvent_Letter_OrderSingleLetterChangeAlpha::UnregisterListener(this, &SingleLetter::OnChangeAlpha_Listener);
    GEvent_Letter_OnUp::UnregisterListener(this, &SingleLetter::OnUpListener);
}

bool SingleLetter::CanBeEntered() const {
    return CanDrag && draggin && !LetterIsClicked(*this);
}

Vec2 SingleLetter::ScreenCentre() const {
    const Vec2 centre = GetNode().WorldPosition();
    const Camera* camera = myCam();
    // Without any camera, the canvas does the conversion.
    return camera ? camera->WorldToScreen(centre) : Canvas::WorldToScreen(GetNode(), centre);
}

// By the width on the screen, so that a letter is as easy to reach in any window.
float SingleLetter::PickRadius() const {
    // A letter 152 pixels wide on the screen with an offset of 0.84 has a radius of 76 * 0.84 =
    // 63.84.
    return Canvas::ScreenRect(GetNode()).Size().x * 0.5F * RadialPointerEnterOffset;
}

void SingleLetter::SweepPointerPath() const {
    const std::span<const Vec2> path = Input::PointerPath();
    const std::vector<SingleLetter*> wheel = GetNode().Parent()->GetAllInChildren<SingleLetter>();
    for (size_t end = 1; end < path.size(); ++end) {
        const auto pointAt = [&](float share) { return glm::mix(path[end - 1], path[end], share); };
        // Sorted by share, so letters join in the order in which this stretch passes them: one at
        // 0.2 before one at 0.7, wherever they stand in the wheel. Equal shares are kept, as when
        // two letters are both nearest to the start.
        std::multimap<float, SingleLetter*> passed;
        for (SingleLetter* letter : wheel) {
            const float share = ClosestShare(path[end - 1], path[end], letter->ScreenCentre());
            // Chosen letters are left out, so sweeping the same path again within a frame adds
            // nothing.
            if (letter->CanBeEntered() && letter->CheckRadius(pointAt(share))) passed.emplace(share, letter);
        }
        for (const auto& [share, letter] : passed) letter->pointerEnterWhileDraggin(pointAt(share));
    }
}

// On from the first letter set until the release, so that outside a drag the strip does not catch
// the pointer.
void SingleLetter::SetGuide(bool on) const {
    RotatorCG->blocksHits = on;
    RotatorCG->interactable = on;
}

}  // namespace corvel
