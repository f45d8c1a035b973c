/*
 * Finds the tallest visible primary-network banner anchored at the top. It takes the maximum, not
 * the sum: banners of 50 and 90 dp give 90.
 */
#include "ads/top_banner.h"

#include <algorithm>

#include "platform/ads_sim/ad_networks.h"
#include "platform/world.h"

namespace {

bool atTop(platform::AdPosition p) {
  using platform::AdPosition;
  return p == AdPosition::Top || p == AdPosition::TopLeft || p == AdPosition::TopRight;
}

}  // namespace

int TopBannerHeightDp(platform::World& world) {
  auto networks = world.shared<platform::AdNetworks>();
  if (!networks) return 0;
  int height = 0;
  for (const auto& banner : networks->primary.visibleBanners())
    if (atTop(banner->position())) height = std::max(height, banner->size().height);
  return height;
}
