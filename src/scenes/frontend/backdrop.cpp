#include "scenes/frontend/backdrop.h"

#include "ads/banner_clearance.h"
#include "scenes/frontend/front_texts.h"
#include "scenes/frontend/menu_widgets.h"

using namespace menu_widgets;

namespace {
// Stripes of the painted road across the lower screen, reference pixels.
constexpr int kStripes = 7;
constexpr float kStripeSpacing = 110;
// Below the road's middle, where the menu's link buttons (without a banner
// under them) cover the stripes whole instead of cutting their edges.
constexpr float kStripeY = -20;
}  // namespace

GameObject* BuildBackdrop(World& world, const char* rootName) {
  GameObject* root = Stretch(world, nullptr, rootName);
  GameObject* back = Stretch(world, root, "Backdrop");
  back->AddComponent<platform::Image>()->color = kNight;
  auto* band = Card(world, back, "Glow", {0, 140}, {0, 520}, kSky)->GetComponent<platform::Image>();
  band->raycastTarget = false;
  auto* bandRect = band->GetComponent<platform::RectTransform>();
  bandRect->anchorMin.x = 0;
  bandRect->anchorMax.x = 1;
  // Wider than the screen: its rounded ends stay out of sight.
  bandRect->sizeDelta.x = 60;
  GameObject* road = Card(world, back, "Road", {0, -420}, {0, 120}, {0.16f, 0.18f, 0.24f, 1});
  auto* roadRect = road->GetComponent<platform::RectTransform>();
  roadRect->anchorMin.x = 0;
  roadRect->anchorMax.x = 1;
  roadRect->sizeDelta.x = 60;
  road->GetComponent<platform::Image>()->raycastTarget = false;
  for (int i = 0; i < kStripes; ++i) {
    const float x = (i - kStripes / 2) * kStripeSpacing;
    Card(world, road, "Stripe" + std::to_string(i), {x, kStripeY}, {60, 10},
         {0.95f, 0.9f, 0.6f, 0.8f})
        ->GetComponent<platform::Image>()
        ->raycastTarget = false;
  }
  return root;
}

void BuildTitle(World& world, GameObject* parent, float y, float scale) {
  Caption(world, parent, "Title", {0, y}, {500, 90 * scale}, front_texts::kGameTitle,
          static_cast<int>(72 * scale), kSun);
  // The offset shrinks with the text: 66 pixels at scale 1, 33 at 0.5.
  Caption(world, parent, "Subtitle", {0, y - 66 * scale}, {500, 40 * scale},
          front_texts::kGameSubtitle, static_cast<int>(28 * scale), kWhite);
}

void KeepClearOfTopBanner(GameObject* root, const std::vector<GameObject*>& parts) {
  // The band is the phone screen's height, centred.
  constexpr float kHalfScreen = 480;
  auto* clearance = root->AddComponent<BannerClearance>();
  for (GameObject* part : parts)
    if (auto* rect = part ? part->GetComponent<platform::RectTransform>() : nullptr)
      clearance->squeeze(*rect, kHalfScreen, -kHalfScreen);
}
