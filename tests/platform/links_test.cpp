// Links reach the browser only as well-formed https links, handed as one
// argument to `xdg-open` without a shell. A fake `xdg-open` on PATH writes
// the arguments it got, one per line, so the test sees exactly what ran.
#include "platform/links.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "platform/application.h"
#include "platform/files.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

// Links the check has to accept: a bare host, a port, a path, a query with plus signs and
// ampersands, a fragment and a complete percent escape. A stricter rule that drops one of these
// forms fails here.
const char* const kSafe[] = {
    "https://zazurir.example.com/privacy-policy",
    "https://store.example.com/apps/details?id=com.zazurir.parking",
    "https://store.example.com/apps/developer?id=Zazurir+Studio&hl=en",
    "https://example.com",
    "https://example.com:8443/a/b#top",
    "https://example.com/a%20b",
};

// Two tests walk this list, so an entry added here is tried both on the check itself and on the
// spawner. Entries differ from a good link in one point where possible, so a failure names the
// rule that slipped.
const char* const kUnsafe[] = {
    "http://example.com/",
    "file:///etc/passwd",
    "javascript:alert(1)",
    "HTTPS://example.com/",
    "https://",
    "https:///path",
    "https://exa mple.com/",
    "https://example.com/a b",
    "https://example.com/\"quoted\"",
    "https://example.com/'quoted'",
    "https://example.com/;rm -rf ~",
    "https://example.com/x;y",
    "https://example.com/\nsecond line",
    "https://example.com/$(id)",
    "https://example.com/`id`",
    "https://example.com/a\\b",
    "https://example.com/%zz",
    "https://example.com/%4",
    "https://user@example.com/",
    "https://-example.com/",
    "https://example.com:99999999/",
    "--help",
    "",
};

TEST(Links, OnlyWellFormedHttpsLinksAreSafe) {
  for (const char* url : kSafe) EXPECT_TRUE(platform::IsSafeLink(url)) << url;
  for (const char* url : kUnsafe) EXPECT_FALSE(platform::IsSafeLink(url)) << url;
  // The prefix is 20 characters and the tail 3000 plain letters, so the length of 3020 is the one
  // reason left to refuse it.
  EXPECT_FALSE(platform::IsSafeLink("https://example.com/" + std::string(3000, 'a')));
  // The explicit length of 22 keeps the zero byte and the x after it in the string: 20 + 1 + 1.
  // Without it the string would end at the zero byte and be an acceptable link.
  EXPECT_FALSE(platform::IsSafeLink(std::string("https://example.com/\0x", 22)));
}

// PATH holds only a folder with the fake opener (or nothing), for one test.
class FakeOpener : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* path = std::getenv("PATH")) oldPath_ = path;
    // Quoting "$@" keeps each argument whole, so a split link would show as several lines. The
    // script appends, so a second run would show as well.
    const std::string script = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" +
                               dir.file("args.txt") + "'; done\n";
    ASSERT_TRUE(platform::MakeDirectories(dir.file("bin")));
    ASSERT_TRUE(platform::WriteFileAtomically(dir.file("bin/xdg-open"), script));
    ASSERT_EQ(chmod(dir.file("bin/xdg-open").c_str(), 0755), 0);
    // This comes last, once the old PATH is saved and the opener is in place and executable.
    usePath(dir.file("bin"));
  }
  // The environment belongs to the whole process, so later tests would otherwise search the fake
  // folder.
  void TearDown() override { setenv("PATH", oldPath_.c_str(), 1); }
  void usePath(const std::string& path) { setenv("PATH", path.c_str(), 1); }
  std::string arguments() {
    // The opener is a separate process that writes in its own time, so it is reaped before its
    // file is read. A missing file reads as an empty string, which is how the tests see that
    // nothing ran.
    platform::ReapLinkOpeners();
    return platform::ReadFile(dir.file("args.txt")).value_or("");
  }

  testing_support::LogCapture log;
  testing_support::TempDir dir;

 private:
  std::string oldPath_;
};

TEST_F(FakeOpener, ASafeLinkIsTheOpenersOneArgument) {
  // A shell would cut this link at the ampersand; one full line in the file shows it arrived
  // whole.
  const std::string url = "https://store.example.com/apps/details?id=com.zazurir.parking&x=1";
  EXPECT_EQ(platform::SpawnLinkOpener(url), platform::LinkResult::Opened);
  EXPECT_EQ(arguments(), url + "\n");
}

TEST_F(FakeOpener, UnsafeLinksNeverReachTheOpener) {
  for (const char* url : kUnsafe)
    EXPECT_EQ(platform::SpawnLinkOpener(url), platform::LinkResult::Refused) << url;
  EXPECT_EQ(arguments(), "");
  EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "link refused"));
}

TEST_F(FakeOpener, WithoutAnOpenerThePlayerIsToldAndNothingRuns) {
  // This folder was never created, so the search for xdg-open finds nothing.
  usePath(dir.file("empty"));
  EXPECT_EQ(platform::SpawnLinkOpener("https://example.com/"), platform::LinkResult::NoBrowser);
  EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "no xdg-open"));
}

TEST_F(FakeOpener, TheAppRefusesBeforeItsOpenerIsAsked) {
  platform::Application app;
  int asked = 0;
  app.linkOpener = [&asked](const std::string& url) {
    ++asked;
    return platform::SpawnLinkOpener(url);
  };
  EXPECT_EQ(app.OpenURL("https://example.com/ok"), platform::LinkResult::Opened);
  EXPECT_EQ(app.OpenURL("https://example.com/;reboot"), platform::LinkResult::Refused);
  // Two links were opened but the hook ran once, so the refusal came from OpenURL itself and not
  // from SpawnLinkOpener inside the hook.
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(app.openedUrls, std::vector<std::string>{"https://example.com/ok"});
  EXPECT_EQ(arguments(), "https://example.com/ok\n");
}

}  // namespace
