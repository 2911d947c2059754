/*
 * Shows a loaded ad at once; otherwise starts a load that ends in a show, or marks the running
 * one.
 */
#include "services/ads/Ad_FullScreen.h"

#include "core/util/Trace.h"

namespace corvel {

void Ad_FullScreen::ShowOrLoad() {
    if (GetLoaded()) {
        Trace::Log("Ads: Visualizando Rewarded...");
        ad->Show();
    } else if (!isLoading()) {
        LoadAd(true);
    } else {
        Trace::Log("Ads: el Rewarded no está cargado. Mostrará tras la carga");
        playOnLoad = true;
    }
}

}  // namespace corvel
