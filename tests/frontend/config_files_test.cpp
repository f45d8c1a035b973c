// The front end's configuration files: a missing or malformed file or field
// is one log line naming the file and the field, and the built-in value.
#include <gtest/gtest.h>

#include "frontend/game_links.h"
#include "frontend/shop_prices.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "platform/links.h"
#include "support/log_capture.h"

namespace {

// Nothing is read from this path: the parsers get their text directly, and the path only has to
// turn up in the log line.
const std::string kPath = "/assets/config/file.json";

TEST(ConfigFiles, TheShippedLinksAndPricesAreReadWithoutComplaint) {
  testing_support::LogCapture log;
  const std::string dir = platform::AssetsDirectory() + "/config/";
  const auto links = platform::ReadFile(dir + "links.json");
  // A failed read is passed on as a null pointer, which the parser reports as an error and answers
  // with built-in values.
  const GameLinks l = ParseGameLinks(links ? &*links : nullptr, dir + "links.json");
  for (const std::string* url : {&l.privacyPolicy, &l.termsOfUse, &l.storePage, &l.developerPage})
    EXPECT_TRUE(platform::IsSafeLink(*url)) << *url;
  const ShopPrices prices = LoadShopPrices();
  EXPECT_EQ(prices.vehiclePacks.size(), 6u);
  EXPECT_EQ(prices.trailPacks.size(), 6u);
  // Every fallback logs an error, so a count of zero shows that the values checked above came from
  // the shipped files.
  EXPECT_EQ(log.count(platform::LogLevel::Error), 0);
}

// logged is a piece of text that one error line must contain. privacyKept says whether the row's
// own privacyPolicy survives or the built-in one takes its place.
struct BadLinks {
  const char* text;  // null: the file cannot be read
  const char* logged;
  bool privacyKept;
};

TEST(ConfigFiles, BadLinksFallBackFieldByField) {
  const GameLinks builtIn = BuiltInGameLinks();
  // The first three rows fail as a whole file, so everything falls back. The others carry a good
  // privacyPolicy that must be kept beside a bad or missing field. No row has a usable termsOfUse,
  // which is why the check below expects the built-in one throughout. Only the first row names its
  // type; the list's element type is deduced from it.
  for (BadLinks c : {
           BadLinks{nullptr, "cannot be read", false},
           {"{not json", "is not a JSON object", false},
           {"[1, 2]", "is not a JSON object", false},
           {R"({"privacyPolicy": "https://a.example/p"})", "field \"termsOfUse\" is missing", true},
           {R"({"privacyPolicy": "https://a.example/p", "termsOfUse": "http://a.example/t"})",
            "field \"termsOfUse\" is not a https link", true},
           {R"({"privacyPolicy": "https://a.example/p", "storePage": "https://a.example/;x"})",
            "field \"storePage\" is not a https link", true},
           {R"({"privacyPolicy": "https://a.example/p", "developerPage": 7})",
            "field \"developerPage\" is not a https link", true},
       }) {
    SCOPED_TRACE(c.text ? c.text : "(no file)");
    testing_support::LogCapture log;
    // A std::string must not be made from a null pointer, so an empty one stands in, and the null
    // is passed to the parser separately.
    const std::string text = c.text ? c.text : "";
    const GameLinks links = ParseGameLinks(c.text ? &text : nullptr, kPath);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, kPath));
    // A row may lack several fields and so log several lines; contains finds the expected one
    // among them.
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, c.logged));
    EXPECT_EQ(links.privacyPolicy, c.privacyKept ? "https://a.example/p" : builtIn.privacyPolicy);
    EXPECT_EQ(links.termsOfUse, builtIn.termsOfUse);
    for (const std::string* url :
         {&links.privacyPolicy, &links.termsOfUse, &links.storePage, &links.developerPage})
      EXPECT_TRUE(platform::IsSafeLink(*url)) << *url;
  }
}

struct BadPrices {
  const char* text;
  const char* field;
};

TEST(ConfigFiles, BadPriceListsFallBackToTheBuiltInPricesOfThatKind) {
  const ShopPrices builtIn = BuiltInShopPrices();
  // A list is accepted with six whole numbers, none negative, the first being 0. This one also
  // differs from the bad rows, so it can show that trailPacks was really read.
  const char* good = "[0, 10, 20, 30, 40, 50]";
  // In turn: too short, too long, a first price other than 0, a negative, a fraction, a string, a
  // number beyond a 32-bit int (at most 2147483647), and an object where a list belongs.
  for (BadPrices c : {
           BadPrices{"[0, 10, 20]", "vehiclePacks"},
           {"[0, 10, 20, 30, 40, 50, 60]", "vehiclePacks"},
           {"[5, 10, 20, 30, 40, 50]", "vehiclePacks"},
           {"[0, -10, 20, 30, 40, 50]", "vehiclePacks"},
           {"[0, 1.5, 20, 30, 40, 50]", "vehiclePacks"},
           {"[0, \"10\", 20, 30, 40, 50]", "vehiclePacks"},
           {"[0, 10, 20, 30, 40, 99999999999]", "vehiclePacks"},
           {"{}", "vehiclePacks"},
       }) {
    SCOPED_TRACE(c.text);
    testing_support::LogCapture log;
    // The row is pasted in as raw JSON beside a good trailPacks. Only one kind is wrong, so
    // exactly one error is due, and the good list must come through unchanged.
    const std::string text =
        std::string("{\"vehiclePacks\": ") + c.text + ", \"trailPacks\": " + good + "}";
    const ShopPrices prices = ParseShopPrices(&text, kPath);
    EXPECT_EQ(log.count(platform::LogLevel::Error), 1);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, kPath));
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, c.field));
    EXPECT_EQ(prices.vehiclePacks, builtIn.vehiclePacks);
    EXPECT_EQ(prices.trailPacks, (std::vector<int>{0, 10, 20, 30, 40, 50}));
  }
  // A file that cannot be read has no good part to keep, so trailPacks falls back here as well.
  testing_support::LogCapture log;
  EXPECT_EQ(ParseShopPrices(nullptr, kPath).trailPacks, builtIn.trailPacks);
  EXPECT_TRUE(log.contains(platform::LogLevel::Error, "cannot be read"));
}

}  // namespace
