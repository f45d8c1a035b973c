#pragma once
// How far down from the screen's top edge the primary network's banners
// reach, for screens that keep their buttons in a top bar.
namespace platform {
class World;
}

// The height of the tallest banner on screen anchored at the top (top,
// top-left or top-right), in dp; 0 when none is showing or no ad network
// is configured.
int TopBannerHeightDp(platform::World& world);
