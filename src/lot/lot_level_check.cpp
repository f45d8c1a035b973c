// The checks of a lot level beyond its field types.
#include <algorithm>
#include <cmath>
#include <string>

#include "lot/lot_level_json.h"

namespace {

// Limits that keep a hand-edited file from asking for thousands of objects.
constexpr size_t kMaxStands = 20;
// The messages below write these limits out as digits, so a changed limit needs its text changed
// as well.
constexpr size_t kMaxSpots = 40;
constexpr int kMaxPool = 60;
constexpr size_t kMaxBoxes = 200;

// Gives lines such as: field "spots[3].position": not on the ground. Indices count from 0.
std::string field(const std::string& path, const std::string& what) {
  return "field \"" + path + "\": " + what;
}

std::string indexed(const char* list, size_t i, const char* name) {
  return std::string(list) + "[" + std::to_string(i) + "]." + name;
}

// Seen from above, so height plays no part. The point's offset is turned back by the box's yaw and
// compared with the unturned half sizes. For a box 4 by 2 with yaw 90, the offset (0, 1.5) becomes
// about (-1.5, 0) and is inside; with yaw 0 it stays 1.5 along z, beyond the half size of 1.
bool inside(const LotBox& b, platform::Vec2 p) {
  const float a = -b.yaw * platform::kDegToRad;
  const platform::Vec2 d = p - platform::Vec2{b.center.x, b.center.z};
  // Into the box's own frame: x across, z along.
  const platform::Vec2 local{d.x * std::cos(a) + d.y * std::sin(a),
                             -d.x * std::sin(a) + d.y * std::cos(a)};
  // Points on the edge count as inside, so two ground boxes that touch leave no gap, and a point
  // on an obstacle's edge is blocked.
  return std::abs(local.x) <= b.size.x / 2 && std::abs(local.y) <= b.size.z / 2;
}

// Empty when `p` lies on the ground and under no obstacle.
std::string walkable(const LotLevelAsset& l, platform::Vec2 p, const std::string& path) {
  // One ground box under the point is enough, so the ground may be pieced together from several.
  if (std::none_of(l.ground.begin(), l.ground.end(), [&](const LotBox& b) { return inside(b, p); }))
    return field(path, "not on the ground");
  for (const LotBox& b : l.obstacles)
    if (inside(b, p)) return field(path, "under an obstacle");
  return "";
}

// An empty list passes; a side of 0 does not.
std::string checkBoxes(const std::vector<LotBox>& boxes, const char* list) {
  if (boxes.size() > kMaxBoxes) return field(list, "more than 200 boxes");
  for (size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i].size.x <= 0 || boxes[i].size.y <= 0 || boxes[i].size.z <= 0)
      return field(indexed(list, i, "size"), "every side must be above 0");
  return "";
}

// Returns the first fault found. The list sizes come first because the starting counts are
// measured against them.
std::string checkNumbers(const LotLevelAsset& l) {
  if (l.stands.empty() || l.stands.size() > kMaxStands) return field("stands", "1 to 20 stands");
  if (l.spots.empty() || l.spots.size() > kMaxSpots) return field("spots", "1 to 40 spots");
  // A level starts with at least one stand owned and may start with all of them: with 3 stands, 1
  // to 3 pass.
  if (l.nbrOfActiveStands < 1 || l.nbrOfActiveStands > static_cast<int>(l.stands.size()))
    return field("nbrOfActiveStands", "from 1 to the number of stands");
  if (l.nbrOfActiveParkObjs < 1 || l.nbrOfActiveParkObjs > static_cast<int>(l.spots.size()))
    return field("nbrOfActiveParkObjs", "from 1 to the number of spots");
  // There is no upper limit here, so a threshold above the number of spots passes.
  const std::pair<const char*, int> atLeastZero[] = {
      {"startPlacingNumCars", l.startPlacingNumCars},
      {"startPlacingOtherCars", l.startPlacingOtherCars},
      {"MoveCamToNextPos", l.MoveCamToNextPos},
      {"nextLevelPrice", l.nextLevelPrice}};
  for (const auto& [name, value] : atLeastZero)
    if (value < 0) return field(name, "must not be below 0");
  if (l.PoolingSpeed < 0) return field("PoolingSpeed", "must not be below 0");
  if (l.TimeToStartCounterForAllCars < 0)
    return field("TimeToStartCounterForAllCars", "must not be below 0");
  // At 0 the patience of a waiting car would never drain, and below 0 it would grow; the paying
  // speed has the same limit so that its bar can fill.
  if (l.SpeedToDecreaseFillerAtStand <= 0)
    return field("SpeedToDecreaseFillerAtStand", "must be above 0");
  if (l.SpeedToinreaseFillerAtPark <= 0)
    return field("SpeedToinreaseFillerAtPark", "must be above 0");
  // The loop holds pointers into the level, so comparing addresses tells which of the two poses to
  // name.
  for (const auto* pose : {&l.camera, &l.camAni})
    if (pose->fieldOfView < 5 || pose->fieldOfView > 120)
      return field(pose == &l.camera ? "camera.fieldOfView" : "CamAni.fieldOfView",
                   "from 5 to 120 degrees");
  if (l.camAniSeconds < 0) return field("CamAni.seconds", "must not be below 0");
  return "";
}

std::string checkStands(const LotLevelAsset& l) {
  for (size_t i = 0; i < l.stands.size(); ++i) {
    if (l.stands[i].StandPrice < 0)
      return field(indexed("stands", i, "StandPrice"), "must not be below 0");
    if (auto e = walkable(l, l.stands[i].position, indexed("stands", i, "position")); !e.empty())
      return e;
  }
  return "";
}

// The index must be below the number of spots. The two type slots are separate: a spot may have a
// bay number, a special kind, both or neither, but a kind in the wrong slot is refused.
std::string checkSpot(const LotLevelAsset& l, size_t i) {
  const LotSpotAsset& s = l.spots[i];
  if (s.ParkPointPrice < 0)
    return field(indexed("spots", i, "ParkPointPrice"), "must not be below 0");
  if (s.number != Destinationtype::None && !lot_enums::IsNumbered(s.number))
    return field(indexed("spots", i, "Destinationtype"),
                 "None or a bay number, NumOne to NumFifteen");
  if (s.special != Destinationtype::None && !lot_enums::IsSpecial(s.special))
    return field(indexed("spots", i, "SecondryDestinationtype"),
                 "None or a special bay, PetrolPump to AmbulanceSection");
  // A car stands at the first point, backs out to the second and drives to the third, so all three
  // need free ground.
  const std::pair<const char*, platform::Vec2> points[] = {
      {"position", s.position},
      {"ExitBackwordPos", s.exitBackward},
      {"AfterParkSituationComPos", s.afterPark}};
  for (const auto& [name, p] : points)
    if (auto e = walkable(l, p, indexed("spots", i, name)); !e.empty()) return e;
  return "";
}

// Expects a special kind: the default is meant for AmbulanceSection, but None or a bay number
// would land there too. checkPools rules out None, and checkSpot has already refused bay numbers
// in this slot.
const LotPoolAsset& poolFor(const LotLevelAsset& l, Destinationtype special) {
  switch (special) {
    case Destinationtype::PetrolPump:
      return l.PetrolPumpCars;
    case Destinationtype::PowerPump:
      return l.PowerUpCars;
    case Destinationtype::DisableSection:
      return l.disableSignCars;
    case Destinationtype::TaxiSection:
      return l.TaxiCars;
    default:
      return l.AmbulanceCars;
  }
}

// Checks the values of the pools first, then whether the spots find cars in them. The second part
// relies on checkSpot having passed for the whole list.
std::string checkPools(const LotLevelAsset& l) {
  const std::pair<const char*, const LotPoolAsset*> pools[] = {
      {"SimpleCars", &l.SimpleCars},           {"NumCars", &l.NumCars},
      {"PetrolPumpCars", &l.PetrolPumpCars},   {"PowerUpCars", &l.PowerUpCars},
      {"disableSignCars", &l.disableSignCars}, {"TaxiCars", &l.TaxiCars},
      {"AmbulanceCars", &l.AmbulanceCars}};
  for (const auto& [name, pool] : pools) {
    const std::string path = std::string("pools.") + name;
    if (pool->count < 0 || pool->count > kMaxPool) return field(path + ".count", "0 to 60 cars");
    if (pool->rewardedCash < 0) return field(path + ".rewardedCash", "must not be below 0");
    // An unset speed is skipped, since the level's own speed then applies and checkNumbers has
    // tested that one.
    if (pool->SpeedToDecreaseFillerAtStand && *pool->SpeedToDecreaseFillerAtStand <= 0)
      return field(path + ".SpeedToDecreaseFillerAtStand", "must be above 0");
    if (pool->SpeedToinreaseFillerAtPark && *pool->SpeedToinreaseFillerAtPark <= 0)
      return field(path + ".SpeedToinreaseFillerAtPark", "must be above 0");
  }
  // The other pools may be empty as long as no spot needs them.
  if (l.SimpleCars.count < 1) return field("pools.SimpleCars.count", "at least one simple car");
  for (size_t i = 0; i < l.spots.size(); ++i) {
    const LotSpotAsset& s = l.spots[i];
    // NumCars holds the bay numbers 1 to count, while enum values start at 0. NumThree has value
    // 2, so a count of 2 fails and a count of 3 passes.
    if (s.number != Destinationtype::None && lot_enums::Value(s.number) >= l.NumCars.count)
      return field("pools.NumCars.count",
                   "no car for the bay number of spots[" + std::to_string(i) + "]");
    if (s.special != Destinationtype::None && poolFor(l, s.special).count < 1)
      return field(indexed("spots", i, "SecondryDestinationtype"), "its pool has no car");
  }
  return "";
}

}  // namespace

// Returns an empty string for a level that passes, otherwise the first fault alone; a file with
// several faults shows the next one on the following check.
std::string CheckLotLevel(const LotLevelAsset& l) {
  // checkNumbers runs first, so the stand list is known to hold 1 to 20 entries when checkStands
  // walks it.
  for (auto check : {checkNumbers, checkStands})
    if (std::string e = check(l); !e.empty()) return e;
  for (const auto& [boxes, name] :
       {std::pair{&l.ground, "ground"}, {&l.obstacles, "obstacles"}, {&l.scenery, "scenery"}})
    if (std::string e = checkBoxes(*boxes, name); !e.empty()) return e;
  if (l.ground.empty()) return field("ground", "a level needs walkable ground");
  // Must finish before checkPools, which uses the type slots without testing their ranges again.
  for (size_t i = 0; i < l.spots.size(); ++i)
    if (std::string e = checkSpot(l, i); !e.empty()) return e;
  return checkPools(l);
}
