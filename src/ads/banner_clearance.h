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
  // Lets the framed pictures grow where the window has room for them (a
  // wide one): what they show between their bands shows as large as fits
  // between `topPixels` below the screen's top (and below the banner) and
  // `bottomPixels` above its bottom, at most `largest` times as large. A
  // `largest` of 1 or less keeps them at their size.
  void growInto(float topPixels, float bottomPixels, float largest);
  // The place `widget` (followed) rests at moved: its new rest, the banner's
  // shift off it.
  void moveRest(const platform::RectTransform& widget, float restY);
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
  // Where framed pictures may grow into (growInto); `largest_` 1: they do not.
  float growTop_ = 0, growBottom_ = 0, largest_ = 1;
  float shift_ = 0;
};
