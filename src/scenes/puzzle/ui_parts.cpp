/*
 * Builds the screen's widgets in layers. Widget makes the placed rectangle that the others start
 * from; SizedLabel adds text to it, and Label, Icon, Title and Toast are variations on that.
 * Panel, Card and ButtonWidget add an image instead, and a button fills its inside with an icon, a
 * caption or both. Results are returned so that callers can go on adjusting them.
 */
#include "scenes/puzzle/ui_parts.h"

#include <algorithm>

#include "platform/world.h"

namespace ui_parts {

using platform::Color;
using platform::GameObject;
using platform::Vec2;

namespace {
// A caption keeps this far from its button's edges, reference pixels.
constexpr Vec2 kCaptionInset{8, 6};
// The ribbon of a title: height, and how far it reaches past the card's sides.
constexpr float kRibbonHeight = 64;
constexpr float kRibbonOverhang = -40;
const Color kRibbonColor{0.96f, 0.45f, 0.12f, 1};
}  // namespace

// Hud has no colour in the switch: it breaks out to the dark, slightly transparent one at the end,
// which also serves a value without a case.
Color ToneColor(Tone tone) {
  switch (tone) {
    case Tone::Primary:
      return {0.22f, 0.72f, 0.32f, 1};
    case Tone::Secondary:
      return {0.2f, 0.52f, 0.92f, 1};
    case Tone::Video:
      return {0.58f, 0.32f, 0.88f, 1};
    case Tone::Neutral:
      return {0.44f, 0.47f, 0.55f, 1};
    case Tone::Hud:
      break;
  }
  return {0.1f, 0.16f, 0.32f, 0.88f};
}

GameObject* Widget(platform::World& world, GameObject* parent, const std::string& name, Vec2 at,
                   Vec2 size, bool active) {
  GameObject* o = world.CreateObject(name, parent);
  auto* rect = o->AddComponent<platform::RectTransform>();
  rect->anchoredPosition = at;
  rect->sizeDelta = size;
  o->SetActive(active);
  return o;
}

platform::Text* SizedLabel(platform::World& world, GameObject* parent, const std::string& name,
                           Vec2 at, Vec2 size, const std::string& text, int fontSize, Color color) {
  GameObject* o = Widget(world, parent, name, at, size);
  auto* t = o->AddComponent<platform::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  return t;
}

// The box is 1.6 times the font size high, so a size of 30 gets 48 pixels; its width follows the
// screen, not the text.
platform::Text* Label(platform::World& world, GameObject* parent, const std::string& name, Vec2 at,
                      const std::string& text, int fontSize, Color color) {
  return SizedLabel(world, parent, name, at, {kScreenW - 60, fontSize * 1.6f}, text, fontSize,
                    color);
}

// The glyph is drawn at 0.8 of its square box, so a size of 50 gives a font size of 40 with some
// margin around it.
platform::Text* Icon(platform::World& world, GameObject* parent, const std::string& name, Vec2 at,
                     const icon_glyphs::Glyph& glyph, float size, Color color) {
  platform::Text* t = SizedLabel(world, parent, name, at, {size, size}, glyph.text,
                                 static_cast<int>(size * 0.8f), color);
  t->font = icon_glyphs::kFont;
  return t;
}

GameObject* Panel(platform::World& world, GameObject* parent, const std::string& name, bool active,
                  Color color) {
  GameObject* o = Widget(world, parent, name, {0, 0}, {kScreenW, kScreenH}, active);
  // The dim reaches over the whole screen, however wide.
  auto* rect = o->GetComponent<platform::RectTransform>();
  // With the anchors at opposite corners, sizeDelta is the difference from the parent's size, so
  // it must be zeroed: the size given to Widget would otherwise be added on top.
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  o->AddComponent<platform::Image>()->color = color;
  return o;
}

GameObject* Card(platform::World& world, GameObject* panel, Vec2 at, Vec2 size) {
  GameObject* card = Widget(world, panel, "Card", at, size);
  card->AddComponent<platform::Image>()->color = kCardColor;
  return card;
}

platform::Text* Title(platform::World& world, GameObject* panel, const std::string& text,
                      Vec2 cardAt, Vec2 cardSize) {
  // The ribbon is centred on the card's top edge: for a card at y 0 and 400 high it sits at 200.
  // It is a child of the panel, so cardAt and cardSize must be the values given to Card.
  const Vec2 at{cardAt.x, cardAt.y + cardSize.y / 2};
  platform::Text* t = SizedLabel(world, panel, "Title", at,
                                 {cardSize.x + kRibbonOverhang, kRibbonHeight}, text, kTitleText);
  t->gameObject().AddComponent<platform::Image>()->color = kRibbonColor;
  return t;
}

GameObject* ButtonWidget(platform::World& world, GameObject* parent, const std::string& name,
                         Vec2 at, const std::string& caption, bool active, Tone tone, Vec2 size,
                         const icon_glyphs::Glyph* icon, int captionSize) {
  GameObject* o = Widget(world, parent, name, at, size, active);
  o->AddComponent<platform::Image>()->color = ToneColor(tone);
  o->AddComponent<platform::Button>();
  // The inset is taken off both sides, so a 220 by 64 button leaves 204 by 52 for its content.
  const Vec2 inner = size - 2.0f * kCaptionInset;
  if (!icon) {
    SizedLabel(world, o, "Label", {0, 0}, inner, caption, captionSize);
    return o;
  }
  if (caption.empty()) {
    Icon(world, o, "Icon", {0, 0}, *icon, std::min(inner.x, inner.y));
    return o;
  }
  // The icon at the left, the caption in the room beside it.
  const float iconSide = std::min(inner.y, static_cast<float>(captionSize) + 12);
  // In that 204 by 52 room, a caption size of 24 gives an icon side of 36, centred at -84 and
  // ending at -66. The caption is 164 wide, centred at 20, so it starts at -62, 4 pixels beyond
  // the icon, and ends at the right edge, 102.
  Icon(world, o, "Icon", {-inner.x / 2 + iconSide / 2, 0}, *icon, iconSide);
  if (!caption.empty())
    SizedLabel(world, o, "Label", {iconSide / 2 + 2, 0}, {inner.x - iconSide - 4, inner.y}, caption,
               captionSize);
  return o;
}

// Starts empty and hidden; the caller sets the text and switches the object on. Neither the text
// nor the pill is a raycast target, so a toast does not take presses meant for what lies under it.
platform::Text* Toast(platform::World& world, GameObject* parent, const std::string& name, Vec2 at,
                      bool darkText, float width) {
  platform::Text* label = SizedLabel(world, parent, name, at, {width, 44}, "", kToastText);
  label->raycastTarget = false;
  auto* pill = label->gameObject().AddComponent<platform::Image>();
  pill->color = darkText ? Color{1, 1, 1, 0.92f} : Color{0.08f, 0.1f, 0.18f, 0.9f};
  pill->raycastTarget = false;
  label->gameObject().SetActive(false);
  return label;
}

}  // namespace ui_parts
