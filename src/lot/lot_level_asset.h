#pragma once
// One lot level as data (assets/lots/): the ground and props, the camera
// and its "CamAni" move, the stands and spots in purchase order with their
// prices and types, the starting counts and thresholds, the next-level
// price, and the car pools with what their cars pay. Ground positions are
// (x, z) in metres; the lot lies at y 0, +z up the screen.
#include <optional>
#include <string>
#include <vector>

#include "lot/lot_enums.h"
#include "platform/math.h"

struct LotBox {
  // Centre and full size, metres; turned `yaw` degrees about +y.
  platform::Vec3 center{0, 0, 0};
  platform::Vec3 size{1, 1, 1};
  float yaw = 0;
  // A look of content/lot_look_names.h.
  std::string look;
};

struct LotCameraPose {
  platform::Vec3 position{0, 20, -10};
  platform::Vec3 lookAt{0, 0, 0};
  // Vertical, degrees.
  float fieldOfView = 50;
};

struct LotStandAsset {
  int StandPrice = 0;
  platform::Vec2 position{0, 0};
  // Where the car faces while it waits, degrees about +y (0: +z).
  float heading = 0;
  // Where an arriving car starts its glide.
  platform::Vec2 entry{0, 0};
};

struct LotSpotAsset {
  int ParkPointPrice = 0;
  platform::Vec2 position{0, 0};
  // The parked car's facing, degrees about +y.
  float heading = 0;
  Destinationtype number = Destinationtype::None;
  Destinationtype special = Destinationtype::None;
  DestinationSides side = DestinationSides::None;
  // Where a paid car backs out to, and where it then drives.
  platform::Vec2 exitBackward{0, 0};
  platform::Vec2 afterPark{0, 0};
};

// The cars of one kind the level uses, what each pays, and, when the kind
// has its own, how fast its patience drains on a stand and its paying bar
// fills in a bay (per second; unset: the level's).
struct LotPoolAsset {
  LotPoolAsset() = default;
  LotPoolAsset(int count, int rewardedCash) : count(count), rewardedCash(rewardedCash) {}

  int count = 0;
  int rewardedCash = 0;
  std::optional<float> SpeedToDecreaseFillerAtStand;
  std::optional<float> SpeedToinreaseFillerAtPark;
};

struct LotLevelAsset {
  std::string name;
  float PoolingSpeed = 3;
  int nbrOfActiveStands = 1;
  int nbrOfActiveParkObjs = 1;
  int startPlacingNumCars = 0;
  int startPlacingOtherCars = 0;
  int MoveCamToNextPos = 0;
  int nextLevelPrice = 0;
  // Where the next-level offer stands.
  platform::Vec2 nextLevelOffer{0, 0};
  LotCameraPose camera;
  // The camera's pose after "CamAni", reached in `camAniSeconds`.
  LotCameraPose camAni;
  float camAniSeconds = 1.5f;
  // Grace before patience runs, seconds; patience drained and paying bar
  // filled per second.
  float TimeToStartCounterForAllCars = 3;
  float SpeedToDecreaseFillerAtStand = 0.05f;
  float SpeedToinreaseFillerAtPark = 0.5f;
  // Where idle cars wait out of sight, and where a car that has left goes back to.
  platform::Vec2 depot{0, -60};
  // Walkable ground (drawn), props that block it, ground that is only drawn.
  std::vector<LotBox> ground;
  std::vector<LotBox> obstacles;
  std::vector<LotBox> scenery;
  std::vector<LotStandAsset> stands;
  std::vector<LotSpotAsset> spots;
  LotPoolAsset SimpleCars;
  // NumCars holds one car per bay number 1 .. count.
  LotPoolAsset NumCars;
  LotPoolAsset PetrolPumpCars;
  LotPoolAsset PowerUpCars;
  LotPoolAsset disableSignCars;
  LotPoolAsset TaxiCars;
  LotPoolAsset AmbulanceCars;
};
