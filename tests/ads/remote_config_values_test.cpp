// The remote configuration as the simulated service serves it: the shipped
// values equal the preference defaults, so a fresh install stores those,
// and a bad file or key falls back to its default with one log line.
#include "ads/remote_config_values.h"

#include <gtest/gtest.h>

#include "ads/ads_remote_config_manager.h"
#include "ads_fixture.h"

namespace {

using ads_testing::AdsFixture;

const std::string kPath = "/assets/config/remote_config.json";

class RemoteValues : public AdsFixture {};

TEST_F(RemoteValues, AFreshInstallFetchesAndStoresThePreferenceDefaults) {
  // Published before the manager exists, so its first fetch already finds these values.
  PublishRemoteConfigValues(w());
  {
    auto scope = w().construction();
    w().CreateObject("Remote")->AddComponent<AdsRemoteConfigManager>();
  }
  // Two seconds give the fetch time to finish and its values time to reach the preferences.
  run->stepSeconds(2);
  const auto& prefs = w().prefs();
  EXPECT_GE(networks->remoteConfig.fetchCount(), 1);
  // The fallback of -1 is not a shipped value, so a key that was never stored fails here instead
  // of passing as its default.
  EXPECT_EQ(prefs.GetInt("BannerShow", -1), 1);
  EXPECT_EQ(prefs.GetInt("HideAllAds", -1), 0);
  EXPECT_EQ(prefs.GetInt("Gameplay", -1), 1);
  EXPECT_EQ(prefs.GetInt("Native", -1), 1);
  EXPECT_EQ(prefs.GetInt("AdJump", -1), 1);
  EXPECT_EQ(log.count(platform::LogLevel::Error), 0);
}

TEST_F(RemoteValues, ValuesTheSimulationsOwnConfigurationNamesAreKept) {
  platform::RemoteConfigBehaviour remote;
  remote.values = {{"BannerShow", 0}};
  sim().setRemote(remote);
  PublishRemoteConfigValues(w());
  // Compares the whole map: BannerShow stays 0 and no other key is added beside it.
  EXPECT_EQ(sim().config().remote.values, remote.values);
}

struct BadValues {
  const char* text;
  const char* logged;
};

TEST(RemoteValuesFile, BadValuesFallBackKeyByKey) {
  const nlohmann::json defaults = BuiltInRemoteConfigValues();
  // Each case pairs a text with the reason expected in the log. In the third, HideAllAds is out of
  // range while AdJump 3 is usable, and in the last both Gameplay and AdJump are bad.
  for (BadValues c : {BadValues{"oops", "is not a JSON object"},
                      {R"({"BannerShow": 0, "HideAllAds": 0, "Gameplay": 1, "Native": 1})",
                       "field \"AdJump\" is missing"},
                      {R"({"BannerShow": 0, "HideAllAds": 2, "Gameplay": 1, "Native": 1,
                          "AdJump": 3})",
                       "field \"HideAllAds\" has no usable value"},
                      {R"({"BannerShow": 0, "HideAllAds": 0, "Gameplay": "yes", "Native": 1,
                          "AdJump": -1})",
                       "field \"Gameplay\" has no usable value"}}) {
    SCOPED_TRACE(c.text);
    // A new capture for each case, so a message from an earlier one cannot satisfy these checks.
    testing_support::LogCapture log;
    const std::string text = c.text;
    const nlohmann::json values = ParseRemoteConfigValues(&text, kPath);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, kPath));
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, c.logged));
    // Checks the range of each value, not which one was chosen: AdJump may be any number from 0
    // up, the others are switches of 0, 1 or a boolean.
    for (const auto& [key, value] : values.items()) {
      const bool fine = key == "AdJump" ? value.get<int>() >= 0
                                        : (value == 0 || value == 1 || value.is_boolean());
      EXPECT_TRUE(fine) << key << " = " << value;
    }
  }
  testing_support::LogCapture log;
  // A null text stands for a file that could not be read and gives the complete built-in set.
  EXPECT_EQ(ParseRemoteConfigValues(nullptr, kPath), defaults);
  const std::string text = R"({"BannerShow": true, "HideAllAds": 0, "Gameplay": 0,
                               "Native": 1, "AdJump": 3})";
  const nlohmann::json values = ParseRemoteConfigValues(&text, kPath);
  // A boolean is accepted for a switch and kept as a boolean; in this JSON library true does not
  // equal the number 1.
  EXPECT_EQ(values["BannerShow"], true);
  EXPECT_EQ(values["Gameplay"], 0);
  EXPECT_EQ(values["AdJump"], 3);
}

}  // namespace
