// The simulated networks: main-loop delivery, scripted and seeded outcomes,
// overlays, configuration files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads_fixture.h"
#include "platform/files.h"

using namespace platform;
using ads_testing::AdsFixture;
using ads_testing::kLatency;
using ads_testing::kOnScreen;

namespace {

// Base for the primary network's tests. loadedInterstitial creates an ad, asks for a load and
// steps the loop until the answer is in. It does not check that the load was filled, so a test
// that depends on it asserts IsLoaded or the overlay itself.
struct AdsSimTest : AdsFixture {
  std::shared_ptr<FullScreenAd> loadedInterstitial(const std::string& unit) {
    auto ad = networks->primary.CreateInterstitial(unit);
    ad->LoadAd({});
    // The 0.05 s on top of the latency lets the answer reach the ad before it is returned; with a
    // shorter wait the callers would show an ad that is still loading.
    run->stepSeconds(kLatency + 0.05);
    return ad;
  }
};

// ---------------------------------------------------------------- delivery

TEST_F(AdsSimTest, ALoadAnswersOnTheMainLoopAfterItsLatencyNeverInsideTheCall) {
  auto banner = networks->primary.CreateBanner("unit-a", AdSize::Banner(), AdPosition::Bottom);
  std::vector<double> loadedAt;
  banner->OnBannerAdLoaded = [&] { loadedAt.push_back(now()); };
  banner->LoadAd({});
  // No frame has run since LoadAd, so an entry here could only come from a callback made inside
  // the call.
  EXPECT_TRUE(loadedAt.empty());
  EXPECT_FALSE(banner->isVisible());
  // The two waits bracket the latency: the first ends 0.02 s before it, the second, of 0.04 s,
  // about 0.02 s after it. An answer that came early or clearly late would fail one of the two
  // checks.
  run->stepSeconds(kLatency - 0.02);
  EXPECT_TRUE(loadedAt.empty());
  run->stepSeconds(0.04);
  ASSERT_EQ(loadedAt.size(), 1u);
  // The tolerance takes up rounding in a time that is summed frame by frame. The size is asserted
  // first because the index would be out of range on an empty list.
  EXPECT_GE(loadedAt[0], kLatency - 1e-6);
  EXPECT_TRUE(banner->isVisible());
}

TEST_F(AdsSimTest, CallbacksKeepRunningWhileTheGameClockIsStopped) {
  // The clock stops before the load is asked for, so the whole latency passes at time scale 0. A
  // latency counted in scaled game time would never run out.
  w().time().timeScale = 0;
  auto ad = loadedInterstitial("unit-a");
  EXPECT_TRUE(ad->IsLoaded());
}

TEST_F(AdsSimTest, ADestroyedBannerHearsNothingMore) {
  auto banner = networks->primary.CreateBanner("unit-a", AdSize::Banner(), AdPosition::Bottom);
  int calls = 0;
  banner->OnBannerAdLoaded = [&] { ++calls; };
  banner->LoadAd({});
  // Destroy comes while the load is still pending. The second that follows is longer than the
  // latency, so an answer that had outlived the banner would have been counted.
  banner->Destroy();
  run->stepSeconds(1);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(networks->primary.liveBanners().empty());
}

TEST_F(AdsSimTest, HiddenBannersStayHiddenUntilShown) {
  auto banner = networks->primary.CreateBanner("unit-a", AdSize::Banner(), AdPosition::Bottom);
  banner->LoadAd({});
  // A loaded banner becomes visible by itself, so Hide is called before the answer arrives. The
  // load must still complete, with isLoaded true and isVisible false, until Show is called.
  banner->Hide();
  run->stepSeconds(1);
  EXPECT_TRUE(banner->isLoaded());
  EXPECT_FALSE(banner->isVisible());
  banner->Show();
  EXPECT_TRUE(banner->isVisible());
}

TEST_F(AdsSimTest, AnEmptyUnitIsRefusedAsTheRealNetworkDoes) {
  // The refusal is an exception from the create call itself, not a failed load reported later, so
  // the caller gets no ad object at all.
  EXPECT_THROW(networks->primary.CreateInterstitial(""), std::invalid_argument);
  EXPECT_THROW(networks->primary.CreateBanner("", AdSize::Banner(), AdPosition::Top),
               std::invalid_argument);
}

TEST_F(AdsSimTest, AnchoredAdaptiveBannersTakeTheNetworksHeight) {
  // 540 x 960 px, a phone 360 dp wide: 640 dp high, a tenth.
  EXPECT_EQ(networks->primary.screenWidthDp(), 360);
  // The height of 0 in the request is left for the network to fill in: 640 dp / 10 = 64 dp. The
  // width stays as asked.
  auto banner = networks->primary.CreateBanner("unit-a", AdSize{360, 0, true}, AdPosition::Top);
  EXPECT_EQ(banner->size().width, 360);
  EXPECT_EQ(banner->size().height, 64);
  // 960 x 400 at 160 dpi: 400 dp high, a tenth; and never above 90 dp.
  w().screen().width = 960;
  // At 160 dpi one pixel is one dp, so the screen's height can be read directly in dp: 400 / 10 =
  // 40.
  w().screen().height = 400;
  w().screen().dpi = 160;
  EXPECT_EQ(networks->primary.AnchoredAdaptiveSize(960).height, 40);
  // A tenth of 1200 dp would be 120, so this height reaches the upper limit of 90.
  w().screen().height = 1200;
  EXPECT_EQ(networks->primary.AnchoredAdaptiveSize(960).height, 90);
}

// ---------------------------------------------------------------- fills

TEST_F(AdsSimTest, ScriptedLoadsComeFirstThenTheFillRate) {
  // Each load takes one scripted outcome in order. The first fails, the second fills, and the
  // third finds the script used up and is decided by the fill rate.
  sim().scriptLoads("unit-a", {false, true});
  std::vector<std::string> results;
  auto ad = networks->primary.CreateInterstitial("unit-a");
  ad->OnAdLoaded = [&] { results.push_back("loaded"); };
  ad->OnAdFailedToLoad = [&](const AdError& e) { results.push_back("failed " + e.message); };
  // Each load gets its answer before the next begins. The same ad object is used throughout, so a
  // failed load must not keep it from loading again.
  for (int i = 0; i < 3; ++i) {
    ad->LoadAd({});
    run->stepSeconds(kLatency + 0.05);
  }
  EXPECT_EQ(results, (std::vector<std::string>{"failed No fill.", "loaded", "loaded"}));
  // The count is of loads asked for, the failed one included.
  EXPECT_EQ(sim().loadCount("unit-a"), 3);
}

// The same seed gives the same fills; another seed another sequence.
std::vector<bool> fillSequence(uint64_t seed) {
  // Declared before the world, so it is destroyed after it and still captures what the world logs
  // while it is torn down.
  testing_support::LogCapture quiet;
  World world;
  AdNetworksConfig config = ads_testing::QuickConfig();
  config.seed = seed;
  config.defaults.fillRate = 0.5f;
  AdSimulation& sim = *ConfigureAdNetworks(world, config).simulation;
  std::vector<bool> fills;
  // The decisions are drawn directly, with no ad, latency or frames involved, so the sequence
  // depends on the seed and the fill rate alone.
  for (int i = 0; i < 32; ++i) fills.push_back(sim.decideFill("unit-a"));
  return fills;
}

TEST(AdsSimSeed, RunsRepeatWithTheirSeed) {
  EXPECT_EQ(fillSequence(11), fillSequence(11));
  // At a rate of one half, two independent sequences of 32 draws agree by chance once in 2^32. The
  // seeds are fixed, so the result is the same on every run.
  EXPECT_NE(fillSequence(11), fillSequence(12));
  const auto fills = fillSequence(11);
  // About 16 of each are expected. The loose bound of more than 4 catches a generator that gives
  // almost nothing but fills or almost none, without tying the test to exact numbers.
  EXPECT_GT(std::count(fills.begin(), fills.end(), true), 4);
  EXPECT_GT(std::count(fills.begin(), fills.end(), false), 4);
}

// ---------------------------------------------------------------- full-screen ads

TEST_F(AdsSimTest, AShownAdIsAnOverlayThatBlocksInputAndHoldsGameTimeUntilItsTimeIsUp) {
  // The unit comes from the game's own test units because the label depends on it; an invented
  // name would get the label of a live ad.
  const std::string unit = units().test.interstitial;
  auto ad = loadedInterstitial(unit);
  // A scale other than 1 shows at the end that the game's own value was kept and not merely reset
  // to normal.
  w().time().timeScale = 0.5f;
  std::vector<std::string> events;
  ad->OnAdOpened = [&] { events.push_back("opened"); };
  ad->OnAdImpressionRecorded = [&] { events.push_back("impression"); };
  ad->OnAdPaid = [&](const AdValue&) { events.push_back("paid"); };
  ad->OnAdClosed = [&] { events.push_back("closed"); };
  ad->Show();

  // The overlay is up as soon as Show returns, while the callbacks wait for the next step. Hence
  // the overlay is checked before the loop runs and the events after it.
  AdOverlay* up = overlay();
  ASSERT_NE(up, nullptr);
  EXPECT_EQ(up->label, AdSimulation::kTestAdLabel);
  EXPECT_EQ(up->unitId, unit);
  EXPECT_EQ(up->network, "primary");
  EXPECT_EQ(up->kind, AdKind::Interstitial);
  EXPECT_FALSE(up->canSkip);
  EXPECT_TRUE(w().input().blocked());
  // Showing uses up the loaded ad at once; another show needs another load.
  EXPECT_FALSE(ad->IsLoaded());
  // Read after Show and before any step, so each frame that runs under the ad is measured against
  // it.
  const double gameTime = w().time().time;

  run->step();
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid"}));
  // Stops just short of the on-screen time with the ad still up; the 0.2 s further down carry it
  // past the end.
  run->stepSeconds(kOnScreen - 0.1);
  EXPECT_NE(overlay(), nullptr);
  EXPECT_EQ(w().time().time, gameTime) << "game time ran under the ad";
  EXPECT_EQ(w().time().deltaTime, 0);
  run->stepSeconds(0.2);
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_FALSE(w().input().blocked());
  // The game's own time scale is as it was, and its time runs on.
  EXPECT_EQ(w().time().timeScale, 0.5f);
  // Game time needs a frame after the overlay is gone before it can move on from the value read
  // under the ad.
  run->step();
  EXPECT_GT(w().time().time, gameTime);
  EXPECT_EQ(events.back(), "closed");
  // The overlay's object leaves the world with the ad; it is not just hidden.
  EXPECT_EQ(w().Find("AdOverlay"), nullptr);
}

TEST_F(AdsSimTest, ALiveUnitIsNotLabelledAsATestAd) {
  auto ad = loadedInterstitial("some-live-unit");
  ad->Show();
  ASSERT_NE(overlay(), nullptr);
  // The unit is not among the configured test units, so the overlay carries the ordinary label.
  EXPECT_EQ(overlay()->label, AdSimulation::kAdLabel);
}

TEST_F(AdsSimTest, ShowsThatCannotStartFailOnTheMainLoop) {
  auto ad = networks->primary.CreateInterstitial("unit-a");
  std::vector<int> codes;
  ad->OnAdFailedToShow = [&](const AdError& e) { codes.push_back(e.code); };
  ad->Show();  // nothing loaded
  // The failure is queued for the main loop like any other answer, so nothing is heard until the
  // next step.
  EXPECT_TRUE(codes.empty());
  run->step();
  ASSERT_EQ(codes, (std::vector<int>{AdErrorCode::kNotReady}));

  ad->LoadAd({});
  run->stepSeconds(kLatency + 0.05);
  // Just the one next show of this unit fails. The ad is loaded, so the code is kShowFailed and
  // not kNotReady.
  sim().failNextShows("unit-a", 1);
  ad->Show();
  run->step();
  EXPECT_EQ(codes.back(), AdErrorCode::kShowFailed);
  EXPECT_EQ(overlay(), nullptr);
  // A show that fails this way still uses up the load, unlike a show refused because another ad is
  // up.
  EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(AdsSimTest, OnlyOneFullScreenAdAtATime) {
  auto first = loadedInterstitial("unit-a");
  auto second = loadedInterstitial("unit-b");
  int refused = 0;
  // Counts this one code only, so a failure for some other reason cannot make the test pass.
  second->OnAdFailedToShow = [&](const AdError& e) {
    if (e.code == AdErrorCode::kAlreadyShowing) ++refused;
  };
  first->Show();
  second->Show();
  run->step();
  EXPECT_EQ(refused, 1);
  // The refused ad keeps its load and can be shown once the first has closed.
  EXPECT_TRUE(second->IsLoaded());
}

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores, as GoogleTest requires.
struct RewardCase {
  const char* name;
  // Goes into the unit's simulated behaviour and is independent of act: a reward needs this to be
  // true and the video left to run.
  bool watchedToEnd;
  // What the test does while the video is up: nothing, close early, skip.
  enum class Act { Wait, CloseEarly, Skip } act;
  bool rewarded;
};

// WithParamInterface adds the parameter to a fixture that has none of its own, so the cases share
// the set-up of the other tests.
class RewardedOutcome : public AdsFixture, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedOutcome, TheRewardComesOnlyForAVideoWatchedToItsEnd) {
  const RewardCase& c = GetParam();
  // Starts from the unit's present behaviour and changes one field, so the latency and on-screen
  // time that the waits below rely on stay as they are.
  AdUnitBehaviour behaviour = sim().behaviourOf("rewarded-unit");
  behaviour.watchedToEnd = c.watchedToEnd;
  sim().setBehaviour("rewarded-unit", behaviour);
  auto ad = networks->primary.CreateRewarded("rewarded-unit");
  std::vector<std::string> events;
  ad->OnUserEarnedReward = [&](const Reward&) { events.push_back("reward"); };
  ad->OnAdClosed = [&] { events.push_back("closed"); };
  ad->LoadAd({});
  run->stepSeconds(kLatency + 0.05);
  ad->Show();
  ASSERT_NE(overlay(), nullptr);
  EXPECT_TRUE(overlay()->canSkip);
  // Both interruptions come well before the on-screen time is up: Close after 0.2 s, Skip before a
  // single frame has run.
  switch (c.act) {
    case RewardCase::Act::Wait:
      break;
    case RewardCase::Act::CloseEarly:
      run->stepSeconds(0.2);
      overlay()->Close();
      break;
    case RewardCase::Act::Skip:
      overlay()->Skip();
      break;
  }
  // Every case waits out the full time, the interrupted ones too, so a reward or a second close
  // from a timer still running would show up in the events.
  run->stepSeconds(kOnScreen + 0.1);
  EXPECT_EQ(overlay(), nullptr);
  // The order counts as well: the reward is heard before the close.
  const auto expected = c.rewarded ? std::vector<std::string>{"reward", "closed"}
                                   : std::vector<std::string>{"closed"};
  EXPECT_EQ(events, expected);
}

// The first row is the one that earns the reward, and each other row changes one thing in it. In
// notWatched the video runs its full time and closes, yet no reward comes.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedOutcome,
    ::testing::Values(RewardCase{"watched", true, RewardCase::Act::Wait, true},
                      RewardCase{"notWatched", false, RewardCase::Act::Wait, false},
                      RewardCase{"closedEarly", true, RewardCase::Act::CloseEarly, false},
                      RewardCase{"skipped", true, RewardCase::Act::Skip, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsSimTest, AnOverlaySurvivesASceneLoadBehindIt) {
  w().scenes().registerScene("Other", [](World&) {});
  auto ad = loadedInterstitial("unit-a");
  ad->Show();
  // The step after this lets the scene change take place; both the overlay and the input block
  // must outlast it.
  w().scenes().LoadScene("Other");
  run->step();
  EXPECT_NE(overlay(), nullptr);
  EXPECT_TRUE(w().input().blocked());
}

// ---------------------------------------------------------------- secondary network

struct SecondaryTest : AdsFixture {
  // Initialisation and shows write to one list, so a test can check their order across several
  // calls in a single comparison.
  std::vector<std::string> events;
  // Turns each callback into a line of text, with the completion state as its number. The
  // callbacks hold the fixture's this pointer, so they must not run after the test has ended.
  SecondaryShowListener Show() {
    return {[this](const std::string& p, const std::string& e, const std::string&) {
              events.push_back("failure " + p + " " + e);
            },
            [this](const std::string& p) { events.push_back("start " + p); },
            [this](const std::string& p, ShowCompletionState s) {
              events.push_back("complete " + p + " " + std::to_string(static_cast<int>(s)));
            }};
  }
  void initialize(const std::string& gameId = "game") {
    networks->secondary.Initialize(gameId, true,
                                   {[this] { events.push_back("init"); },
                                    [this](const std::string& e, const std::string&) {
                                      events.push_back("init failed " + e);
                                    }});
    // Waits for the answer, so a test can look at the events or the network's state right after
    // the call, whether it succeeded or not.
    run->stepSeconds(kLatency + 0.05);
  }
  void load(const std::string& placement) {
    // Passes an empty listener; the outcome is read through IsLoaded or the show that follows.
    networks->secondary.Load(placement, {});
    run->stepSeconds(kLatency + 0.05);
  }
};

TEST_F(SecondaryTest, InitialisationNeedsAGameIdentifier) {
  initialize("");
  EXPECT_EQ(events, (std::vector<std::string>{"init failed INVALID_ARGUMENT"}));
  EXPECT_FALSE(networks->secondary.isInitialized());
  // A failed initialisation is not final: the same network accepts a second call with a proper
  // identifier.
  initialize("game");
  EXPECT_EQ(events.back(), "init");
  EXPECT_TRUE(networks->secondary.isInitialized());
  EXPECT_TRUE(networks->secondary.testMode());
}

TEST_F(SecondaryTest, ShowCompletionStatesFollowThePlayer) {
  initialize();
  // The placement comes from the game's unit configuration, and the overlay is expected to treat
  // it as rewarded.
  const std::string rewarded = units().secondary.rewardedPlacement;
  load(rewarded);
  EXPECT_TRUE(networks->secondary.IsLoaded(rewarded));
  networks->secondary.Show(rewarded, Show());
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlay()->kind, AdKind::Rewarded);
  EXPECT_EQ(overlay()->label, AdSimulation::kTestAdLabel);
  // Showing uses up the load here too, which is why each round below loads again first.
  EXPECT_FALSE(networks->secondary.IsLoaded(rewarded));
  // The three rounds end in three ways: time runs out (state 0), the player skips (state 1), the
  // ad fails while up (state 2).
  run->stepSeconds(kOnScreen + 0.1);

  load(rewarded);
  networks->secondary.Show(rewarded, Show());
  overlay()->Skip();
  run->step();

  load(rewarded);
  networks->secondary.Show(rewarded, Show());
  overlay()->Fail();
  run->step();

  // The round before used up its load, so this show reports a failure without a start.
  networks->secondary.Show(rewarded, Show());  // nothing loaded
  run->step();
  const std::string p = " " + rewarded;
  EXPECT_EQ(events,
            (std::vector<std::string>{"init", "start" + p, "complete" + p + " 0", "start" + p,
                                      "complete" + p + " 1", "start" + p, "complete" + p + " 2",
                                      "failure" + p + " NOT_READY"}));
}

TEST_F(SecondaryTest, LoadingBeforeInitialisationFails) {
  std::string error;
  // The first callback of the listener is left empty and just the failure is heard. One step is
  // enough, as the refusal does not wait for a load latency.
  networks->secondary.Load(
      "video",
      {{}, [&](const std::string&, const std::string& e, const std::string&) { error = e; }});
  run->step();
  EXPECT_EQ(error, SecondaryAdNetwork::kNotInitialized);
  EXPECT_FALSE(networks->secondary.IsLoaded("video"));
}

// ---------------------------------------------------------------- remote configuration

TEST_F(AdsSimTest, AFetchAnswersEveryListenerWithTheServersValues) {
  networks->remoteConfig.setServerValues({{"AdJump", 3}, {"BannerShow", true}});
  std::vector<int> heard;
  // The returned handle is kept to unsubscribe with later. The second listener's is dropped, and
  // that listener stays subscribed to the end.
  auto first = networks->remoteConfig.SubscribeFetchCompleted(
      [&](const ConfigResponse& r) { heard.push_back(r.appConfig.GetInt("AdJump", -1)); });
  networks->remoteConfig.SubscribeFetchCompleted(
      [&](const ConfigResponse& r) { heard.push_back(r.appConfig.GetBool("BannerShow", false)); });
  networks->remoteConfig.FetchConfigs({}, {});
  EXPECT_TRUE(heard.empty());
  run->stepSeconds(0.6);
  // The second entry is the boolean true stored in a list of int, hence 1.
  EXPECT_EQ(heard, (std::vector<int>{3, 1}));

  // With the first listener gone, the second is still there to hear an answer, so a size that
  // stays at 2 means the failed fetches gave none.
  networks->remoteConfig.UnsubscribeFetchCompleted(first);
  networks->remoteConfig.setReachable(false);
  networks->remoteConfig.FetchConfigs({}, {});
  run->stepSeconds(1);
  EXPECT_EQ(heard.size(), 2u);
  // The server is reachable again but the device is offline: either one alone is enough to stop a
  // fetch.
  networks->remoteConfig.setReachable(true);
  w().app().internetReachability = Application::Reachability::NotReachable;
  networks->remoteConfig.FetchConfigs({}, {});
  run->stepSeconds(1);
  EXPECT_EQ(heard.size(), 2u);
}

TEST(RemoteAppConfig, TypedReadsFallBackOnMissingOrMistypedKeys) {
  RemoteAppConfig config(nlohmann::json{{"flag", true},
                                        {"count", 4},
                                        {"zero", 0},
                                        {"text", "x"},
                                        {"big", 1e12},
                                        {"huge", 18446744073709551615u},
                                        {"low", -2147483649LL}});
  EXPECT_TRUE(config.GetBool("flag", false));
  // A number reads as a flag by whether it is zero. The fallbacks are the opposite of the expected
  // results, so they cannot pass for a value that was read.
  EXPECT_TRUE(config.GetBool("count", false));
  EXPECT_FALSE(config.GetBool("zero", true));
  EXPECT_TRUE(config.GetBool("text", true));
  EXPECT_TRUE(config.GetBool("missing", true));
  EXPECT_EQ(config.GetInt("count", -1), 4);
  EXPECT_EQ(config.GetInt("flag", -1), 1);
  EXPECT_EQ(config.GetInt("text", -1), -1);
  // A number outside the range of int gives the fallback and is not wrapped. The value under "low"
  // is one below the smallest 32-bit int and would wrap to 2147483647.
  EXPECT_EQ(config.GetInt("big", -1), -1);
  EXPECT_EQ(config.GetInt("huge", -1), -1);
  EXPECT_EQ(config.GetInt("low", -1), -1);
  EXPECT_EQ(config.GetInt("missing", -1), -1);
}

// ---------------------------------------------------------------- configuration

TEST(AdSimConfig, FieldsLeftOutKeepTheirBaseValues) {
  AdNetworksConfig base;
  // Set in the base and absent from the text, so it shows whether parsing starts from the base or
  // from fresh defaults.
  base.defaults.onScreenTime = 7;
  std::string error;
  auto config = ParseAdNetworksConfig(
      R"({"seed": 9, "defaults": {"loadLatency": 2},
          "units": {"u": {"fillRate": 0.25}},
          "testUnits": ["t"], "rewardedPlacements": ["r"],
          "remoteConfig": {"reachable": false, "values": {"AdJump": 2}}})",
      base, &error);
  ASSERT_TRUE(config) << error;
  EXPECT_EQ(config->seed, 9u);
  // Unit u is built in layers: its fill rate 0.25 is its own, its latency 2 comes from the text's
  // defaults, and its on-screen time 7 from the base. A unit with no entry gets the defaults
  // alone.
  EXPECT_FLOAT_EQ(config->behaviourOf("u").fillRate, 0.25f);
  EXPECT_FLOAT_EQ(config->behaviourOf("u").loadLatency, 2);
  EXPECT_FLOAT_EQ(config->behaviourOf("u").onScreenTime, 7);
  EXPECT_FLOAT_EQ(config->behaviourOf("other").fillRate, 1);
  EXPECT_TRUE(config->testUnits.contains("t"));
  EXPECT_TRUE(config->rewardedPlacements.contains("r"));
  EXPECT_FALSE(config->remote.reachable);
  EXPECT_EQ(config->remote.values["AdJump"], 2);
}

TEST(AdSimConfig, InvalidTextIsRefusedWithAReason) {
  struct Case {
    const char* text;
    const char* says;
  };
  // Each text has one fault, and the message must contain the words beside it. The last one fails
  // in the JSON parser, before the range checks, because 1e999 does not fit a double.
  for (const Case& c : {
           Case{"not json", "parse error"},
           Case{"[]", "must be an object"},
           Case{R"({"defaults": {"fillRate": 2}})", "fillRate must lie between 0 and 1"},
           Case{R"({"defaults": {"fillRate": 1e300}})", "fillRate must lie between 0 and 1"},
           Case{R"({"defaults": {"loadLatency": -1}})", "loadLatency must be 0 to 3600 seconds"},
           Case{R"({"units": {"u": 3}})", "must be an object"},
           Case{R"({"seed": "x"})", "seed must be a whole number"},
           // Numbers that are not what they claim: a float seed once became
           // an undefined conversion, a latency of 1e300 infinity.
           Case{R"({"seed": 1e300})", "seed must be a whole number"},
           Case{R"({"seed": -1})", "seed must be a whole number"},
           Case{R"({"seed": 2.5})", "seed must be a whole number"},
           Case{R"({"initLatency": 1e300})", "initLatency must be 0 to 3600 seconds"},
           Case{R"({"units": {"u": {"onScreenTime": 1e300}}})", "onScreenTime must be 0 to 3600"},
           Case{R"({"remoteConfig": {"fetchLatency": 1e999}})", "number overflow"},
       }) {
    std::string error;
    EXPECT_FALSE(ParseAdNetworksConfig(c.text, {}, &error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << ": " << error;
  }
  std::string error;
  // The largest 64-bit seed must come through exactly; on a detour through double it would round
  // up to 2^64.
  auto biggest = ParseAdNetworksConfig(R"({"seed": 18446744073709551615})", {}, &error);
  ASSERT_TRUE(biggest) << error;
  EXPECT_EQ(biggest->seed, 18446744073709551615u);
}

// A value nested 200,000 deep (in the simulation's own fields or in the
// remote configuration it hands out) once crashed the game; the game's own
// unit configuration is read the same way.
TEST(AdSimConfig, AValueNestedTensOfThousandsDeepIsRefusedWithOneMessage) {
  // The brackets balance, so the text is well-formed JSON and its depth is the one reason to
  // refuse it.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  for (const std::string& text : {R"({"seed": 3, "testUnits": )" + deep + "}",
                                  R"({"remoteConfig": {"values": {"AdJump": )" + deep + "}}}"}) {
    // A new capture for each text, so the count of one error belongs to that text alone.
    testing_support::LogCapture log;
    testing_support::TempDir dir;
    ASSERT_TRUE(WriteFileAtomically(dir.file("ads.json"), text));
    World world(WorldOptions{dir.path()});
    EXPECT_FALSE(ConfigureAdNetworks(world, dir.file("ads.json")));
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "nested deeper than 64 levels"));
  }
  std::string error;
  // This parser is called directly and gives its reason in the string, not in the log.
  EXPECT_FALSE(ParseAdUnitConfig(R"({"primary": {"test": )" + deep + "}}", &error));
  EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
}

TEST(AdSimConfigFile, TheDataDirectoryFileIsReadAndABadOneLeavesTheDefaults) {
  testing_support::LogCapture log;
  testing_support::TempDir dir;
  // Written under the name the simulation looks for in the data directory, so the first world
  // below finds it without being given a path.
  ASSERT_TRUE(WriteFileAtomically(dir.file(kAdSimConfigFile), R"({"seed": 5, "initLatency": 3})"));
  {
    // The inner scope ends this world before a second one is opened on the same directory.
    World world(WorldOptions{dir.path()});
    EXPECT_TRUE(ConfigureAdNetworks(world));
    EXPECT_EQ(AdNetworksOf(world).simulation->config().seed, 5u);
    EXPECT_FLOAT_EQ(AdNetworksOf(world).simulation->config().initLatency, 3);
    // The published test units come from the game's unit configuration.
    EXPECT_TRUE(AdNetworksOf(world).simulation->isTestUnit(AdUnits(world).test.banner));
  }
  ASSERT_TRUE(WriteFileAtomically(dir.file("other.json"), "{oops"));
  World world(WorldOptions{dir.path()});
  EXPECT_FALSE(ConfigureAdNetworks(world, dir.file("other.json")));
  EXPECT_TRUE(log.contains(LogLevel::Error, "other.json"));
  // The directory still holds the good file with seed 5, yet the seed is the built-in one: a bad
  // file that was named explicitly is not replaced by the one in the data directory.
  EXPECT_EQ(AdNetworksOf(world).simulation->config().seed, AdNetworksConfig{}.seed);
  EXPECT_FALSE(ConfigureAdNetworks(world, dir.file("missing.json")));
}

}  // namespace
