/*
 * Turns a laid-out interface into painter primitives, back to front: the layout's nodes in their
 * order, then banners, then ad overlays. The record step makes one pass over all of this, or two
 * when the label atlas restarts, and then closes the painter's frame; drawing on the screen is a
 * separate step. Layout and ad rectangles are in reference pixels and are multiplied by the canvas
 * scale before they reach the painter. Each node's pixel rectangle, scale and state are worked out
 * once per pass and shared by the image, toggle, slider and text steps, so that they dim and sink
 * alike.
 */
#include "platform/render/ui_pass.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "platform/ads_sim/ad_simulation.h"
#include "platform/render/ad_views.h"
#include "platform/render/render_targets.h"
#include "platform/render/ui_pointer_router.h"
#include "platform/sprite_library.h"
#include "platform/world.h"

namespace platform {

namespace {

// Corner radius of panels and buttons, reference pixels.
constexpr float kCornerRadius = 18;
// A widget covering this share of the canvas on both sides is a backdrop: square corners.
constexpr float kBackdropShare = 0.97f;
// How buttons sink when pressed, reference pixels.
constexpr float kPressDepth = 3;
// More than kPressDepth, so a pressed button, sunk by 3 over a shadow that stays 5 down, still
// shows 2 reference pixels of it.
constexpr float kButtonShadowDrop = 5;
// Unity-like tint of a widget that does not answer: grey, half transparent.
constexpr float kDisabledShade = 0.78f, kDisabledAlpha = 0.6f;
const Color kToggleOn{0.3f, 0.8f, 0.42f, 1};
const Color kToggleOff{0.72f, 0.74f, 0.78f, 1};
const Color kSliderFill{0.24f, 0.6f, 1.0f, 1};
const Color kSliderTrack{0.82f, 0.84f, 0.88f, 1};
// Ad overlay texts.
constexpr const char* kCloseGlyph = "\xE2\x9C\x95";  // a multiplication x
constexpr const char* kSkipText = "Skip";
constexpr const char* kSimulatedText = "Simulated ad";
constexpr const char* kInterstitialTitle = "Interstitial";
constexpr const char* kRewardedTitle = "Rewarded video";
constexpr const char* kAppOpenTitle = "App open ad";
constexpr const char* kBannerTitle = "Banner";

UiRect toScreen(const UiRect& r, float scale) {
  return {r.min * scale, r.max * scale};
}

UiRect shifted(const UiRect& r, Vec2 by) {
  return {r.min + by, r.max + by};
}

// The upper corner never passes the new lower one: a width of 6 inset by 4 would run from 4 to 2,
// and becomes an empty rectangle at 4 instead of one turned inside out.
UiRect inset(const UiRect& r, float by) {
  return {r.min + Vec2{by}, glm::max(r.min + Vec2{by}, r.max - Vec2{by})};
}

Color shade(Color c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}

// The weights add up to 1, so white gives 1 and black 0; alpha plays no part.
float luminance(Color c) {
  return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// There is no default case, so a compiler that checks switches can point out a kind added later;
// until it is listed it gets the interstitial's title.
const char* titleOf(AdKind kind) {
  switch (kind) {
    case AdKind::Rewarded:
      return kRewardedTitle;
    case AdKind::AppOpen:
      return kAppOpenTitle;
    case AdKind::Banner:
      return kBannerTitle;
    case AdKind::Interstitial:
      break;
  }
  return kInterstitialTitle;
}

}  // namespace

// What a node looks like this frame: its place in pixels and its state.
struct UiPass::NodeLook {
  UiRect px;
  // Screen pixels per reference pixel, with the node's own scale.
  float s = 1;
  bool backdrop = false;
  bool pressed = false;
  bool dimmed = false;
};

bool UiPass::init(bool gles, std::string* error) {
  return painter_.init(gles, error);
}

uint64_t UiPass::record(World& world, const UiLayout& layout, int width, int height,
                        const RenderTargets& targets, const PictureVersions& pictures,
                        const UiPointerRouter* router) {
  // A second pass begins the painter's frame anew, so nothing is recorded twice. The frame is
  // ended once, after the last pass, and the key describes that pass.
  recordOnce(world, layout, width, height, targets, pictures, router);
  // The label atlas filled up and started afresh on the way: once more,
  // with room for all of this frame's labels.
  if (painter_.restarted()) recordOnce(world, layout, width, height, targets, pictures, router);
  painter_.end();
  return painter_.key();
}

void UiPass::recordOnce(World& world, const UiLayout& layout, int width, int height,
                        const RenderTargets& targets, const PictureVersions& pictures,
                        const UiPointerRouter* router) {
  const CanvasScale& canvas = layout.canvas();
  // Has to be set before the nodes are walked: drawImage looks up sprites through it.
  sprites_ = &SpriteLibrary::of(world);
  painter_.begin(width, height, &pictures);
  for (const UiNode& n : layout.nodes()) {
    NodeLook look;
    look.px = toScreen(n.rect, canvas.scale);
    // Radii, margins and font sizes need a single number, so an uneven scale is averaged: canvas
    // scale 2 with node scale (1, 0.5) gives 1.5.
    look.s = canvas.scale * (n.scale.x + n.scale.y) / 2;
    // Both sizes are in reference pixels. On a 1080 x 1920 canvas a 1050 x 1900 panel has shares
    // 0.972 and 0.99 and is a backdrop; a bar of full width but 200 high is not.
    const Vec2 share = n.rect.size() / canvas.size;
    look.backdrop = share.x >= kBackdropShare && share.y >= kBackdropShare;
    if (n.isWidget()) {
      const Component* widget = n.button   ? static_cast<const Component*>(n.button)
                                : n.toggle ? static_cast<const Component*>(n.toggle)
                                           : n.slider;
      // Without a router nothing looks pressed. A held widget also springs back while the pointer
      // is off it, since both conditions are needed.
      look.pressed = router && router->pressedWidget() == widget && router->pressedInside();
      look.dimmed = !n.widgetInteractable();
    }
    drawNode(n, look, targets);
  }
  drawAds(world, canvas);
}

// Later parts cover earlier ones, so the text comes last. Each part checks its own component: a
// disabled image does not hide the node's text.
void UiPass::drawNode(const UiNode& n, const NodeLook& look, const RenderTargets& targets) {
  if (n.image && n.image->enabled()) drawImage(n, look, targets);
  if (n.toggle && n.toggle->enabled()) drawToggle(n, look);
  if (n.slider && n.slider->enabled()) drawSlider(n, look);
  if (n.text && n.text->enabled()) drawText(n, look);
}

// The look comes from the first source that fits: a rendered picture of that name, then an
// engine-drawn face, then a plain rectangle. Only the last one gets shadows, the fill amount and
// the pressed look.
void UiPass::drawImage(const UiNode& n, const NodeLook& look, const RenderTargets& targets) {
  Color c = n.image->color;
  c.a *= n.alpha;
  if (look.dimmed) {
    c = shade(c, kDisabledShade);
    c.a *= kDisabledAlpha;
  }
  const float radius = look.backdrop ? 0 : kCornerRadius * look.s;
  if (GLuint picture = n.image->sprite.empty() ? 0 : targets.texture(n.image->sprite)) {
    // The square picture covers the rectangle, cropped to its shape.
    const Vec2 size = look.px.size();
    // The height is held at 1 or more to avoid dividing by zero. A 400 x 200 rectangle has aspect
    // 2 and shows the full width and the middle half of the height, uv (0, 0.25, 1, 0.5); a 100 x
    // 200 one shows the middle half of the width.
    const float aspect = size.x / std::max(size.y, 1.0f);
    const Vec4 uv = aspect >= 1 ? Vec4{0, 0.5f - 0.5f / aspect, 1, 1 / aspect}
                                : Vec4{0.5f - 0.5f * aspect, 0, aspect, 1};
    painter_.picture(look.px, picture, uv, c, radius);
    return;
  }
  if (auto drawing = sprites_->find(n.image->sprite)) {
    // The drawing's enum value is passed on as the painter's mood number, so the two must keep the
    // same order. Of the image's colour only the alpha counts here.
    painter_.face(look.px, static_cast<int>(*drawing), c.a);
    return;
  }
  RectStyle style;
  style.radius = radius;
  // Set before the shadows copy this style, so a partly filled image casts a shadow of the same
  // share. The gradient is set after the copy, which keeps shadows flat.
  style.fill = n.image->fillAmount;
  UiRect body = look.px;
  if (n.button && n.button->enabled()) {
    const float drop = kButtonShadowDrop * look.s;
    RectStyle shadow = style;
    shadow.softness = 3 * look.s;
    painter_.rect(shifted(body, {0, -drop}), Color{0, 0, 0, 0.3f * c.a}, shadow);
    style.gradient = 0.22f;
    if (look.pressed) {
      body = shifted(body, {0, -kPressDepth * look.s});
      c = shade(c, 0.86f);
    }
  } else if (!look.backdrop && c.a > 0.6f && n.rect.size().x > 80 && n.rect.size().y > 80) {
    // Panels float a little over what is behind them.
    RectStyle shadow = style;
    // The size limit of 80 is in reference pixels, so it does not vary with the screen. The alpha
    // limit is tested after dimming: an opaque widget dimmed to 0.6 is not above it and gets no
    // shadow.
    shadow.softness = 14 * look.s;
    painter_.rect(shifted(body, {0, -6 * look.s}), Color{0, 0, 0, 0.16f * c.a}, shadow);
    style.gradient = 0.08f;
  }
  painter_.rect(body, c, style);
}

void UiPass::drawToggle(const UiNode& n, const NodeLook& look) {
  // A switch at the right end of the toggle's rectangle.
  const Vec2 size = look.px.size();
  // For a 200 x 50 rectangle at scale 1 the track is 35 high and 63 wide, and the knob 29 across
  // with a margin of 3 all round.
  const float h = std::min(size.y * 0.7f, 44 * look.s);
  const float w = std::min(h * 1.8f, size.x);
  const float y = look.px.min.y + (size.y - h) / 2;
  const UiRect track{{look.px.max.x - w, y}, {look.px.max.x, y + h}};
  const bool on = n.toggle->isOn();
  Color c = on ? kToggleOn : kToggleOff;
  c.a *= n.alpha * (look.dimmed ? kDisabledAlpha : 1);
  RectStyle style;
  style.radius = h / 2;
  style.gradient = 0.15f;
  painter_.rect(track, c, style);
  const float knob = h - 6 * look.s;
  const float kx = on ? track.max.x - 3 * look.s - knob : track.min.x + 3 * look.s;
  const UiRect k{{kx, y + 3 * look.s}, {kx + knob, y + 3 * look.s + knob}};
  RectStyle round;
  round.radius = knob / 2;
  painter_.rect(shifted(k, {0, -2 * look.s}), Color{0, 0, 0, 0.2f * c.a}, round);
  painter_.rect(k, Color{1, 1, 1, c.a}, round);
}

void UiPass::drawSlider(const UiNode& n, const NodeLook& look) {
  const Slider& sl = *n.slider;
  const float range = sl.maxValue - sl.minValue;
  // An empty range puts the knob at the left instead of dividing by zero. A reversed one works
  // too: from 10 to 0, value 4 gives -6 / -10 = 0.6.
  const float t = range != 0 ? std::clamp((sl.value() - sl.minValue) / range, 0.0f, 1.0f) : 0;
  const Vec2 size = look.px.size();
  // 30% of the height, held between 6 and 14 reference pixels: at scale 1, a height of 40 gives
  // 12, 10 gives 6 and 100 gives 14.
  const float h = std::max(6 * look.s, std::min(size.y * 0.3f, 14 * look.s));
  const float y = look.px.min.y + (size.y - h) / 2;
  const UiRect track{{look.px.min.x, y}, {look.px.max.x, y + h}};
  const float a = n.alpha * (look.dimmed ? kDisabledAlpha : 1);
  RectStyle style;
  style.radius = h / 2;
  painter_.rect(track, kSliderTrack.withAlpha(a), style);
  style.fill = t;
  painter_.rect(track, kSliderFill.withAlpha(a), style);
  const float knob = std::min(size.y, 40 * look.s);
  // The knob's centre, not its edge, marks the value, so at either end half of it reaches past the
  // track.
  const float kx = track.min.x + t * size.x - knob / 2;
  const float ky = look.px.min.y + (size.y - knob) / 2;
  const UiRect k{{kx, ky}, {kx + knob, ky + knob}};
  RectStyle round;
  round.radius = knob / 2;
  painter_.rect(shifted(k, {0, -2 * look.s}), Color{0, 0, 0, 0.25f * a}, round);
  painter_.rect(k, Color{1, 1, 1, a}, round);
}

void UiPass::drawText(const UiNode& n, const NodeLook& look) {
  const Text& t = *n.text;
  if (t.text.empty()) return;
  Color c = t.color;
  c.a *= n.alpha;
  if (look.dimmed) c.a *= kDisabledAlpha;
  UiRect box = inset(look.px, 4 * look.s);
  // The same depth as the button's body in drawImage, so label and button sink together.
  if (look.pressed) box = shifted(box, {0, -kPressDepth * look.s});
  const int px = static_cast<int>(std::lround(static_cast<float>(t.fontSize) * look.s));
  // Light text gets a shadow to stand out: white does, and so does pure yellow at 0.886; black
  // does not.
  painter_.text(t.text, px, box, t.alignment, c, luminance(c) > 0.75f, t.font, t.verticalAlignment);
}

void UiPass::drawAds(World& world, const CanvasScale& canvas) {
  const float s = canvas.scale;
  for (const auto& banner : VisibleBanners(world)) {
    const UiRect r = toScreen(BannerRect(banner->size(), banner->position(), canvas), s);
    painter_.rect(r, Color{0.96f, 0.96f, 0.98f, 1});
    painter_.rect({r.min, {r.max.x, r.min.y + 2 * s}}, Color{0.7f, 0.72f, 0.78f, 1});
    const float h = r.size().y;
    // The badge takes the middle 60% of the banner's height; the size text below is centred in
    // what is left to its right.
    const UiRect badge{{r.min.x + 8 * s, r.min.y + h * 0.2f},
                       {r.min.x + 100 * s, r.max.y - h * 0.2f}};
    RectStyle round;
    round.radius = 8 * s;
    painter_.rect(badge, Color{1, 0.8f, 0.1f, 1}, round);
    const std::string label =
        banner->isTestAd() ? AdSimulation::kTestAdLabel : AdSimulation::kAdLabel;
    painter_.text(label, static_cast<int>(18 * s), badge, Text::Align::Center, Color::black(),
                  false);
    const std::string size = std::string(kBannerTitle) + " " +
                             std::to_string(banner->size().width) + " x " +
                             std::to_string(banner->size().height);
    painter_.text(size, static_cast<int>(20 * s), {{badge.max.x + 8 * s, r.min.y}, r.max},
                  Text::Align::Center, Color{0.25f, 0.27f, 0.32f, 1}, false);
  }
  for (AdOverlay* overlay : VisibleAdOverlays(world)) drawOverlay(*overlay, canvas);
}

void UiPass::drawOverlay(const AdOverlay& o, const CanvasScale& canvas) {
  const float s = canvas.scale;
  // The layout is told whether the ad can be skipped, and the skip button's rectangle is used only
  // in that case.
  const AdOverlayLayout l = LayoutAdOverlay(canvas, o.canSkip);
  painter_.rect(toScreen(l.screen, s), Color{0.05f, 0.06f, 0.1f, 0.94f});
  RectStyle card;
  card.radius = 28 * s;
  card.gradient = 0.1f;
  RectStyle shadow = card;
  shadow.softness = 24 * s;
  painter_.rect(shifted(toScreen(l.card, s), {0, -10 * s}), Color{0, 0, 0, 0.5f}, shadow);
  painter_.rect(toScreen(l.card, s), Color{0.36f, 0.5f, 0.98f, 1}, card);
  RectStyle badge;
  badge.radius = 12 * s;
  painter_.rect(toScreen(l.badge, s), Color{1, 0.82f, 0.12f, 1}, badge);
  painter_.text(o.label, static_cast<int>(26 * s), toScreen(l.badge, s), Text::Align::Center,
                Color::black(), false);
  painter_.text(titleOf(o.kind), static_cast<int>(44 * s), toScreen(l.title, s),
                Text::Align::Center, Color::white(), true);
  painter_.text(std::string(kSimulatedText) + "\n" + o.network + " / " + o.unitId,
                static_cast<int>(20 * s), toScreen(l.detail, s), Text::Align::Center,
                Color{0.9f, 0.93f, 1, 1}, false);
  // How much of its time on screen the ad has run.
  RectStyle bar;
  bar.radius = 8 * s;
  painter_.rect(toScreen(l.progress, s), Color{1, 1, 1, 0.3f}, bar);
  // An ad shown for 2 out of 5 fills 0.4 of the bar; one with no set time shows a full bar and
  // avoids the division.
  bar.fill = o.onScreenTime > 0 ? static_cast<float>(o.shownFor() / o.onScreenTime) : 1;
  painter_.rect(toScreen(l.progress, s), Color::white(), bar);
  RectStyle round;
  round.radius = l.closeButton.size().x / 2 * s;
  round.gradient = 0.2f;
  painter_.rect(toScreen(l.closeButton, s), Color{0.15f, 0.15f, 0.2f, 1}, round);
  painter_.text(kCloseGlyph, static_cast<int>(36 * s), toScreen(l.closeButton, s),
                Text::Align::Center, Color::white(), false);
  if (o.canSkip) {
    RectStyle pill;
    // Half the button's height as radius rounds its ends into half circles.
    pill.radius = l.skipButton.size().y / 2 * s;
    pill.gradient = 0.2f;
    painter_.rect(toScreen(l.skipButton, s), Color{1, 0.55f, 0.15f, 1}, pill);
    painter_.text(kSkipText, static_cast<int>(32 * s), toScreen(l.skipButton, s),
                  Text::Align::Center, Color::white(), true);
  }
}

}  // namespace platform
