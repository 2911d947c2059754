/*
 * Puts a banner on the screen once two things have happened, in either order: Show was called and
 * an ad has come. Both paths end in Present, which checks for the two.
 */
#include "sdk/ads/BannerView.h"

#include "sdk/ads/AdCourier.h"
#include "sdk/ads/AdPresenter.h"
#include "sdk/ads/AdStage.h"

namespace corvel::sdk {

BannerView::BannerView(std::string unitId, AdSize size, BannerPosition position)
    : Ad(AdFormat::Banner, std::move(unitId)), size(size), position(position) {}

Vec2 BannerView::SizeInPixels() const {
    return AdPresenter::Current().BannerPixels(size);
}

void BannerView::Show() {
    Record("show");
    isShown = true;
    Present();
}

void BannerView::Hide() {
    Record("hide");
    isShown = false;
    AdPresenter::Current().HideBanner(*this);
}

void BannerView::Destroy() {
    Record("destroy");
    AdPresenter::Current().HideBanner(*this);
    Expire();
}

void BannerView::Open() {
    if (AdStage::IsTaken()) return;
    // Told before the stage opens, because without a real presenter the ad closes inside that
    // call.
    AdCourier::Notify(listener.opening);
    AdStage::Open(0, [closed = listener.closed](bool /*watched*/) { AdCourier::Notify(closed); });
}

void BannerView::Present() {
    if (!isShown || !IsLoaded()) return;
    AdPresenter::Current().ShowBanner(*this);
    // The first presentation pays; hiding and showing again, or a later fill, does not.
    if (!std::exchange(hasPaid, true)) ReportRevenue();
}

}  // namespace corvel::sdk
