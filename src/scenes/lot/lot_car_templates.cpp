/*
 * Assembles a lot car from its spec. bodyOf turns the type into a look, colour and size;
 * BuildLotCar then puts the game logic and the path-finding agent on the root object and hangs the
 * body, roof sign and floating widgets under it. The body's height drives the rest: the agent's
 * height, the level of the sign and how high the bar and tag float. The handler has to be on the
 * car before the floating parts are made, because they read from it and store their objects in it.
 */
#include "scenes/lot/lot_car_templates.h"

#include <array>
#include <string>

#include "content/look_names.h"
#include "content/lot_look_names.h"
#include "lot/arrival_watcher.h"
#include "lot/car_handler.h"
#include "lot/rotation_controller.h"
#include "platform/animator.h"
#include "platform/nav/nav_agent.h"
#include "platform/world.h"
#include "scenes/lot/lot_parts.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
namespace ln = lot_look_names;

// Car and van bodies, metres.
const Vec3 kCarSize{1.8f, 1.5f, 4.2f};
const Vec3 kVanSize{2.0f, 2.1f, 4.8f};
// Roof signs: square icons and the wider taxi plate, metres.
constexpr float kRoofIcon = 1.1f;

// What distinguishes one kind of car from another to the eye; `look` is a borrowed pointer to a
// name, not a copy.
struct Body {
  const char* look;
  Color color;
  Vec3 size;
};

const std::array<Color, 6> kSimpleColours{{{0.85f, 0.2f, 0.2f, 1},
                                           {0.2f, 0.45f, 0.85f, 1},
                                           {0.2f, 0.65f, 0.35f, 1},
                                           {0.6f, 0.35f, 0.75f, 1},
                                           {0.25f, 0.25f, 0.28f, 1},
                                           {0.9f, 0.9f, 0.88f, 1}}};
const std::array<const char*, 3> kSimpleLooks{look_names::kCarPacks[0], look_names::kCarPacks[1],
                                              look_names::kCarPacks[3]};

Body bodyOf(const LotCarSpec& spec) {
  const int v = spec.variant;
  switch (spec.type) {
    case Cartype::PetrolCar:
      return {look_names::kCarPacks[3], {0.95f, 0.45f, 0.1f, 1}, kCarSize};
    case Cartype::PowerCar:
      return {look_names::kCarPacks[5], {0.1f, 0.7f, 0.7f, 1}, kCarSize};
    case Cartype::DisableCar:
      return {look_names::kCarPacks[0], {0.15f, 0.35f, 0.85f, 1}, kCarSize};
    case Cartype::TaxiCar:
      return {look_names::kCarPacks[0], {1.0f, 0.8f, 0.1f, 1}, kCarSize};
    case Cartype::AmbulanceCar:
      return {look_names::kVanPacks[0], {0.97f, 0.97f, 0.97f, 1}, kVanSize};
    case Cartype::simple:
      // Looks repeat every 3 variants and colours every 6, so the pairs repeat after six: variant
      // 7 gives look 1 and colour 1, just as variant 1 does. The cast to size_t keeps the index in
      // range even for a negative variant.
      return {kSimpleLooks[static_cast<size_t>(v) % kSimpleLooks.size()],
              kSimpleColours[static_cast<size_t>(v) % kSimpleColours.size()], kCarSize};
    default:
      // Numbered cars: one silver body, told apart by the number on the roof.
      return {look_names::kCarPacks[0], {0.72f, 0.74f, 0.78f, 1}, kCarSize};
  }
}

// Returns null for a kind with no icon, which addRoofSign takes as "no sign".
const char* roofIcon(Cartype type) {
  switch (type) {
    case Cartype::PetrolCar:
      return ln::kIconPetrol;
    case Cartype::PowerCar:
      return ln::kIconPower;
    case Cartype::DisableCar:
      return ln::kIconDisabled;
    case Cartype::TaxiCar:
      return ln::kIconTaxi;
    case Cartype::AmbulanceCar:
      return ln::kIconAmbulance;
    default:
      return nullptr;
  }
}

void addRoofSign(platform::World& world, GameObject* car, const LotCarSpec& spec, float roof) {
  const int value = lot_enums::Value(spec.type);
  // Numbered kinds run from 1 to kNumberedKinds inclusive. They get a plate and a number and
  // return early, so the icon and beacon steps below never see them.
  if (value >= 1 && value <= lot_enums::kNumberedKinds) {
    lot_parts::Mesh(world, car, "RoofPlate", ln::kRoofPlate, {1.3f, 0.01f, 1.5f}, Color::white(),
                    {0, roof, -0.15f});
    // Plate and number are both 0.01 thick; raising the number by 0.005 lifts its top face above
    // the plate's, where at equal height the two faces would coincide. The look's name is put
    // together from the value, so each numbered kind needs a look of its own.
    lot_parts::Mesh(world, car, "RoofNumber",
                    std::string(ln::kRoof) + ln::kNumber + std::to_string(value),
                    {1.1f, 0.01f, 1.0f}, Color::black(), {0, roof + 0.005f, -0.15f});
    return;
  }
  if (const char* icon = roofIcon(spec.type)) {
    const Vec3 size = spec.type == Cartype::TaxiCar ? Vec3{1.3f, 0.01f, 0.55f}
                                                    : Vec3{kRoofIcon, 0.01f, kRoofIcon};
    // The ambulance's sign is centred at -0.8 and so spans -1.35 to -0.25 along the car, well
    // apart from the light bar around 1.1.
    lot_parts::Mesh(world, car, "RoofSign", std::string(ln::kRoof) + icon, size, Color::white(),
                    {0, roof, spec.type == Cartype::AmbulanceCar ? -0.8f : -0.15f});
  }
  if (spec.type == Cartype::AmbulanceCar) {
    // Half the bar's height of 0.18 is added to the roof level, so its underside rests on the
    // roof.
    GameObject* beacon = lot_parts::Mesh(world, car, "LightBar", ln::kLightBar, {1.0f, 0.18f, 0.3f},
                                         Color::white(), {0, roof + 0.09f, 1.1f});
    auto* spin = beacon->AddComponent<RotationController>();
    // Turns about the vertical axis alone; the other two speeds are zeroed so that the beacon
    // stays level.
    spin->speedX = 0;
    spin->speedY = 180;
    spin->speedZ = 0;
  }
}

// The patience (and paying) bar and the price tag, floating over the roof.
void addFloatingParts(platform::World& world, GameObject* car, CarHandler& handler, float roof) {
  GameObject* bar = lot_parts::Floating(world, car, "Fillertimer", roof + 0.9f, {78, 14});
  bar->AddComponent<platform::Image>()->color = {0.08f, 0.08f, 0.1f, 0.85f};
  // The bar only displays, so it must not catch presses meant for what lies behind it.
  bar->GetComponent<platform::Image>()->raycastTarget = false;
  // The fill's colour comes from the handler's own startFiller.
  lot_parts::Bar(world, bar, handler.startFiller);
  handler.Fillertimer = bar;
  GameObject* tag = lot_parts::Floating(world, car, "PriceTag", roof + 0.9f, {62, 30});
  // Bar and tag float at the same height, so the tag is raised by 25: being 30 tall it begins 10
  // above the shared point, clear of the bar's upper edge at 7.
  tag->GetComponent<platform::RectTransform>()->anchoredPosition = {0, 25};
  auto* back = tag->AddComponent<platform::Image>();
  back->color = {1.0f, 0.86f, 0.25f, 0.95f};
  back->raycastTarget = false;
  // First child: the reward label.
  lot_parts::Label(world, tag, "Reward", "", 22, {0.1f, 0.25f, 0.1f, 1}, {58, 28});
  handler.priceObj = tag;
}

}  // namespace

GameObject* BuildLotCar(platform::World& world, GameObject* parent, const LotCarSpec& spec,
                        Vec3 at) {
  const Body body = bodyOf(spec);
  GameObject* car = world.CreateObject("Car", parent);
  car->transform().setPosition(at);
  // Added first among the components because addFloatingParts below needs it.
  auto* handler = car->AddComponent<CarHandler>();
  handler->CarType = spec.type;
  handler->rewardedCash = spec.rewardedCash;
  auto* agent = car->AddComponent<platform::NavAgent>();
  agent->maxSpeed = lot_car::kSpeed;
  agent->maxAcceleration = lot_car::kAcceleration;
  agent->rotationSpeed = lot_car::kTurnRate;
  agent->endReachedDistance = lot_car::kEndReached;
  agent->radius = lot_car::kRadius;
  agent->height = body.size.y;
  // Off until the player sends the car.
  agent->setEnabled(false);
  car->AddComponent<ArrivalWatcher>();
  car->AddComponent<platform::Animator>();
  // Meshes are placed by their centre, so half the height stands the body on the ground: 0.75 for
  // a car 1.5 high.
  lot_parts::Mesh(world, car, "Body", body.look, body.size, body.color, {0, body.size.y / 2, 0});
  // Signs lie 0.01 above the body's top so that they do not sink into it; the floating parts
  // measure from the top itself, 1.5 + 0.9 = 2.4 for a car.
  addRoofSign(world, car, spec, body.size.y + 0.01f);
  addFloatingParts(world, car, *handler, body.size.y);
  return car;
}
