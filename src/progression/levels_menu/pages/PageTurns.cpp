/*
 * Takes the map from one page to another, at once or with a slide. In free scrolling the target
 * page's world position is passed on as a point to go to; otherwise pages are switched on and off
 * in place. A slide keeps its two pages, target and callback in one record, which RunSlide
 * animates and FinishSlide settles, whether its time is up or an instant jump cuts it short. Both
 * fixed routes end in ArriveAt.
 */
#include <utility>

#include "engine/base/Time.h"
#include "engine/draw/Screen.h"
#include "progression/levels_menu/pages/LevelsMenuScrollManager_Template.h"
#include "progression/levels_menu/pages/TileCanvas.h"

namespace corvel {
namespace {

/// The height at which a page slides by just one screen; half of it in landscape.
constexpr float portraitPageHeight = 2160;

}  // namespace

void LevelsMenuScrollManager_Template::GoToNextPage() {
    if (PageAt(currentPageIndex + 1)) GoTo_Animated(currentPageIndex + 1);
}

void LevelsMenuScrollManager_Template::GoToPreviousPage() {
    if (PageAt(currentPageIndex - 1)) GoTo_Animated(currentPageIndex - 1);
}

void LevelsMenuScrollManager_Template::OnSwipeDetected(Swipe direction, Vec2 /*velocity*/) {
    if (IsFree() || !Fixed_UseSwipe) return;
    if (direction == Swipe::Left) GoToNextPage();
    if (direction == Swipe::Right) GoToPreviousPage();
}

void LevelsMenuScrollManager_Template::GoTo_Instant(int PageIndex, float customZoom) {
    if (!IsFree()) return GoTo_Instant_Fixed(PageIndex, [this] { CheckButtons(); });
    if (const auto page = PageAt(PageIndex)) GoTo_Instant(page->GetNode().WorldPosition(), customZoom);
}

void LevelsMenuScrollManager_Template::GoTo_Animated(int PageIndex, float customZoom, float customSpeed,
                                                     PlayerCanSkipEnum playerCanSkipAnimation) {
    if (!IsFree()) return GoTo_Animated_Fixed(PageIndex);
    const auto page = PageAt(PageIndex);
    if (page) GoTo_Animated(page->GetNode().WorldPosition(), customZoom, customSpeed, playerCanSkipAnimation);
}

void LevelsMenuScrollManager_Template::GoTo_Instant_Fixed(int PageIndex, const Action& callback) {
    // A slide under way is settled first, so that the comparison below sees the page it was
    // heading for as the current one.
    FinishSlide();
    const int target = ClampPage(PageIndex);
    if (target == currentPageIndex || !PageAt(target)) return;
    if (const auto shown = currentPage()) shown->GetNode().SetActive(false);
    PageAt(target)->GetNode().SetActive(true);
    ArriveAt(target, callback);
}

void LevelsMenuScrollManager_Template::GoTo_Animated_Fixed(int PageIndex) {
    Action callback;
    if (Fixed_UsePageButtons) callback = [this] { CheckButtons(); };
    if (FixedAnimation == ScrollManagerFixedAnimations::Instant) {
        GoTo_Instant_Fixed(PageIndex, callback);
    } else {
        GoTo_Animated_Fixed_PageTurns_Right(PageIndex, std::move(callback));
    }
}

void LevelsMenuScrollManager_Template::GoTo_Animated_Fixed_PageTurns_Right(int PageIndex, Action callback) {
    const auto from = currentPage();
    const auto to = PageAt(PageIndex);
    // A turn asked for during a slide is dropped, not queued.
    if (!from || !to || PageIndex == currentPageIndex || Animating) return;
    Animating = true;
    slide = Slide{from, to, PageIndex, std::move(callback)};
    to->GetNode().SetActive(true);

    const float width = Screen::Size().x / Screen::Size().y * from->GetNode().Size().y;
    // One screen's width, converted from page units to world units. A portrait screen of 1080 by
    // 1920 and a page 2160 high give a width of 1215 and an offset of 0.5625 times
    // PAGE_HEIGHT_WIDTH.
    const float offset = width * PAGE_HEIGHT_WIDTH / portraitPageHeight * (IsPortrait() ? 1.0F : 2.0F);
    const Vec2 place = from->GetNode().WorldPosition();
    // Going forward, the new page slides in over the old one. Going back, the old page slides away
    // and uncovers the one beneath, so the page with the higher index is the one that moves.
    sliding = Start(PageIndex > currentPageIndex ? RunSlide(to, place, offset, 0) : RunSlide(from, place, 0, offset));
}

Task LevelsMenuScrollManager_Template::RunSlide(Ref<TileCanvas> moving, Vec2 restingPlace, float fromOffset,
                                                float toOffset) {
    moving->UpFrontThisCanvas();
    float seconds = 0;
    // With a duration of zero the loop is skipped, and with it the division. The last step may
    // stop short of the end, which FinishSlide makes up for by placing both pages itself.
    while (seconds < Fixed_PageTurnSpeed) {
        const float offset = Lerp(fromOffset, toOffset, seconds / Fixed_PageTurnSpeed);
        moving->GetNode().SetWorldPosition(restingPlace + Vec2(offset, 0));
        moving->RedrawPath();
        co_await NextFrame();
        seconds += Time::Delta();
    }
    FinishSlide();
}

void LevelsMenuScrollManager_Template::FinishSlide() {
    // The record is emptied before anything else, so a second call does nothing and a slide
    // started by the callback is not wiped out.
    const std::optional<Slide> ended = std::exchange(slide, std::nullopt);
    if (!ended) return;
    sliding.Stop();
    for (const auto& page : {ended->from, ended->to}) {
        page->GetNode().SetWorldPosition({0, 0});
        page->PutBackThisCanvas();
    }
    ended->to->RedrawPath();
    ended->from->GetNode().SetActive(false);
    Animating = false;
    ArriveAt(ended->toIndex, ended->callback);
}

void LevelsMenuScrollManager_Template::ArriveAt(int pageIndex, const Action& callback) {
    // The index changes first, so that the callback and the listeners already find the new page
    // current.
    currentPageIndex = pageIndex;
    Call(callback);
    OnPageChanged.Raise(pageIndex);
}

}  // namespace corvel
