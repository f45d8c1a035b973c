/*
 * Builds menu objects in layers: a bare rectangle gains an image to become a card or a text to
 * become a caption, and a card with a button component and a caption child becomes a button. Every
 * object here is made through Widget, which sets position and size before the active flag. The
 * helpers keep no state of their own and return raw pointers, so that callers can adjust what they
 * got.
 */
#include "scenes/frontend/menu_widgets.h"

#include "platform/world.h"

namespace menu_widgets {

namespace {
// Room a caption leaves inside its button, reference pixels.
constexpr Vec2 kCaptionInset{16, 8};
constexpr float kTitleFont = 40;
constexpr float kTitleHeight = 60;
constexpr float kTitleTopMargin = 24;
}  // namespace

GameObject* Widget(World& world, GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
                   bool active) {
  GameObject* o = world.CreateObject(name, parent);
  auto* rect = o->AddComponent<platform::RectTransform>();
  rect->anchoredPosition = at;
  rect->sizeDelta = size;
  o->SetActive(active);
  return o;
}

GameObject* Stretch(World& world, GameObject* parent, const std::string& name, bool active) {
  GameObject* o = Widget(world, parent, name, {0, 0}, {0, 0}, active);
  auto* rect = o->GetComponent<platform::RectTransform>();
  // With the anchors on opposite corners the size counts as a difference from the parent's, so the
  // zero size given above means an exact fit.
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  return o;
}

// Moves the anchors alone and keeps the offset and size, so a widget meant to sit below the top
// edge needs a negative y: -45 puts its centre 45 pixels under it.
void AnchorTop(GameObject* widget) {
  auto* rect = widget->GetComponent<platform::RectTransform>();
  rect->anchorMin = rect->anchorMax = {0.5f, 1};
}

void AnchorBottom(GameObject* widget) {
  auto* rect = widget->GetComponent<platform::RectTransform>();
  rect->anchorMin = rect->anchorMax = {0.5f, 0};
}

GameObject* Card(World& world, GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
                 Color color, bool active) {
  GameObject* o = Widget(world, parent, name, at, size, active);
  o->AddComponent<platform::Image>()->color = color;
  return o;
}

platform::Text* Caption(World& world, GameObject* parent, const std::string& name, Vec2 at,
                        Vec2 size, const std::string& text, int fontSize, Color color) {
  auto* t = Widget(world, parent, name, at, size)->AddComponent<platform::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  return t;
}

// Does nothing for a null object or one without a button component. The action is added to the
// listeners already there; it does not replace them.
void OnClick(GameObject* button, std::function<void()> action) {
  if (auto* b = button ? button->GetComponent<platform::Button>() : nullptr)
    b->onClick.AddListener(std::move(action));
}

GameObject* Button(World& world, GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
                   const std::string& caption, Color fill, Color ink, std::function<void()> onClick,
                   int fontSize) {
  GameObject* o = Card(world, parent, name, at, size, fill);
  o->AddComponent<platform::Button>();
  // The inset is taken off the whole size, half on each side: a 90 by 60 button leaves its caption
  // 74 by 52.
  Caption(world, o, "Label", {0, 0}, size - kCaptionInset, caption, fontSize, ink);
  // An empty action adds no listener; one can still be attached later through OnClick.
  if (onClick) OnClick(o, std::move(onClick));
  return o;
}

GameObject* Dialog(World& world, GameObject* parent, const std::string& name, Vec2 cardSize,
                   const std::string& title, GameObject** panel) {
  GameObject* p = Stretch(world, parent, name, false);
  p->AddComponent<platform::Image>()->color = kShade;
  GameObject* card = Card(world, p, "Card", {0, 0}, cardSize, kCard);
  // Positions count from the card's centre, so a card 400 high puts the title's centre at 200 - 24
  // - 30 = 146 and its upper edge 24 below the card's.
  Caption(world, card, "Title", {0, cardSize.y / 2 - kTitleTopMargin - kTitleHeight / 2},
          {cardSize.x - 40, kTitleHeight}, title, static_cast<int>(kTitleFont), kInk);
  // The shade is the hidden object, so showing the dialog means activating this panel; the
  // returned card is already active inside it. Callers may pass null.
  if (panel) *panel = p;
  return card;
}

platform::Text* ToastLine(World& world, GameObject* parent, const std::string& name, Vec2 at) {
  // The toast gives the box its colour for the text it shows.
  GameObject* o = Card(world, parent, name, at, {480, 56}, Color::clear(), false);
  // Neither the box nor its text takes presses, so a toast does not block the widgets beneath it.
  o->GetComponent<platform::Image>()->raycastTarget = false;
  auto* t = o->AddComponent<platform::Text>();
  t->fontSize = 24;
  t->raycastTarget = false;
  return t;
}

}  // namespace menu_widgets
