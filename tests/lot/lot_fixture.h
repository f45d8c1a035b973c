#pragma once
// The real lot scene "LotManagementAStar" on the virtual clock, on lot
// levels made in the test (or the shipped ones), with helpers that tap its
// stands, spots and price tags as a player would, and read the save file.
#include <functional>
#include <string>
#include <vector>

#include "lot/level_info.h"
#include "lot/lot_level_asset.h"
#include "platform/ads_sim/ad_networks.h"
#include "platform/headless_runner.h"
#include "platform/render/ui_pointer_router.h"
#include "platform/world.h"
#include "progress/save_data.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

class CarHandler;
class DestinationHandler;
class GameController;
class InputTouchManager;
class StartPoint;
class StartStandHandler;

namespace lot_testing {

// A small lot: `stands` stands in a row at the bottom, `spots` plain bays
// in a row at the top, all in view; every price 10 and every car paying 50.
LotLevelAsset TestLot(int stands = 3, int spots = 6);

enum class Ads { None, Fill, NoFill };

class LotScene {
 public:
  explicit LotScene(std::vector<LotLevelAsset> levels = {TestLot()}, Ads ads = Ads::None);
  ~LotScene();

  testing_support::TempDir dir;
  testing_support::LogCapture log;
  platform::World world;
  platform::HeadlessRunner run{world};
  platform::AdNetworks* networks = nullptr;

  // Loads the progress (a fresh save file unless one was written), lets
  // `before` change the record, builds the scene and steps one frame.
  void open(const std::function<void(SaveData&)>& before = {});
  // The shipped lot levels instead of the test's (before open).
  void useShippedLevels();

  SaveData& save() const;
  // The save file as the game reads it back: its hash accepted.
  SaveData fromFile() const;
  GameController& gc() const;
  StartStandHandler& stands() const;
  InputTouchManager& input() const;
  LevelInfo& level() const;
  StartPoint& stand(size_t i) const;
  DestinationHandler& spot(size_t i) const;

  // Clicks through the main camera, as the window delivers them
  // to the interface first, to the lot what it leaves.
  void tap(platform::Vec3 world);
  void tapScreen(platform::Vec2 at);
  // Where the face of the price tag `priceObj` is on the screen (its centre).
  platform::Vec2 faceOf(const platform::GameObject& priceObj);
  void tapStand(size_t i);
  void tapSpot(size_t i);
  void tapStandTag(size_t i);
  void tapSpotTag(size_t i);
  void tapNextLevel();
  // Steps until stand `i` holds a car that may be sent; the car or null.
  CarHandler* waitForCar(size_t i, double seconds = 12);
  // Selects stand `i`'s car and sends it to spot `j`.
  void send(size_t i, size_t j);
  bool runFor(double seconds, const std::function<bool()>& until);
  // A scene load happened within `seconds`.
  bool reloaded(double seconds = 1);

  std::vector<std::string> events() const;
  bool sent(const std::string& event, const std::string& value) const;

 private:
  platform::UiPointerRouter router_;
};

}  // namespace lot_testing
