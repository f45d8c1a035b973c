#pragma once
// Where every widget of the interface sits, in reference pixels (origin
// bottom-left), and which one a pointer hits. Pure data and arithmetic: the
// renderer draws from it, the pointer router routes from it.
//
// Conventions of the interface tree:
//   - Any object with a RectTransform is a widget; it is placed inside the
//     rectangle of its nearest ancestor with a RectTransform, or inside the
//     whole canvas. Objects without one (a "Canvas" root) pass their
//     parent's rectangle through.
//   - Root objects are drawn in creation order, those that survive scene
//     loads after the scene's own; children after their parent, later
//     siblings on top.
//   - The canvas has the reference resolution 540 x 960, scaled uniformly to
//     fit the screen; the longer side of the screen gets the extra room.
//   - A widget on an object with a WorldAnchor sits over a point of the 3D
//     world seen by the main camera, its anchors referring to that point;
//     the parent rectangles and scales above it do not apply.
//   - A transform's local position (x, y) moves a widget and its local scale
//     (x, y) scales it about its pivot, so position and scale tweens work on
//     widgets too.
//   - What lies inside a button, toggle or slider (its caption, icon, count)
//     is part of it and takes hits only within the widget's own rectangle: a
//     caption wider than its button never takes a press meant for the button
//     beside it.
#include <set>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/ui.h"

namespace platform {

class GameObject;
class World;

struct UiRect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool operator==(const UiRect&) const = default;
};

struct CanvasScale {
  static constexpr float kReferenceWidth = 540;
  static constexpr float kReferenceHeight = 960;
  // Screen pixels per reference pixel.
  float scale = 1;
  // The canvas in reference pixels (one side is the reference, the other at least it).
  Vec2 size{kReferenceWidth, kReferenceHeight};

  static CanvasScale forScreen(int width, int height);
  Vec2 toCanvas(Vec2 screenPixels) const { return screenPixels / scale; }
  Vec2 toScreen(Vec2 canvasPixels) const { return canvasPixels * scale; }
};

// A rectangle's place inside its parent's, by anchors, pivot, offset and size.
UiRect LayoutRect(const RectTransform& rect, const UiRect& parent, Vec2 offset = {0, 0},
                  Vec2 scale = {1, 1});

// Free strip left at the bottom (or top) for a banner when a SafeAreaLayout
// gives no height of its own: a 50 dp banner on a phone, in screen heights.
inline constexpr float kDefaultAdSpaceFraction = 0.078125f;
UiRect SafeAreaRect(SafeAreaLayout::Mode mode, float adSpace, const UiRect& rect,
                    float canvasHeight);

// A uniform-per-axis scale and offset, p -> p * scale + offset: what the
// local scales of a widget and its ancestors do to its rectangle.
struct UiTransform {
  Vec2 scale{1, 1};
  Vec2 offset{0, 0};
  Vec2 apply(Vec2 p) const { return p * scale + offset; }
  UiRect apply(const UiRect& r) const { return {apply(r.min), apply(r.max)}; }
};

struct UiNode {
  GameObject* object = nullptr;
  // Where it is drawn, canvas pixels.
  UiRect rect;
  // Where it takes hits: its rectangle, cut to the widgets it lies in.
  UiRect hitRect;
  // How much the local scales above and on it enlarge it (text sizes follow).
  Vec2 scale{1, 1};
  // Alpha of the panels above (canvas groups), 0..1.
  float alpha = 1;
  // False under a canvas group that is not interactable.
  bool groupInteractable = true;
  // False under a canvas group that lets pointer hits through.
  bool blocksRaycasts = true;
  // Index of the nearest ancestor node, -1 at the top.
  int parent = -1;
  Image* image = nullptr;
  Text* text = nullptr;
  Button* button = nullptr;
  Toggle* toggle = nullptr;
  Slider* slider = nullptr;

  // A widget the pointer can work: button, toggle or slider, enabled.
  bool isWidget() const;
  // The widget answers the pointer now (interactable, and its group too).
  bool widgetInteractable() const;
};

class UiLayout {
 public:
  static UiLayout Build(World& world, const CanvasScale& canvas);

  const std::vector<UiNode>& nodes() const { return nodes_; }
  const CanvasScale& canvas() const { return canvas_; }
  // The top-most node under `p` (canvas pixels) that takes pointer hits, or -1.
  int hitTest(Vec2 p) const;
  // The node a hit on `node` works: itself or its nearest widget ancestor; -1 if none.
  int widgetFor(int node) const;
  // The index of the node of `object`, or -1.
  int indexOf(const GameObject* object) const;

 private:
  struct Context {
    UiRect rect;  // the parent's rectangle before scaling
    UiTransform transform;
    int node = -1;
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
    // Inside a widget: hits are cut to `clip`.
    bool clipped = false;
    UiRect clip;
  };
  void visit(GameObject* object, Context parent);

  CanvasScale canvas_;
  std::vector<UiNode> nodes_;
};

// The picture names the images of `layout` show: what cameras that draw only
// when their picture is seen (Camera::onlyWhenShown) must draw this frame.
std::set<std::string> ShownPictures(const UiLayout& layout);

}  // namespace platform
