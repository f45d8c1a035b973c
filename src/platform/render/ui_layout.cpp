/*
 * Flattens the object tree into a list of nodes in drawing order and answers pointer queries from
 * that list. Build starts a walk at each root, and visit hands its Context down by value, so a
 * subtree inherits rectangle, transform, alpha and clip without touching its siblings. Parents are
 * stored before their children, which lets hitTest find the top-most node by scanning backwards
 * and widgetFor climb by parent index. Nodes keep plain pointers to objects and components, so a
 * layout must not be used after those are destroyed.
 */
#include "platform/render/ui_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/game_object.h"
#include "platform/render.h"
#include "platform/world.h"

namespace platform {

CanvasScale CanvasScale::forScreen(int width, int height) {
  CanvasScale c;
  const float w = static_cast<float>(std::max(width, 1));
  const float h = static_cast<float>(std::max(height, 1));
  // The tighter axis decides: a 1080 x 2400 screen gives min(2, 2.5) = 2 and a canvas of 540 x
  // 1200.
  c.scale = std::min(w / kReferenceWidth, h / kReferenceHeight);
  c.size = {w / c.scale, h / c.scale};
  return c;
}

UiRect LayoutRect(const RectTransform& rt, const UiRect& parent, Vec2 offset, Vec2 scale) {
  const Vec2 psize = parent.size();
  const Vec2 a0 = parent.min + psize * rt.anchorMin;
  const Vec2 a1 = parent.min + psize * rt.anchorMax;
  // With both anchors on one point the size is sizeDelta alone; with anchors apart it is added to
  // their span. In a parent 540 wide, anchors 0 and 1 with sizeDelta -40 give 500, and a pivot of
  // 0.5 places it from 20 to 520. A negative result becomes zero.
  const Vec2 size = glm::max((a1 - a0) + rt.sizeDelta, Vec2{0, 0}) * glm::abs(scale);
  const Vec2 pivotAt = a0 + (a1 - a0) * rt.pivot + rt.anchoredPosition + offset;
  UiRect r;
  r.min = pivotAt - size * rt.pivot;
  r.max = r.min + size;
  return r;
}

UiRect SafeAreaRect(SafeAreaLayout::Mode mode, float adSpace, const UiRect& rect,
                    float canvasHeight) {
  // Without a height of its own the strip is 75 on a canvas 960 high. The clamps below stop a
  // rectangle shorter than the strip from turning inside out.
  const float strip = adSpace > 0 ? adSpace : kDefaultAdSpaceFraction * canvasHeight;
  UiRect r = rect;
  if (mode == SafeAreaLayout::Mode::AdSpace_Bottom) r.min.y = std::min(r.max.y, r.min.y + strip);
  if (mode == SafeAreaLayout::Mode::AdSpace_Top) r.max.y = std::max(r.min.y, r.max.y - strip);
  return r;
}

namespace {
UiRect intersection(const UiRect& a, const UiRect& b) {
  UiRect r{glm::max(a.min, b.min), glm::min(a.max, b.max)};
  // Rectangles that do not meet would give a max below min; this collapses them to zero size
  // instead.
  r.max = glm::max(r.max, r.min);
  return r;
}
}  // namespace

bool UiNode::isWidget() const {
  return (button && button->enabled()) || (toggle && toggle->enabled()) ||
         (slider && slider->enabled());
}

bool UiNode::widgetInteractable() const {
  if (!groupInteractable) return false;
  // The first enabled component decides, in this order: a button that is not interactable blocks
  // an interactable toggle on the same object.
  if (button && button->enabled()) return button->interactable;
  if (toggle && toggle->enabled()) return toggle->interactable;
  if (slider && slider->enabled()) return slider->interactable;
  return false;
}

namespace {

// Where the main camera sees a world anchor's point, canvas pixels; nothing
// without a camera or behind it.
std::optional<Vec2> anchorPoint(const WorldAnchor& anchor, const CanvasScale& canvas) {
  const Camera* camera = Camera::main(anchor.world());
  if (!camera) return std::nullopt;
  const Vec3 p = camera->WorldToScreenPoint(anchor.transform().position() + anchor.offset);
  // Points at or behind the near plane are dropped, since projecting what lies behind the camera
  // would land it at a false place on the screen.
  if (p.z <= camera->nearClipPlane) return std::nullopt;
  return canvas.toCanvas({p.x, p.y});
}

// `r` moved as little as it takes to lie within the canvas (or centred on
// it, along an axis where it is the larger).
UiRect insideCanvas(UiRect r, Vec2 canvas) {
  Vec2 shift{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    const float size = r.max[axis] - r.min[axis];
    // Checked first, because a rectangle larger than the canvas cannot satisfy both edges.
    // Otherwise one edge is corrected: 500 to 600 on a canvas 540 wide moves by -60, to 440 to
    // 540.
    if (size >= canvas[axis])
      shift[axis] = (canvas[axis] - size) / 2 - r.min[axis];
    else if (r.min[axis] < 0)
      shift[axis] = -r.min[axis];
    else if (r.max[axis] > canvas[axis])
      shift[axis] = canvas[axis] - r.max[axis];
  }
  return {r.min + shift, r.max + shift};
}

}  // namespace

UiLayout UiLayout::Build(World& world, const CanvasScale& canvas) {
  UiLayout layout;
  layout.canvas_ = canvas;
  Context whole;
  whole.rect = {{0, 0}, canvas.size};
  // The scene's roots first, then the ones that outlive scenes (fader, overlays).
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& o : world.objects())
      if (!o->parent() && o->dontDestroyOnLoad() == (pass == 1)) layout.visit(o.get(), whole);
  return layout;
}

void UiLayout::visit(GameObject* object, Context ctx) {
  if (!object->activeInHierarchy()) return;
  if (auto* group = object->GetComponent<CanvasGroup>(); group && group->enabled()) {
    // Nested groups multiply, so 0.5 inside 0.5 shows at 0.25. The two flags can only be switched
    // off on the way down, never back on.
    ctx.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    ctx.interactable = ctx.interactable && group->interactable;
    ctx.blocks = ctx.blocks && group->blocksRaycasts;
  }
  // A world anchor's own position places it in 3D, not on the canvas.
  const WorldAnchor* anchored = nullptr;
  if (auto* anchor = object->GetComponent<WorldAnchor>(); anchor && anchor->enabled()) {
    const std::optional<Vec2> at = anchorPoint(*anchor, canvas_);
    // Leaves out the whole subtree, not just this object.
    if (!at) return;
    // A rectangle of no size: every anchor falls on the point, and sizeDelta alone gives the
    // widget its size.
    ctx.rect = {*at, *at};
    ctx.transform = {};
    anchored = anchor;
  }
  if (auto* rt = object->GetComponent<RectTransform>(); rt && rt->enabled()) {
    const Transform& t = object->transform();
    const Vec2 offset = anchored ? Vec2{0, 0} : Vec2{t.localPosition.x, t.localPosition.y};
    // The local scale is not passed here; it goes into the transform below, so that children are
    // laid out in unscaled units.
    UiRect rect = LayoutRect(*rt, ctx.rect, offset);
    if (auto* safe = object->GetComponent<SafeAreaLayout>(); safe && safe->enabled())
      rect = SafeAreaRect(safe->effectiveMode(), safe->adSpace, rect, canvas_.size.y);
    if (anchored && anchored->keepOnScreen) rect = insideCanvas(rect, canvas_.size);
    // The local scale works about the pivot, on this widget and everything below it.
    const Vec2 s = glm::abs(Vec2{t.localScale.x, t.localScale.y});
    const Vec2 pivotAt = rect.min + rect.size() * rt->pivot;
    // The offset keeps the pivot still: with scale 2 and pivot 100 it is -100, and 100 * 2 - 100
    // is 100 again.
    UiTransform local{s, pivotAt * (Vec2{1, 1} - s)};
    // Local first, then the ancestors': (p * local + offset) * outer + outer offset. Swapping the
    // order would leave the local offset unscaled.
    ctx.transform = {local.scale * ctx.transform.scale,
                     local.offset * ctx.transform.scale + ctx.transform.offset};
    UiNode n;
    n.object = object;
    n.rect = ctx.transform.apply(rect);
    n.scale = ctx.transform.scale;
    n.alpha = ctx.alpha;
    n.groupInteractable = ctx.interactable;
    n.blocksRaycasts = ctx.blocks;
    n.parent = ctx.node;
    n.image = object->GetComponent<Image>();
    n.text = object->GetComponent<Text>();
    n.button = object->GetComponent<Button>();
    n.toggle = object->GetComponent<Toggle>();
    n.slider = object->GetComponent<Slider>();
    // Cut by the widgets above only, as this one's own clip is set afterwards. Nested widgets
    // therefore narrow the clip step by step.
    n.hitRect = ctx.clipped ? intersection(n.rect, ctx.clip) : n.rect;
    // Everything below a widget belongs to it: hits there stay inside it.
    if (n.isWidget()) {
      ctx.clipped = true;
      ctx.clip = n.hitRect;
    }
    nodes_.push_back(n);
    // An index rather than a pointer, because the vector may move its nodes as it grows.
    ctx.node = static_cast<int>(nodes_.size()) - 1;
    // The unscaled rectangle goes down; the scale reaches the children through ctx.transform, and
    // passing n.rect would apply it twice.
    ctx.rect = rect;
  }
  for (GameObject* child : object->children()) visit(child, ctx);
}

int UiLayout::hitTest(Vec2 p) const {
  for (int i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i) {
    const UiNode& n = nodes_[static_cast<size_t>(i)];
    if (!n.blocksRaycasts || !n.hitRect.contains(p)) continue;
    const bool image = n.image && n.image->enabled() && n.image->raycastTarget;
    const bool text = n.text && n.text->enabled() && n.text->raycastTarget && !n.text->text.empty();
    // A widget takes hits even without a graphic, while a plain panel with neither image nor text
    // lets them through to what lies below.
    if (image || text || n.isWidget()) return i;
  }
  return -1;
}

int UiLayout::widgetFor(int node) const {
  // Starts at the node itself, and a miss of -1 from hitTest falls straight through to -1. A
  // widget that is not interactable is still returned, so the caller checks widgetInteractable().
  for (int i = node; i >= 0; i = nodes_[static_cast<size_t>(i)].parent)
    if (nodes_[static_cast<size_t>(i)].isWidget()) return i;
  return -1;
}

// Only the alpha of the canvas groups is tested, not the image's own colour. A picture shown by
// several images is listed once.
std::set<std::string> ShownPictures(const UiLayout& layout) {
  std::set<std::string> names;
  for (const UiNode& n : layout.nodes())
    if (n.image && n.image->enabled() && !n.image->sprite.empty() && n.alpha > 0)
      names.insert(n.image->sprite);
  return names;
}

// Also -1 for an object that visit left out, such as an inactive one or one without an enabled
// RectTransform.
int UiLayout::indexOf(const GameObject* object) const {
  for (size_t i = 0; i < nodes_.size(); ++i)
    if (nodes_[i].object == object) return static_cast<int>(i);
  return -1;
}

}  // namespace platform
