#pragma once
// Keeps the lot's top bar and tutorial hint below a banner ad showing at the
// top of the screen, so that the cash stays readable and the menu button
// stays reachable (a press on the banner would open the advertiser's page).
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui.h"

class BannerClearance : public platform::Component {
 public:
  // Reference pixels of the interface per dp of the ad network: the
  // interface is 540 pixels wide for a phone 360 dp wide.
  static constexpr float kPixelsPerDp = 540.0f / 360.0f;

  // Adds `widget`, whose position with no banner is its current one.
  void follow(platform::RectTransform& widget);
  // Reference pixels the widgets are moved down by now.
  float shift() const { return shift_; }

  void LateUpdate() override;

 private:
  struct Followed {
    platform::Ref<platform::RectTransform> widget;
    float restY = 0;
  };
  std::vector<Followed> followed_;
  float shift_ = 0;
};
