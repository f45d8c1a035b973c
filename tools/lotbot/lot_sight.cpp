/*
 * Turns the drawn scene into a list of stands, bays, cars and price tags, as a person would make
 * them out on the screen. The constructor sorts the meshes by look name once, and each look() then
 * projects the ones being drawn through the main camera. Things are tied together by where they
 * appear or by a shared parent object: a car is on a stand when its ground point falls in the
 * stand's box. reaches() answers separately whether a tap would get to its target.
 */
#include "lotbot/lot_sight.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "content/look_names.h"
#include "content/lot_look_names.h"
#include "platform/game_object.h"
#include "platform/mesh/mesh_library.h"
#include "platform/render.h"
#include "platform/render/ad_views.h"
#include "platform/world.h"
#include "scenes/lot/lot_hud.h"

namespace lotbot {

using platform::GameObject;
using platform::MeshRenderer;
using platform::Vec2;
using platform::Vec3;
namespace ln = lot_look_names;

namespace {

// A widget this much of the screen across, that takes presses, covers the lot.
constexpr float kCoveringShare = 0.9f;
// A frame belongs to the pad it lies on: metres apart at most.
constexpr float kSamePlace = 0.5f;

// Takes digits only, nine at most, so the value fits an int: 999999999 passes, while "", "-5" and
// "1,000" give none.
std::optional<int> number(const std::string& text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  return std::atoi(text.c_str());
}

bool isIcon(const std::string& name) {
  for (const char* icon :
       {ln::kIconPetrol, ln::kIconPower, ln::kIconDisabled, ln::kIconTaxi, ln::kIconAmbulance})
    if (name == icon) return true;
  return false;
}

// What a look paints: "number_7" is 7, an icon is its sign; nothing else.
std::optional<Marking> markingOf(const std::string& look) {
  const std::string prefix = ln::kNumber;
  if (look.rfind(prefix, 0) == 0)
    if (auto n = number(look.substr(prefix.size()))) return Marking{*n, ""};
  if (isIcon(look)) return Marking{0, look};
  return std::nullopt;
}

bool isCarBody(const std::string& look) {
  for (int i = 0; i < look_names::kVehiclePackCount; ++i)
    if (look == look_names::kCarPacks[i] || look == look_names::kVanPacks[i]) return true;
  return false;
}

bool drawn(const MeshRenderer* r) {
  return r->enabled() && r->gameObject().activeInHierarchy();
}

const platform::Camera* cameraOf(platform::World& world) {
  return platform::Camera::main(world);
}

std::optional<Vec2> onScreen(const platform::Camera& camera, platform::World& world, Vec3 p) {
  const Vec3 s = camera.WorldToScreenPoint(p);
  const platform::Screen& screen = world.screen();
  // A point nearer than the near plane, or behind the camera, can still project to coordinates
  // that look valid, so depth is tested as well as the edges.
  if (s.z <= camera.nearClipPlane || s.x < 0 || s.y < 0 || s.x > screen.width ||
      s.y > screen.height)
    return std::nullopt;
  return Vec2{s.x, s.y};
}

// The screen box of a flat look's rectangle on the ground.
ScreenRect footprint(const platform::Camera& camera, const MeshRenderer& r) {
  const platform::Transform& t = r.gameObject().transform();
  // The box starts inside out, so the first corner sets both ends. It stays upright on the screen,
  // so for a slanted rectangle it covers more than the outline.
  ScreenRect box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (float x : {-0.5f, 0.5f})
    for (float z : {-0.5f, 0.5f}) {
      // The corners lie half the size from the middle: a look 4 wide runs from -2 to 2 before it
      // is rotated and placed.
      const Vec3 corner = t.position() + t.rotation() * Vec3{x * r.size.x, 0, z * r.size.z};
      const Vec3 s = camera.WorldToScreenPoint(corner);
      box.min = glm::min(box.min, Vec2{s.x, s.y});
      box.max = glm::max(box.max, Vec2{s.x, s.y});
    }
  return box;
}

Vec3 groundUnder(const GameObject& o) {
  // Drops the height, because a raised point seen by a tilted camera lands beside the spot on the
  // ground it stands over.
  const Vec3 p = o.transform().position();
  return {p.x, 0, p.z};
}

// The car a widget floats over: the nearest of its ancestors that is one.
const GameObject* carAbove(const GameObject* o, const std::set<const GameObject*>& cars) {
  // Begins with the object itself, so a car is its own answer.
  for (; o; o = o->parent())
    if (cars.count(o)) return o;
  return nullptr;
}

ScreenRect toScreen(const platform::UiRect& r, const platform::CanvasScale& canvas) {
  return {canvas.toScreen(r.min), canvas.toScreen(r.max)};
}

}  // namespace

LotEyes::LotEyes(platform::World& world) : world_(world) {
  const platform::MeshLibrary& library = platform::MeshLibrary::of(world);
  const std::string roof = ln::kRoof;
  // Passing true brings in hidden objects too. They may be shown later, and since this list is
  // never rebuilt they would otherwise stay unseen; drawn() leaves them out while they are hidden.
  for (const MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>(true)) {
    const platform::MeshLook* look = library.look(r->mesh);
    if (!look) continue;
    const std::string& name = look->name;
    if (name == ln::kStandPad) pads_.push_back(r);
    if (name == ln::kStandFrame) frames_.push_back(r);
    if (name == ln::kBayLines) bayLines_.push_back(r);
    if (isCarBody(name)) bodies_.push_back(r);
    if (auto m = markingOf(name)) groundMarks_.push_back({r, *m});
    if (name.rfind(roof, 0) == 0)
      if (auto m = markingOf(name.substr(roof.size()))) roofMarks_.push_back({r, *m});
  }
}

Sight LotEyes::look(const platform::CanvasScale& canvas) const {
  Sight sight;
  // A covered sight comes back with its lists empty, so check covered before reading an empty list
  // as an empty lot.
  if (!platform::VisibleAdOverlays(world_).empty()) {
    sight.covered = true;
    return sight;
  }
  const platform::UiLayout layout = platform::UiLayout::Build(world_, canvas);
  // Tests the middle of the canvas only. The node there must span nine tenths both ways, so on a
  // canvas of 1000 by 2000 it needs at least 900 by 1800; a smaller dialog does not count as
  // covering.
  const int hit = layout.hitTest(canvas.size * 0.5f);
  if (hit >= 0) {
    const Vec2 size = layout.nodes()[static_cast<size_t>(hit)].rect.size();
    if (size.x >= kCoveringShare * canvas.size.x && size.y >= kCoveringShare * canvas.size.y) {
      sight.covered = true;
      return sight;
    }
  }
  if (!cameraOf(world_)) return sight;
  // The order matters: cars are matched to the stands and bays found first, and widgets to the
  // cars found second.
  lookAtGround(sight);
  lookAtCars(sight);
  lookAtWidgets(sight, layout);
  return sight;
}

void LotEyes::lookAtGround(Sight& sight) const {
  const platform::Camera& camera = *cameraOf(world_);
  for (const MeshRenderer* pad : pads_) {
    if (!drawn(pad)) continue;
    SeenStand stand;
    stand.area = footprint(camera, *pad);
    const Vec3 at = pad->gameObject().transform().position();
    for (const MeshRenderer* frame : frames_)
      if (drawn(frame) &&
          glm::distance(frame->gameObject().transform().position(), at) < kSamePlace)
        stand.owned = true;
    sight.stands.push_back(stand);
  }
  for (const MeshRenderer* lines : bayLines_)
    if (drawn(lines)) {
      SeenBay bay;
      bay.area = footprint(camera, *lines);
      sight.bays.push_back(bay);
    }
  // A number or sign belongs to the bay it is painted in: of the bays round
  // it, the one whose middle is nearest.
  for (const Painted& mark : groundMarks_) {
    if (!drawn(mark.renderer)) continue;
    const Vec3 s = camera.WorldToScreenPoint(mark.renderer->gameObject().transform().position());
    SeenBay* in = nullptr;
    for (SeenBay& bay : sight.bays)
      if (bay.area.contains({s.x, s.y}) &&
          (!in || glm::distance(bay.area.center(), {s.x, s.y}) <
                      glm::distance(in->area.center(), {s.x, s.y})))
        in = &bay;
    // Number and sign are copied separately, and only when set, so a sign does not wipe out the
    // number painted in the same bay.
    if (in && mark.marking.number) in->marking.number = mark.marking.number;
    if (in && !mark.marking.sign.empty()) in->marking.sign = mark.marking.sign;
  }
}

void LotEyes::lookAtCars(Sight& sight) const {
  const platform::Camera& camera = *cameraOf(world_);
  for (const MeshRenderer* body : bodies_) {
    if (!drawn(body)) continue;
    // The body's parent stands for the whole car: the roof marks share it, and the floating
    // widgets are found by climbing up to it.
    const GameObject* car = body->gameObject().parent();
    // Two points are used: the one on the ground decides the stand and bay, the body's own
    // position decides where the car is seen.
    const Vec3 g = camera.WorldToScreenPoint(groundUnder(body->gameObject()));
    const Vec2 ground{g.x, g.y};
    auto at = onScreen(camera, world_, body->gameObject().transform().position());
    // A car whose body position is off the screen is left out altogether, so it does not mark a
    // bay as taken either.
    if (!at || !car) continue;
    SeenCar seen;
    seen.id = car;
    seen.at = *at;
    for (const Painted& mark : roofMarks_)
      if (drawn(mark.renderer) && mark.renderer->gameObject().parent() == car)
        seen.marking = mark.marking;
    for (size_t i = 0; i < sight.stands.size(); ++i)
      if (sight.stands[i].area.contains(ground)) seen.stand = static_cast<int>(i);
    for (SeenBay& bay : sight.bays)
      if (bay.area.contains(ground)) bay.taken = true;
    sight.cars.push_back(seen);
  }
}

void LotEyes::lookAtWidgets(Sight& sight, const platform::UiLayout& layout) const {
  std::set<const GameObject*> cars;
  for (const SeenCar& c : sight.cars) cars.insert(c.id);
  // The pointers it returns stay valid because no car is added to the sight from here on.
  auto carNamed = [&](const GameObject* id) -> SeenCar* {
    for (SeenCar& c : sight.cars)
      if (c.id == id) return &c;
    return nullptr;
  };
  const auto& nodes = layout.nodes();
  for (size_t i = 0; i < nodes.size(); ++i) {
    const platform::UiNode& n = nodes[i];
    const platform::UiNode* parent =
        n.parent >= 0 ? &nodes[static_cast<size_t>(n.parent)] : nullptr;
    const bool text = n.text && n.text->enabled() && !n.text->text.empty();
    if (SeenCar* car = carNamed(carAbove(n.object, cars))) {
      if (text && number(n.text->text)) {
        car->reward = *number(n.text->text);
        car->waiting = car->stand >= 0;
      }
      // The bar's filler: an image inside the bar's frame.
      if (n.image && !text && parent && parent->image) car->patience = n.image->fillAmount;
      // Whatever hangs under a car ends here, so a reward is never read as the cash or as a price.
      continue;
    }
    if (text && n.text->text == lot_texts::kHand && parent) {
      // The fingertip is taken as the middle of the top edge of the badge around the hand.
      const ScreenRect badge = toScreen(parent->rect, layout.canvas());
      sight.hand = Vec2{badge.center().x, badge.max.y};
    }
    if (text && n.object->name == "CashText") sight.cash = number(n.text->text);
    if (n.isWidget() && n.button) {
      SeenTag tag;
      tag.face = n.object;
      tag.rect = toScreen(n.rect, layout.canvas());
      // Reads the direct children that follow the button in the node list; the first node with
      // another parent ends the search.
      for (size_t j = i + 1; j < nodes.size() && nodes[j].parent == static_cast<int>(i); ++j) {
        const platform::Text* t = nodes[j].text;
        if (!t || t->text.empty()) continue;
        // A text of digits is the price and any other text the caption: "250" sets the price, "250
        // more" the caption.
        if (auto price = number(t->text)) {
          tag.price = *price;
          // Strong red with little green counts as red; white has full green and does not.
          tag.red = t->color.r > 0.8f && t->color.g < 0.3f;
        } else {
          tag.caption = t->text;
        }
      }
      // A button without a price above zero is not a tag and is left out.
      if (tag.price > 0) sight.tags.push_back(tag);
    }
  }
  // A car not on a stand is not waiting, whatever floats over it.
  for (SeenCar& c : sight.cars)
    if (c.stand < 0) c.waiting = false;
}

bool LotEyes::reaches(Vec2 at, const platform::CanvasScale& canvas, const GameObject* face) const {
  const Vec2 p = canvas.toCanvas(at);
  // Ads are asked first, since a press on one of their targets never counts as reaching the lot or
  // a button.
  for (const platform::AdTarget& t : platform::CollectAdTargets(world_, canvas))
    if (t.rect.contains(p)) return false;
  const platform::UiLayout layout = platform::UiLayout::Build(world_, canvas);
  const int hit = layout.hitTest(p);
  // Nothing of the interface is hit, so the press goes on to the lot: right when no button was
  // asked for, wrong when one was.
  if (hit < 0) return face == nullptr;
  // The hit may be a part inside a button, such as its label, so the widget that answers for it is
  // compared with the face.
  const int widget = layout.widgetFor(hit);
  return face && widget >= 0 && layout.nodes()[static_cast<size_t>(widget)].object == face;
}

}  // namespace lotbot
