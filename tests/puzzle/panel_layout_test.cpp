// Every panel of the puzzle scene as laid out on screen, on the reference
// screen and a landscape one: its content stays on screen, no two pieces of
// it cover each other, nothing of it sits on the HUD's top rows, captions
// fit their buttons on one line, tips stay readable, and each role of text
// has one size across the panels.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "panel_cases.h"
#include "platform/files.h"
#include "platform/game_object.h"
#include "platform/render/text_rasterizer.h"
#include "platform/render/ui_layout.h"
#include "platform/world.h"
#include "progress/save_data.h"
#include "puzzle/puzzle_texts.h"
#include "puzzle_fixture.h"
#include "support/ui_rects.h"

namespace {

using platform::CanvasScale;
using platform::GameObject;
using platform::UiLayout;
using platform::UiNode;
using platform::UiRect;
using puzzle_testing::PanelCase;
using puzzle_testing::PanelCases;
using puzzle_testing::PuzzleScene;
using testing_support::Describe;
using testing_support::Inside;
using testing_support::Overlaps;

// Cards and backdrops: everything else of a panel sits on them.
constexpr float kSurfaceSide = 400;
// The smallest a tip may shrink to on the 540 x 960 screen, pixels.
constexpr int kMinTipPixels = 16;

// Either font will do. The tests that measure text skip themselves without one, since their widths
// and sizes would mean nothing.
bool fontsInstalled() {
  return platform::FileExists(platform::kUiFontPath) ||
         platform::FileExists(platform::kUiFallbackFontPath);
}

class PanelLayout : public ::testing::TestWithParam<PanelCase> {
 protected:
  // The order counts: the handler exists once the scene is built, the unlocking method has to find
  // the completed flag already set, and the case's function reads its objects out of the finished
  // handler. A failed assertion here keeps the test body from running with gh still null.
  void SetUp() override {
    scene.loadLevel(12, puzzle_testing::PlainLevel());
    ASSERT_TRUE(scene.runUntilBuilt());
    gh = scene.controller();
    // Every challenge open: their tiles as they look once bought in (the
    // locked look has a test of its own).
    SaveData::Instance(scene.world)->ZazurirEvuModeCompleted = true;
    gh->ChallangeModeUnlockingMethod();
    shown = GetParam().shown(*gh);
    puzzle_testing::ShowPanel(*gh, shown);
  }

  // Whether node `i` lies below `ancestor` (or is it).
  static bool below(const UiLayout& l, int i, int ancestor) {
    // Climbs the parent indices until it meets the ancestor or passes a root, whose parent is
    // negative. A node counts as below itself.
    for (; i >= 0; i = l.nodes()[static_cast<size_t>(i)].parent)
      if (i == ancestor) return true;
    return false;
  }
  // The nodes of the case's panel: below its first shown object, or the
  // last one for a popup over another panel.
  std::vector<int> contentOf(const UiLayout& l) const {
    std::vector<int> list;
    if (shown.empty()) return list;
    // kHud is -1 and cannot serve as an index, so those cases take their first object. The lot
    // invitation, with pressed at 2, yields the popup's nodes and leaves out those of the
    // completion panel under it.
    const int root =
        l.indexOf(shown[GetParam().pressed == PanelCase::kHud ? 0 : GetParam().pressed]);
    for (size_t i = 0; i < l.nodes().size(); ++i) {
      const UiNode& n = l.nodes()[i];
      // Bare containers and empty texts draw nothing, so they may overlap other nodes freely and
      // are left out.
      const bool drawn = (n.text && !n.text->text.empty()) || n.image || n.button;
      // Both sides must reach 400: a 500 x 450 image is a surface, while a 500 x 80 ribbon still
      // counts as content and is checked.
      const bool surface = n.rect.size().x >= kSurfaceSide && n.rect.size().y >= kSurfaceSide;
      if (static_cast<int>(i) != root && drawn && !surface && below(l, static_cast<int>(i), root))
        list.push_back(static_cast<int>(i));
    }
    return list;
  }

  // GoogleTest makes a new fixture for every test, so each case starts from its own scene. The
  // pointers below point into that scene and are valid only as long as it is.
  PuzzleScene scene;
  GameplayHandler* gh = nullptr;
  std::vector<GameObject*> shown;
};

const struct { int width, height; } kScreens[] = {{540, 960}, {1280, 720}};

TEST_P(PanelLayout, ItsContentStaysOnScreenApartAndClearOfTheHudsTopRows) {
  // Both conditions are needed: the barrier and hammer introductions also carry kHud, but they
  // list a panel of their own and go on to be checked.
  if (GetParam().pressed == PanelCase::kHud && GetParam().shown(*gh).empty())
    GTEST_SKIP() << "the HUD alone has its own layout test";
  for (const auto& size : kScreens) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    const UiLayout l =
        UiLayout::Build(scene.world, CanvasScale::forScreen(size.width, size.height));
    // The bounds come from the layout's canvas and not from the screen size, because the node
    // rectangles are in canvas units.
    const UiRect screen{{0, 0}, l.canvas().size};
    const std::vector<int> content = contentOf(l);
    // With no content the loops below would check nothing and the test would pass.
    ASSERT_FALSE(content.empty());
    // The HUD's two top rows (pause, level, coins; challenges, moves, skip).
    std::vector<int> topRows;
    const int hud = l.indexOf(gh->HUD.get());
    // Takes the HUD's direct children whose lower edge is less than 200 units from the top, y
    // growing upwards: on a canvas 960 high, those with min.y above 760. The count asserted
    // afterwards makes sure the rows were really found.
    for (size_t i = 0; i < l.nodes().size(); ++i)
      if (l.nodes()[i].parent == hud && l.nodes()[i].rect.min.y > l.canvas().size.y - 200)
        topRows.push_back(static_cast<int>(i));
    ASSERT_GE(topRows.size(), 5u);
    // A kHud case is a band shown together with the HUD's own buttons, so it is not held to
    // keeping clear of the top rows.
    const bool overTheHud = GetParam().pressed != PanelCase::kHud;
    for (size_t a = 0; a < content.size(); ++a) {
      const UiNode& n = l.nodes()[content[a]];
      EXPECT_TRUE(Inside(n.rect, screen, 0.5f)) << Describe(n);
      if (overTheHud) {
        for (int t : topRows) {
          EXPECT_FALSE(Overlaps(n.rect, l.nodes()[t].rect, 0.5f))
              << Describe(n) << " sits on the HUD's " << Describe(l.nodes()[t]);
        }
      }
      // Starting at a + 1 compares each pair once. A node and its descendant are passed over,
      // since a caption is meant to lie on its button; both directions are tried so that the order
      // of the nodes does not matter.
      for (size_t b = a + 1; b < content.size(); ++b) {
        if (below(l, content[b], content[a]) || below(l, content[a], content[b])) continue;
        const UiNode& m = l.nodes()[content[b]];
        EXPECT_FALSE(Overlaps(n.rect, m.rect, 0.5f)) << Describe(n) << " and " << Describe(m);
      }
    }
  }
}

TEST_P(PanelLayout, EverythingOfAPanelOverTheBoardSitsOnItsCard) {
  if (GetParam().pressed == PanelCase::kHud) GTEST_SKIP() << "a band over the HUD, no card";
  const UiLayout l = UiLayout::Build(scene.world, CanvasScale::forScreen(540, 960));
  const int root = l.indexOf(shown[GetParam().pressed]);
  std::vector<UiRect> cards;
  for (size_t i = 0; i < l.nodes().size(); ++i) {
    const UiNode& n = l.nodes()[i];
    // Uses the same size limit as contentOf, so an image counts either as a card or as content.
    // The root is left out: its own image must not pass for the card.
    if (static_cast<int>(i) != root && n.image && below(l, static_cast<int>(i), root) &&
        n.rect.size().x >= kSurfaceSide && n.rect.size().y >= kSurfaceSide)
      cards.push_back(n.rect);
  }
  ASSERT_FALSE(cards.empty()) << "no card behind the panel's content";
  for (int i : contentOf(l)) {
    const UiNode& n = l.nodes()[static_cast<size_t>(i)];
    // A title's ribbon stands on the card's top edge.
    if (n.object->name == "Title") continue;
    bool onCard = false;
    // One card has to hold the whole node, give or take half a unit; lying partly on two cards is
    // not enough.
    for (const UiRect& c : cards) onCard = onCard || Inside(n.rect, c, 0.5f);
    EXPECT_TRUE(onCard) << Describe(n);
  }
}

TEST_P(PanelLayout, CaptionsFitTheirButtonsOnOneLine) {
  if (!fontsInstalled()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
  platform::TextRasterizer text;
  const UiLayout l = UiLayout::Build(scene.world, CanvasScale::forScreen(540, 960));
  for (int i : contentOf(l)) {
    const UiNode& n = l.nodes()[static_cast<size_t>(i)];
    // Only a text directly under a button is a caption; other texts of the panel are passed over.
    if (!n.text || n.parent < 0 || !l.nodes()[static_cast<size_t>(n.parent)].button) continue;
    const UiNode& owner = l.nodes()[static_cast<size_t>(n.parent)];
    EXPECT_TRUE(Inside(n.rect, owner.rect, 0.5f)) << Describe(n) << " in " << Describe(owner);
    // Measures the words at their full font size, unshrunk and unwrapped. The 8 is the 4 px inset
    // on each side, so a box 200 wide leaves 192 for the caption.
    EXPECT_LE(text.measure(n.text->text, n.text->fontSize, n.text->font).x, n.rect.size().x - 8)
        << Describe(n) << ": \"" << n.text->text << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPanel, PanelLayout, testing::ValuesIn(PanelCases()),
                         [](const testing::TestParamInfo<PanelCase>& info) {
                           return puzzle_testing::PanelCaseName(info.param);
                         });

// The texts of every panel at once, by role.
class PanelTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.loadLevel(12, puzzle_testing::PlainLevel());
    ASSERT_TRUE(scene.runUntilBuilt());
    gh = scene.controller();
  }
  // Finds texts by the name of their object, in the panels beside the HUD. No panel has been
  // switched on in this fixture, hence the true, which asks for inactive objects too.
  std::vector<platform::Text*> texts(const std::string& name) const {
    std::vector<platform::Text*> list;
    for (GameObject* panel : gh->HUD->parent()->children())
      if (panel != gh->HUD.get())
        for (platform::Text* t : panel->GetComponentsInChildren<platform::Text>(true))
          if (t->gameObject().name == name) list.push_back(t);
    return list;
  }
  PuzzleScene scene;
  GameplayHandler* gh = nullptr;
};

TEST_F(PanelTexts, EachRoleHasOneSizeAcrossThePanels) {
  std::map<std::string, std::set<int>> sizes;
  for (const char* role : {"Title", "Label", "CommentText", "FailCommentText"})
    for (platform::Text* t : texts(role)) sizes[role].insert(t->fontSize);
  // Guards against an empty search: if the titles went by another name, the loop below would have
  // no sizes to compare.
  EXPECT_GE(texts("Title").size(), 9u);
  for (const auto& [role, set] : sizes)
    EXPECT_EQ(set.size(), 1u) << role << ": " << *set.begin() << " and " << *set.rbegin();
  EXPECT_EQ(sizes["CommentText"], sizes["FailCommentText"]);
}

// Each comment is drawn at the comments' one size: none shrinks to fit its
// box (the completion panel's jumped from 28 to 26 px between comments).
TEST_F(PanelTexts, EveryCommentShowsAtTheOneSize) {
  if (!fontsInstalled()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
  platform::TextRasterizer rasterizer;
  // Renders the words into the label's box less the 4 px inset on each side. The rasterizer
  // reports the size it ended up using, which equals fontSize only if nothing had to shrink.
  auto check = [&](platform::Text& t, const std::string& words) {
    SCOPED_TRACE(words);
    const UiRect r = platform::LayoutRect(*t.gameObject().GetComponent<platform::RectTransform>(),
                                          {{0, 0}, {540, 960}});
    EXPECT_EQ(rasterizer.render(words, t.fontSize, r.size() - platform::Vec2{8, 8}, t.alignment)
                  .pixelSize,
              t.fontSize);
  };
  // Goes through every comment the handler may put into the label, not just the one standing there
  // now. The two failure lists share one label, so both must fit the same box.
  for (const std::string& words : gh->commentsArr) check(*gh->commentText, words);
  for (const auto* list : {&gh->failCommentsArr, &gh->outOfMovesCommentsArr})
    for (const std::string& words : *list) check(*gh->failCommentText, words);
}

TEST_F(PanelTexts, TipsStayAtLeastSixteenPixelsTallAtTheReferenceSize) {
  if (!fontsInstalled()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
  platform::TextRasterizer rasterizer;
  const UiLayout l = UiLayout::Build(scene.world, CanvasScale::forScreen(540, 960));
  // Unlike the comments, a tip may shrink to fit its box, but not below kMinTipPixels.
  auto check = [&](platform::Text& t, const std::string& words) {
    SCOPED_TRACE(words);
    // As the interface draws it: inset by 4 px on each side.
    const UiRect r = platform::LayoutRect(*t.gameObject().GetComponent<platform::RectTransform>(),
                                          {{0, 0}, {540, 960}});
    const platform::TextBitmap b =
        rasterizer.render(words, t.fontSize, r.size() - platform::Vec2{8, 8}, t.alignment, t.font);
    EXPECT_GE(b.pixelSize, kMinTipPixels);
  };
  (void)l;
  for (const std::string& words : gh->grannyTextArr) check(*gh->grannyText, words);
  platform::Text* intro = gh->challangeModeTutorial->child(0)->GetComponent<platform::Text>();
  // check dereferences its text, so a missing introduction has to stop the test here.
  ASSERT_NE(intro, nullptr);
  for (const char* words : puzzle_texts::kChallengeIntro) check(*intro, words);
  for (platform::Text* tip : texts("Text"))
    if (!tip->text.empty()) check(*tip, tip->text);
}

// This fixture leaves the completed flag alone, so the tiles keep the locks that PanelLayout opens
// in its SetUp.
TEST_F(PanelTexts, ALockedChallengeShowsItsTitlePadlockAndOpeningLevelApartOnItsTile) {
  puzzle_testing::ShowPanel(*gh, {gh->challangeModePanel.get()});
  const UiLayout l = UiLayout::Build(scene.world, CanvasScale::forScreen(540, 960));
  int locked = 0;
  for (const auto& tile : gh->challangeLevelsArr) {
    // The lock is found by its place, so the order of a tile's children matters: it must stay the
    // fourth.
    GameObject* lock = tile->child(3);
    if (!lock->activeSelf()) continue;
    ++locked;
    const UiNode& cover = l.nodes()[l.indexOf(lock)];
    EXPECT_EQ(cover.rect, l.nodes()[l.indexOf(tile.get())].rect) << "the cover spans its tile";
    const UiNode& band = l.nodes()[l.indexOf(lock->findChild("Band"))];
    const UiNode& padlock = l.nodes()[l.indexOf(lock->findChild("Band/Padlock"))];
    const UiNode& opens = l.nodes()[l.indexOf(lock->findChild("Band/Opens"))];
    const UiNode& title = l.nodes()[l.indexOf(tile->findChild("Name"))];
    EXPECT_TRUE(Inside(band.rect, cover.rect, 0.5f)) << Describe(band);
    EXPECT_TRUE(Inside(padlock.rect, band.rect, 0.5f)) << Describe(padlock);
    EXPECT_TRUE(Inside(opens.rect, band.rect, 0.5f)) << Describe(opens);
    EXPECT_FALSE(Overlaps(padlock.rect, opens.rect, 0.5f)) << Describe(padlock) << Describe(opens);
    EXPECT_FALSE(Overlaps(title.rect, band.rect, 0.5f))
        << "the title stays readable: " << Describe(title);
  }
  // Also shows that the loop did its work: had every tile been skipped as open, none of the checks
  // above would have run.
  EXPECT_EQ(locked, puzzle_texts::kChallenges - 1) << "level 12 opens challenge 1 only";
}

}  // namespace
