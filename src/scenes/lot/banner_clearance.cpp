#include "scenes/lot/banner_clearance.h"

#include "ads/top_banner.h"

void BannerClearance::follow(platform::RectTransform& widget) {
  followed_.push_back({platform::Ref<platform::RectTransform>(&widget), widget.anchoredPosition.y});
}

// After the frame's updates, so a banner that appeared or went this frame
// is followed before the frame is drawn.
void BannerClearance::LateUpdate() {
  shift_ = TopBannerHeightDp(world()) * kPixelsPerDp;
  for (Followed& f : followed_)
    if (platform::RectTransform* r = f.widget.get()) r->anchoredPosition.y = f.restY - shift_;
}
