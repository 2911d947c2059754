/*
 * Keeps a drawn line fitted to its node. The spline's points are read afresh, scaled and handed to
 * the polyline when the component is enabled, when the screen resolution changes and when the page
 * controller reports that its stretching is finished. Because each redraw starts from the unscaled
 * spline, the scales never pile up.
 */
#include "progression/levels_menu/pages/MapLine.h"

#include "engine/draw/Canvas.h"
#include "engine/draw/Screen.h"
#include "progression/levels_menu/pages/CatmullRomSpline.h"
#include "progression/levels_menu/pages/LevelsMenuScrollManager_Template.h"
#include "ui/resolution/ResolutionChecker.h"

namespace corvel {

Polyline& MapLine::myRend() const {
    return GetNode().GetOrAdd<Polyline>();
}

void MapLine::ResetTheLineOnEnable() {
    if (const auto* spline = GetNode().Get<CatmullRomSpline>()) AddPointsLineRenderer(spline->points);
}

void MapLine::AddPointsLineRenderer(const std::vector<Vec2>& list) {
    ResetLineRenderer();
    FeedMyRenderr(list);
}

// The list is a copy, since its points are scaled in place. Without a camera on the root canvas, a
// line made for 1080 by 1920 on a node of 540 by 960 is halved, and (200, 400) becomes (100, 200).
void MapLine::FeedMyRenderr(std::vector<Vec2> list) {
    if (OriginalResolution.x == 0 || OriginalResolution.y == 0) {
        OriginalResolution = Screen::Width() > Screen::Height() ? Vec2(1920, 1080) : Vec2(1080, 1920);
    }
    const Vec2 size = GetNode().Size();
    Vec2 stretch = size / OriginalResolution;
    // Under a canvas with a camera of its own, the points are taken to be in that camera's units.
    const Canvas* root = Canvas::RootOf(GetNode());
    if (root && root->GetCamera()) stretch *= size.y / LevelsMenuScrollManager_Template::PAGE_HEIGHT_WIDTH;
    for (Vec2& point : list) point *= stretch;
    myRend().SetPoints(list);
}

void MapLine::ResetLineRenderer() const {
    myRend().SetPoints({});
}

std::vector<glm::vec3> MapLine::Vector2ToVector3ListArray(const std::vector<Vec2>& list) const {
    std::vector<glm::vec3> points;
    points.reserve(list.size());
    for (const Vec2 point : list) points.emplace_back(point, CustomZPointForLine);
    return points;
}

void MapLine::OnEnable() {
    ResetTheLineOnEnable();
    ResolutionChecker::OnScreenResolutionChanged.Add(this, &MapLine::ResetTheLineOnEnable);
    const auto pages = LevelsMenuScrollManager_Template::i();
    if (pages) pages->OnStretchFinished.Add(this, &MapLine::ResetTheLineOnEnable);
}

void MapLine::OnDisable() {
    ResolutionChecker::OnScreenResolutionChanged.RemoveAll(this);
    // The controller may be gone by now, and its event with it.
    if (const auto pages = LevelsMenuScrollManager_Template::i()) pages->OnStretchFinished.RemoveAll(this);
}

}  // namespace corvel
