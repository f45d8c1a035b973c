#pragma once
// Keeps a screen's buttons and its picture clear of a banner ad showing at
// the top of the screen, so that nothing the player reads hides under the
// ad and no press meant for a button opens the advertiser's page. When the
// banner goes, everything takes its place back.
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/render.h"
#include "platform/ui.h"

class BannerClearance : public platform::Component {
 public:
  // The interface's reference screen, 540 x 960 pixels; the front end draws
  // an ad as the interface would, 540 pixels across a phone 360 dp wide.
  static constexpr float kReferenceWidth = 540, kReferenceHeight = 960;
  static constexpr float kPixelsPerDp = kReferenceWidth / 360.0f;

  // Moves `widget` down by the banner's height; its rest is where it is now.
  void follow(platform::RectTransform& widget);
  // Fits `widget` into what the banner leaves of the band between `bandTop`
  // and `bandBottom` (its own parent's y coordinates): the band is squeezed
  // towards the centre of its bottom edge, the widget moved and scaled with
  // it, so that widgets squeezed together keep their places on each other.
  void squeeze(platform::RectTransform& widget, float bandTop, float bandBottom);
  // Zooms `camera`'s picture so that what it showed between `topPixels`
  // below the screen's top and `bottomPixels` above its bottom (reference
  // pixels of the interface) shows below the banner, down to the same bottom.
  void frame(platform::Camera& camera, float topPixels, float bottomPixels);
  // Reference pixels the banner takes at the top now.
  float shift() const { return shift_; }

  void LateUpdate() override;

 private:
  struct Followed {
    platform::Ref<platform::RectTransform> widget;
    float restY = 0;
  };
  struct Squeezed {
    platform::Ref<platform::RectTransform> widget;
    platform::Vec2 rest{0, 0};
    platform::Vec3 restScale{1, 1, 1};
    float bandTop = 0, bandBottom = 0;
  };
  struct Framed {
    platform::Ref<platform::Camera> camera;
    float topPixels = 0, bottomPixels = 0;
  };
  void place(Squeezed& s) const;
  void place(Framed& f) const;

  std::vector<Followed> followed_;
  std::vector<Squeezed> squeezed_;
  std::vector<Framed> framed_;
  float shift_ = 0;
};
