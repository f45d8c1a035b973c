#include "scenes/lot/lot_level_builder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/lot_look_names.h"
#include "lot/car_handler.h"
#include "lot/destination_handler.h"
#include "lot/game_controller.h"
#include "lot/input_touch_manager.h"
#include "lot/lot_names.h"
#include "lot/pool_pace.h"
#include "lot/start_point.h"
#include "lot/start_stand_handler.h"
#include "platform/animator.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/render.h"
#include "platform/world.h"
#include "scenes/lot/lot_car_templates.h"
#include "scenes/lot/lot_clips.h"
#include "scenes/lot/lot_level_binding.h"
#include "scenes/lot/lot_measures.h"
#include "scenes/lot/lot_parts.h"
#include "scenes/lot/lot_price_tags.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::World;
namespace ln = lot_look_names;

// The cheap middle of a bay, and the costly strip across its far end, metres.
constexpr float kBayChannel = 1.4f;
constexpr float kBayEnd = 0.6f;
// How high a tap volume reaches, metres: over a car's roof, so a tap on a
// waiting or parked car lands on its stand or spot.
constexpr float kTapHeight = 2.2f;

// Asset points are flat: their y becomes world z, so {3, 7} lands at (3, 0, 7).
Vec3 ground(Vec2 p) {
  return {p.x, 0, p.y};
}

// The source takes its place from the object, so the object has to be positioned as well as sized.
// Ground and obstacles keep the default area 1; bays and stands pass kBayArea, which the level's
// surface prices at kBayAreaCost.
void addSource(GameObject* o, platform::NavMeshSource::Kind kind, Vec3 size, int area = 1) {
  auto* s = o->AddComponent<platform::NavMeshSource>();
  s->kind = kind;
  s->size = size;
  s->area = area;
}

// Ground and obstacles are drawn and also given navigation sources. Scenery is drawn but gets
// none, so a box that cars must drive round belongs in the obstacles list.
void buildBoxes(World& world, GameObject* root, const LotLevelAsset& a) {
  using Kind = platform::NavMeshSource::Kind;
  GameObject* holder = world.CreateObject("Ground", root);
  for (const LotBox& b : a.ground) {
    // Flat looks lie at their object's height: the box's top is the ground.
    GameObject* o = lot_parts::Mesh(world, holder, b.look, b.look, b.size, Color::white(),
                                    {b.center.x, b.center.y + b.size.y / 2, b.center.z}, b.yaw);
    // The object already sits at the box's top, so a thin slab there stands for the drivable face.
    // A box centred at y = -0.5 and 1 m high puts the object at y = 0.
    addSource(o, Kind::Surface, {b.size.x, 0.1f, b.size.z});
  }
  for (const LotBox& b : a.scenery)
    lot_parts::Mesh(world, holder, b.look, b.look, b.size, Color::white(), b.center, b.yaw);
  GameObject* obstacles = world.CreateObject("Obstacles", root);
  for (const LotBox& b : a.obstacles) {
    GameObject* o = lot_parts::Mesh(world, obstacles, b.look, b.look, b.size,
                                    {0.85f, 0.8f, 0.7f, 1}, b.center, b.yaw);
    // Here the object stays at the box's centre and the source takes the full size, so the blocked
    // volume matches the drawn one.
    addSource(o, Kind::Obstacle, b.size);
  }
}

// Places `t` at the pose, looking at its point.
void pose(platform::Transform& t, const LotCameraPose& p) {
  t.setPosition(p.position);
  t.LookAt(p.lookAt);
}

// Uses the one transform twice, because the asset gives a look-at point while the clip needs a
// rotation. The pose set last is the one the camera keeps, so the start pose must come second.
platform::Camera* buildCamera(World& world, GameObject* root, const LotLevelAsset& a) {
  GameObject* o = world.CreateObject("LevelCam", root);
  o->tag = "MainCamera";
  // The clip's end pose first, read off the transform; then the start pose.
  pose(o->transform(), a.camAni);
  // Kept as a copy, since posing the start view next overwrites the transform's rotation.
  const platform::Quat endRotation = o->transform().rotation();
  pose(o->transform(), a.camera);
  auto* cam = o->AddComponent<platform::Camera>();
  cam->fieldOfView = a.camera.fieldOfView;
  cam->farClipPlane = 250;
  cam->backgroundColor = {0.52f, 0.72f, 0.55f, 1};
  o->AddComponent<platform::Animator>();
  auto* clip = o->AddComponent<CameraMoveClip>();
  clip->state = lot_names::kCamAni;
  clip->position = a.camAni.position;
  clip->rotation = endRotation;
  clip->seconds = a.camAniSeconds;
  // Switched off in its own right, so activating the level root does not by itself turn this
  // camera on.
  o->SetActive(false);
  return cam;
}

StartPoint* buildStand(World& world, GameObject* holder, const LotStandAsset& s, int index,
                       InputTouchManager* input) {
  GameObject* o = lot_parts::Marker(world, holder, "Stand" + std::to_string(index + 1),
                                    ground(s.position), s.heading);
  o->tag = lot_names::kStandPoint;
  auto* stand = o->AddComponent<StartPoint>();
  stand->StandPrice = s.StandPrice;
  lot_parts::TapVolume(*o, {kStandPad.x, kTapHeight, kStandPad.y}, {0, kTapHeight / 2, 0}, false);
  addSource(o, platform::NavMeshSource::Kind::Area, {kStandPad.x, 1, kStandPad.y}, kBayArea);
  lot_parts::Mesh(world, o, "Pad", ln::kStandPad, {kStandPad.x, 0.01f, kStandPad.y}, Color::white(),
                  {0, 0.005f, 0});
  stand->BorderLinesToEnable = lot_parts::Mesh(world, o, "BorderLines", ln::kStandFrame,
                                               {kStandPad.x, 0.01f, kStandPad.y}, Color::white());
  stand->BorderLinesToEnable->SetActive(false);
  stand->ColorObj =
      lot_parts::Mesh(world, o, "Light", ln::kLightPlate,
                      {kStandPad.x - 0.3f, 0.01f, kStandPad.y - 0.3f}, Color::green());
  stand->ColorObj->SetActive(false);
  stand->StartMovingPos = lot_parts::Marker(world, o, "EntryPos", ground(s.entry), s.heading);
  stand->EndCarStandPos = lot_parts::Marker(world, o, "CarPos", ground(s.position), s.heading);
  // An unowned stand shows its pad: the tag needs no outline on it.
  const lot_tags::ForSale sale{lot_tags::kStandCaption, nullptr, kStandPad, lot_tags::StandPlace()};
  const lot_tags::Tag tag = lot_tags::BuildTag(world, o, sale, input);
  stand->priceObj = tag.tag;
  stand->PriceText = tag.price;
  return stand;
}

// A bay costs more to cross along its sides and far end than down its
// middle: paths keep out of the bays they pass, and a car enters its own
// bay from the open end, nose first, never across a neighbour.
void addBayAreas(World& world, GameObject* spot) {
  // Each side strip is (2.7 - 1.4) / 2 = 0.65 m wide. Their centres lie at x = -1.025 and 1.025,
  // so they cover 0.7 to 1.35 m either side of the middle. The end strip is centred at z = 2.3 and
  // covers 2.0 to 2.6, which leaves the bay open towards negative z.
  const float side = (kBay.x - kBayChannel) / 2;
  const struct {
    Vec3 at, size;
  } strips[] = {{{-(kBay.x - side) / 2, 0, 0}, {side, 1, kBay.y}},
                {{(kBay.x - side) / 2, 0, 0}, {side, 1, kBay.y}},
                {{0, 0, (kBay.y - kBayEnd) / 2}, {kBayChannel, 1, kBayEnd}}};
  for (const auto& strip : strips) {
    GameObject* o = world.CreateObject("CostlyArea", spot);
    // A local position, so the strips turn with the bay's heading and the open end stays at its
    // back.
    o->transform().localPosition = strip.at;
    addSource(o, platform::NavMeshSource::Kind::Area, strip.size, kBayArea);
  }
}

// Null means the type has no special sign, and buildSign then draws none.
const char* specialIcon(Destinationtype t) {
  switch (t) {
    case Destinationtype::PetrolPump:
      return ln::kIconPetrol;
    case Destinationtype::PowerPump:
      return ln::kIconPower;
    case Destinationtype::DisableSection:
      return ln::kIconDisabled;
    case Destinationtype::TaxiSection:
      return ln::kIconTaxi;
    case Destinationtype::AmbulanceSection:
      return ln::kIconAmbulance;
    default:
      return nullptr;
  }
}

// The bay's number and special sign, and the pump or charger at its head.
GameObject* buildSign(World& world, GameObject* spot, const LotSpotAsset& s) {
  GameObject* sign = world.CreateObject("Sign", spot);
  // Enum values count from zero while the painted numbers count from one, so value 0 shows as 1. A
  // bay may have both signs: the number lies near the open end and the special icon beyond the
  // middle, so they do not overlap.
  if (lot_enums::IsNumbered(s.number))
    lot_parts::Mesh(world, sign, "Number",
                    ln::kNumber + std::to_string(lot_enums::Value(s.number) + 1),
                    {1.5f, 0.01f, 1.1f}, Color::white(), {0, 0, -1.5f});
  if (const char* icon = specialIcon(s.special)) {
    const Vec3 size = s.special == Destinationtype::TaxiSection ? Vec3{2.1f, 0.01f, 0.9f}
                                                                : Vec3{1.5f, 0.01f, 1.5f};
    lot_parts::Mesh(world, sign, "Special", icon, size, Color::white(), {0, 0, 0.7f});
  }
  // The pump or charger stands in the half metre a parked car leaves free
  // at the bay's far end.
  const float head = kBay.y / 2 - 0.28f;
  // With a 5.2 m bay, head is 2.32, so the 0.34 m deep pump spans 2.15 to 2.49 and stays inside
  // the bay's end at 2.6.
  if (s.special == Destinationtype::PetrolPump)
    lot_parts::Mesh(world, sign, "Pump", ln::kPetrolPump, {0.7f, 1.5f, 0.34f},
                    {0.9f, 0.2f, 0.15f, 1}, {0, 0.75f, head});
  if (s.special == Destinationtype::PowerPump)
    lot_parts::Mesh(world, sign, "Charger", ln::kCharger, {0.6f, 1.4f, 0.34f},
                    {0.9f, 0.92f, 0.95f, 1}, {0, 0.7f, head});
  // The number, icon and pump share this parent, so they appear together when the sign is switched
  // on.
  sign->SetActive(false);
  return sign;
}

// Where a bay is, what it takes and what it costs; its tag's place.
struct SpotPlan {
  const LotSpotAsset& spot;
  int index = 0;
  Vec3 depot{0, 0, 0};
  lot_tags::Place tagPlace;
};

DestinationHandler* buildSpot(World& world, GameObject* holder, const SpotPlan& plan,
                              InputTouchManager* input) {
  const LotSpotAsset& s = plan.spot;
  const int index = plan.index;
  const Vec3 depot = plan.depot;
  GameObject* o = lot_parts::Marker(world, holder, "Spot" + std::to_string(index + 1),
                                    ground(s.position), s.heading);
  o->tag = lot_names::kParkingPoint;
  auto* spot = o->AddComponent<DestinationHandler>();
  spot->ParkPointPrice = s.ParkPointPrice;
  spot->Destinationtype = s.number;
  spot->SecondryDestinationtype = s.special;
  spot->DestinationSide = s.side;
  lot_parts::TapVolume(*o, {kBay.x, kTapHeight, kBay.y}, {0, kTapHeight / 2, 0}, false);
  addBayAreas(world, o);
  spot->LineObjsToEnable =
      lot_parts::Mesh(world, o, "Lines", ln::kBayLines, {kBay.x, 0.01f, kBay.y}, Color::white());
  spot->LineObjsToEnable->SetActive(false);
  spot->numObj = buildSign(world, o, s);
  spot->ColorObj = lot_parts::Mesh(world, o, "Light", ln::kLightPlate,
                                   {kBay.x - 0.3f, 0.01f, kBay.y - 0.3f}, Color::green());
  spot->ColorObj->SetActive(false);
  spot->ParkingPointPos =
      lot_parts::Marker(world, o, "ParkingPointPos", ground(s.position), s.heading);
  spot->ExitBackwordPos = lot_parts::Marker(world, o, "ExitBackwordPos", ground(s.exitBackward));
  spot->AfterParkSituationComPos =
      lot_parts::Marker(world, o, "AfterParkSituationComPos", ground(s.afterPark));
  spot->initialStartingPos = lot_parts::Marker(world, o, "initialStartingPos", depot);
  const lot_tags::ForSale sale{lot_tags::kBayCaption, ln::kLightPlate, kBay, plan.tagPlace};
  const lot_tags::Tag tag = lot_tags::BuildTag(world, o, sale, input);
  spot->priceObj = tag.tag;
  spot->priceText = tag.price;
  return spot;
}

using Pool = LotLevelBinding::Pool;

// Builds p.count cars at the depot and returns them in order; a count of zero gives an empty pool.
// Rewards and paces are the same for the whole pool, and the variant runs from 0 upwards.
Pool buildPool(World& world, GameObject* holder, const LotPoolAsset& p, Cartype first,
               bool numbered, Vec3 depot, const LotSceneRefs& refs) {
  Pool pool;
  for (int i = 0; i < p.count; ++i) {
    LotCarSpec spec;
    // A numbered pool gives each car its own type: starting from NumOne, the car with i = 2 gets
    // the value two above it. The count must therefore not run past the numbered types. Other
    // pools repeat one type.
    spec.type = numbered ? static_cast<Cartype>(lot_enums::Value(first) + i) : first;
    spec.rewardedCash = p.rewardedCash;
    spec.variant = i;
    GameObject* car = BuildLotCar(world, holder, spec, depot);
    // One non-zero speed is enough to add the component, and then both values are copied, so the
    // other may be 0. With both at 0 the car gets no PoolPace.
    if (p.SpeedToDecreaseFillerAtStand || p.SpeedToinreaseFillerAtPark) {
      auto* pace = car->AddComponent<PoolPace>();
      pace->SpeedToDecreaseFillerAtStand = p.SpeedToDecreaseFillerAtStand;
      pace->SpeedToinreaseFillerAtPark = p.SpeedToinreaseFillerAtPark;
    }
    auto* handler = car->GetComponent<CarHandler>();
    // The car lives under this level but works with scene-wide objects, so these references have
    // to be handed in here.
    handler->GCRef = refs.controller;
    handler->InputRef = refs.input;
    pool.emplace_back(car);
  }
  return pool;
}

void buildPools(World& world, GameObject* cars, const LotLevelAsset& a, const LotSceneRefs& refs,
                LotLevelBinding& b) {
  const Vec3 depot = ground(a.depot);
  b.SimpleCars = buildPool(world, cars, a.SimpleCars, Cartype::simple, false, depot, refs);
  b.NumCars = buildPool(world, cars, a.NumCars, Cartype::NumOne, true, depot, refs);
  b.PetrolPumpCars =
      buildPool(world, cars, a.PetrolPumpCars, Cartype::PetrolCar, false, depot, refs);
  b.PowerUpCars = buildPool(world, cars, a.PowerUpCars, Cartype::PowerCar, false, depot, refs);
  b.disableSignCars =
      buildPool(world, cars, a.disableSignCars, Cartype::DisableCar, false, depot, refs);
  b.TaxiCars = buildPool(world, cars, a.TaxiCars, Cartype::TaxiCar, false, depot, refs);
  b.AmbulanceCars =
      buildPool(world, cars, a.AmbulanceCars, Cartype::AmbulanceCar, false, depot, refs);
}

// `local` of something on the ground at `p` turned `heading` degrees, in the world.
Vec3 onGround(Vec2 p, float heading, Vec3 local) {
  const float yaw = heading * platform::kDegToRad;
  return {p.x + local.x * std::cos(yaw) + local.z * std::sin(yaw), local.y,
          p.y - local.x * std::sin(yaw) + local.z * std::cos(yaw)};
}

// How far inside the near end of a stand or bay the hand's fingertip lies,
// metres: on the pad's frame, behind the rear of the longest car (a van
// leaves 0.2 m of the pad), so that the finger touches what a press on the
// hand taps without covering the car.
constexpr float kHandInside = 0.15f;

// The stand and the bay whose tags the tutorial's hand points at.
size_t firstStandForSale(const LotLevelAsset& a) {
  return std::min<size_t>(a.stands.size() - 1, static_cast<size_t>(a.nbrOfActiveStands));
}

size_t firstSpotForSale(const LotLevelAsset& a) {
  return std::min<size_t>(a.spots.size() - 1, static_cast<size_t>(a.nbrOfActiveParkObjs));
}

// Where the tutorial's hand points on this level, steps 0 to 4. The hand
// hangs below its point, so it points from below into the near end of the
// first stand (not over its car) and of the first bay, and at the lower
// edge of the first tags for sale and of the next-lot offer.
std::vector<LotLevelBinding::HandTarget> handTargets(const LotLevelAsset& a) {
  const size_t stand = firstStandForSale(a);
  const size_t spot = firstSpotForSale(a);
  const LotStandAsset& firstStand = a.stands[0];
  const LotSpotAsset& firstSpot = a.spots[0];
  const lot_tags::Place spotTag = lot_tags::SpotPlace(a, spot);
  const float belowSpotTag = spotTag.above ? 0 : lot_tags::kTagSize.y + lot_tags::kTagGap;
  return {
      {onGround(firstStand.position, firstStand.heading, {0, 0, kHandInside - kStandPad.y / 2})},
      {onGround(firstSpot.position, firstSpot.heading, {0, 0, kHandInside - kBay.y / 2})},
      {onGround(a.spots[spot].position, a.spots[spot].heading, spotTag.at), belowSpotTag},
      {onGround(a.stands[stand].position, a.stands[stand].heading, lot_tags::StandPlace().at)},
      {{a.nextLevelOffer.x, lot_tags::kOfferTagHeight, a.nextLevelOffer.y},
       lot_tags::kOfferSize.y / 2}};
}

// The markers are the scene's own, shared by the levels; the targets belong to this level. That is
// why the positions are applied on showing the level and not while building it.
void buildBinding(const LotLevelAsset& a, const LotSceneRefs& refs, LotLevelBinding& b) {
  b.stands = refs.stands;
  b.TimeToStartCounterForAllCars = a.TimeToStartCounterForAllCars;
  b.SpeedToDecreaseFillerAtStand = a.SpeedToDecreaseFillerAtStand;
  b.SpeedToinreaseFillerAtPark = a.SpeedToinreaseFillerAtPark;
  b.handMarkers = refs.handMarkers;
  b.handTargets = handTargets(a);
}

}  // namespace

LevelInfo BuildLotLevel(World& world, const LotLevelAsset& a, int number,
                        const LotSceneRefs& refs) {
  LevelInfo info;
  GameObject* root = world.CreateObject("Level" + std::to_string(number));
  root->SetActive(false);
  auto* surface = root->AddComponent<platform::NavMeshSurface>();
  surface->settings.agentRadius = lot_car::kRadius;
  surface->areaCosts = {{kBayArea, kBayAreaCost}};
  auto* binding = root->AddComponent<LotLevelBinding>();
  buildBoxes(world, root, a);
  info.LevelObj = root;
  info.levelCam = buildCamera(world, root, a);
  info.PoolingSpeed = a.PoolingSpeed;
  // The cars come before the stands and bays in the level, so that their
  // rewards and bars are drawn under the price tags: a neighbour's reward
  // may reach over a tag by a few pixels, and the tag's face must show whole.
  GameObject* cars = world.CreateObject("Cars", root);
  GameObject* stands = world.CreateObject("Stands", root);
  for (size_t i = 0; i < a.stands.size(); ++i)
    info.standObjs.emplace_back(
        buildStand(world, stands, a.stands[i], static_cast<int>(i), refs.input));
  GameObject* spots = world.CreateObject("Spots", root);
  for (size_t i = 0; i < a.spots.size(); ++i)
    info.parkObjs.emplace_back(buildSpot(
        world, spots, {a.spots[i], static_cast<int>(i), ground(a.depot), lot_tags::SpotPlace(a, i)},
        refs.input));
  info.nbrOfActiveStands = a.nbrOfActiveStands;
  info.nbrOfActiveParkObjs = a.nbrOfActiveParkObjs;
  info.startPlacingNumCars = a.startPlacingNumCars;
  info.startPlacingOtherCars = a.startPlacingOtherCars;
  info.MoveCamToNextPos = a.MoveCamToNextPos;
  info.handSpot = static_cast<int>(firstSpotForSale(a));
  info.handStand = static_cast<int>(firstStandForSale(a));
  info.nextlevelPurchaseObj =
      lot_tags::BuildOffer(world, root, a.nextLevelOffer, a.nextLevelPrice, refs.input);
  buildPools(world, cars, a, refs, *binding);
  buildBinding(a, refs, *binding);
  return info;
}
