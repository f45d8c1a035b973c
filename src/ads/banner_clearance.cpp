#include "ads/banner_clearance.h"

#include <algorithm>

#include "ads/top_banner.h"
#include "platform/world.h"

namespace {

// Never squeezed below this share of the original size, whatever the ad.
constexpr float kLeastZoom = 0.5f;

// The share of `height` left when the banner takes `shift` of its top.
float zoomFor(float height, float shift) {
  if (height <= 0) return 1;
  return std::clamp((height - shift) / height, kLeastZoom, 1.0f);
}

}  // namespace

void BannerClearance::follow(platform::RectTransform& widget) {
  followed_.push_back({platform::Ref<platform::RectTransform>(&widget), widget.anchoredPosition.y});
}

void BannerClearance::squeeze(platform::RectTransform& widget, float bandTop, float bandBottom) {
  squeezed_.push_back({platform::Ref<platform::RectTransform>(&widget), widget.anchoredPosition,
                       widget.transform().localScale, bandTop, bandBottom});
}

void BannerClearance::frame(platform::Camera& camera, float topPixels, float bottomPixels) {
  framed_.push_back({platform::Ref<platform::Camera>(&camera), topPixels, bottomPixels});
}

void BannerClearance::growInto(float topPixels, float bottomPixels, float largest) {
  growTop_ = topPixels;
  growBottom_ = bottomPixels;
  largest_ = largest;
}

void BannerClearance::moveRest(const platform::RectTransform& widget, float restY) {
  for (Followed& f : followed_)
    if (f.widget.get() == &widget) {
      f.restY = restY;
      f.widget->anchoredPosition.y = restY - shift_;
    }
}

void BannerClearance::place(Squeezed& s) const {
  platform::RectTransform* r = s.widget.get();
  if (!r) return;
  const float k = zoomFor(s.bandTop - s.bandBottom, shift_);
  r->anchoredPosition = {s.rest.x * k, s.bandBottom + (s.rest.y - s.bandBottom) * k};
  r->transform().localScale = {s.restScale.x * k, s.restScale.y * k, s.restScale.z};
}

// In normalised screen units (-1 bottom, +1 top): the band [low, high] is
// mapped onto [low, high - banner], keeping its bottom edge where it is.
void BannerClearance::place(Framed& f) const {
  platform::Camera* camera = f.camera.get();
  if (!camera) return;
  const platform::Screen& screen = world().screen();
  if (screen.width <= 0 || screen.height <= 0) return;
  // The interface's canvas keeps its reference size on the screen's shorter
  // side (as the layout scales it), so it is at least the reference height.
  const float canvasHeight =
      std::max(kReferenceHeight, kReferenceWidth * static_cast<float>(screen.height) /
                                     static_cast<float>(screen.width));
  const float low = -1 + 2 * f.bottomPixels / canvasHeight;
  const float high = 1 - 2 * f.topPixels / canvasHeight;
  if (largest_ > 1 && high > low) {
    // The band [low, high] onto [growLow, growHigh], as large as it fits.
    const float growLow = -1 + 2 * growBottom_ / canvasHeight;
    const float growHigh = 1 - 2 * (growTop_ + shift_) / canvasHeight;
    const float k = std::clamp((growHigh - growLow) / (high - low), kLeastZoom, largest_);
    camera->lensZoom = k;
    camera->lensShift = {0, growLow - low * k};
    return;
  }
  const float k = zoomFor(high - low, 2 * shift_ / canvasHeight);
  camera->lensZoom = k;
  camera->lensShift = {0, low * (1 - k)};
}

// After the frame's updates, so a banner that appeared or went this frame
// is followed before the frame is drawn.
void BannerClearance::LateUpdate() {
  shift_ = TopBannerHeightDp(world()) * kPixelsPerDp;
  for (Followed& f : followed_)
    if (platform::RectTransform* r = f.widget.get()) r->anchoredPosition.y = f.restY - shift_;
  for (Squeezed& s : squeezed_) place(s);
  for (Framed& f : framed_) place(f);
}
