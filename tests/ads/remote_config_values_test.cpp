// The remote configuration as the simulated service serves it: a fresh
// install fetches and stores the shipped values, and a bad file or key
// falls back to its preference default with one log line.
#include "ads/remote_config_values.h"

#include <gtest/gtest.h>

#include "ads/ads_remote_config_manager.h"
#include "ads_fixture.h"
#include "platform/assets.h"
#include "platform/files.h"

namespace {

using ads_testing::AdsFixture;

// Serves as the name the log lines must mention; the tests that use it pass the text themselves,
// so no file is read from here.
const std::string kPath = "/assets/config/remote_config.json";

// Adds nothing to the fixture but gives these tests a suite name of their own.
class RemoteValues : public AdsFixture {};

TEST_F(RemoteValues, AFreshInstallFetchesAndStoresTheShippedValues) {
  // Published before the manager exists, so its first fetch already finds the values.
  PublishRemoteConfigValues(w());
  {
    auto scope = w().construction();
    w().CreateObject("Remote")->AddComponent<AdsRemoteConfigManager>();
  }
  run->stepSeconds(2);
  const auto& prefs = w().prefs();
  EXPECT_GE(networks->remoteConfig.fetchCount(), 1);
  const std::string path = platform::AssetsDirectory() + "/config/remote_config.json";
  const auto text = platform::ReadFile(path);
  ASSERT_TRUE(text) << path;
  const nlohmann::json shipped = ParseRemoteConfigValues(&*text, path);
  // Parsing replaces a bad or missing key by its default, so the comparison below would pass on a
  // faulty file too. The absence of errors shows that the values really are the file's.
  EXPECT_EQ(log.count(platform::LogLevel::Error), 0) << "the shipped file has every key";
  for (const auto& [key, value] : shipped.items())
    EXPECT_EQ(prefs.GetInt(key, -1), value.get<int>()) << key;
  // As shipped, pacing is on: every second chance, minutes apart.
  EXPECT_GE(prefs.GetInt("AdJump", -1), 2);
  EXPECT_GE(prefs.GetInt("AdInterval", -1), 90);
}

TEST_F(RemoteValues, ValuesTheSimulationsOwnConfigurationNamesAreKept) {
  platform::RemoteConfigBehaviour remote;
  remote.values = {{"BannerShow", 0}};
  sim().setRemote(remote);
  PublishRemoteConfigValues(w());
  // The whole set is compared, not just the one key: publishing must neither change BannerShow nor
  // add other keys beside it.
  EXPECT_EQ(sim().config().remote.values, remote.values);
}

struct BadValues {
  const char* text;
  const char* logged;
};

TEST(RemoteValuesFile, BadValuesFallBackKeyByKey) {
  const nlohmann::json defaults = BuiltInRemoteConfigValues();
  // The four texts are no JSON at all, a missing key, a flag outside 0 and 1, and a flag given as
  // text. The last also has a negative AdJump, which the range check below covers.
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
    testing_support::LogCapture log;
    // The parser takes a pointer to a string, where null means there is no text, so the literal
    // needs a named string to point to.
    const std::string text = c.text;
    const nlohmann::json values = ParseRemoteConfigValues(&text, kPath);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, kPath));
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, c.logged));
    for (const auto& [key, value] : values.items()) {
      // These two keys are counts and may be any number from 0 up; the others are flags and must
      // be 0, 1 or a boolean.
      const bool count = key == "AdJump" || key == "AdInterval";
      const bool fine =
          count ? value.get<int>() >= 0 : (value == 0 || value == 1 || value.is_boolean());
      EXPECT_TRUE(fine) << key << " = " << value;
    }
  }
  testing_support::LogCapture log;
  // No text at all gives the complete built-in set.
  EXPECT_EQ(ParseRemoteConfigValues(nullptr, kPath), defaults);
  const std::string text = R"({"BannerShow": true, "HideAllAds": 0, "Gameplay": 0,
                               "Native": 1, "AdJump": 3})";
  const nlohmann::json values = ParseRemoteConfigValues(&text, kPath);
  // A usable value is kept in the form it was written in: true stays a boolean and does not become
  // 1.
  EXPECT_EQ(values["BannerShow"], true);
  EXPECT_EQ(values["Gameplay"], 0);
  EXPECT_EQ(values["AdJump"], 3);
}

// A value nested tens of thousands deep, or a number with no int value, is
// refused with one line and the defaults stand.
TEST_F(RemoteValues, AHostileFileIsRefusedWithOneLine) {
  const std::string deep = std::string(48000, '[') + std::string(48000, ']');
  const std::string nested = R"({"AdJump": )" + deep + "}";
  // The text is refused as a whole, so the result equals the built-in set and not a mixture.
  EXPECT_EQ(ParseRemoteConfigValues(&nested, kPath), BuiltInRemoteConfigValues());
  EXPECT_EQ(log.count(platform::LogLevel::Error), 1);
  EXPECT_TRUE(log.contains(platform::LogLevel::Error, "nested deeper than 64 levels"));
  const std::string huge = R"({"BannerShow": 1, "HideAllAds": 0, "Gameplay": 1, "Native": 1,
                               "AdJump": 18446744073709551615})";
  // Here the other keys are fine and just AdJump falls back, to its default of 1. Cut down to an
  // int, 2^64 - 1 would have become -1.
  EXPECT_EQ(ParseRemoteConfigValues(&huge, kPath)["AdJump"], 1);
  EXPECT_TRUE(log.contains(platform::LogLevel::Error, "field \"AdJump\" has no usable value"));
}

}  // namespace
