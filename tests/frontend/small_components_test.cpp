// The small screen components: the coin offer, the mode-unlock panel, the
// staged entrance and the typewriter.
#include <gtest/gtest.h>

#include "ads/ad_consent.h"
#include "ads/my_ads_manager.h"
#include "front_fixture.h"
#include "frontend/active_components.h"
#include "frontend/coins_reward_offerwall.h"
#include "frontend/purchase_panel.h"
#include "frontend/ui_text_type_writer.h"
#include "platform/ads_sim/ad_networks.h"
#include "platform/ads_sim/ad_simulation.h"
#include "platform/world.h"
#include "progress/gsf_save_load.h"
#include "progress/load_progress.h"
#include "progress/save_data.h"

namespace {

using front_testing::FrontFixture;
using front_testing::Launch;
using platform::GameObject;

// Until the facade is up and its rewarded placement loaded, seconds.
constexpr double kAdsReady = 2;

// A world with the process objects and a loaded record, and no scene.
class Components : public FrontFixture {
 protected:
  // The record is loaded here because save() follows the pointer to it without a check, and the
  // components pay into it. Consent is answered up front, so no test has to deal with the
  // question.
  Components() : l(dir.path(), front_testing::QuickAds(), true) {
    AnswerAdConsent(l.world, AdConsent::Personalised);
    LoadProgressRecord(l.world);
  }
  GameObject* object(const char* name, bool active = true) {
    GameObject* o = l.world.CreateObject(name);
    o->SetActive(active);
    return o;
  }
  SaveData& save() { return *SaveData::Instance(l.world); }
  Launch l;
};

// The offer with a dialog, a watch button (child 0: its overlay), a panel.
struct Offer {
  // Plain pointers to objects the world owns. After the holder is destroyed, none of them may be
  // used.
  CoinsRewardOfferwall* offer = nullptr;
  GameObject* dialog = nullptr;
  platform::Button* button = nullptr;
  GameObject* overlay = nullptr;
  GameObject* panel = nullptr;
};

Offer makeOffer(platform::World& world, bool showOneTime) {
  // Lasts until the function returns, so all the fields are wired before the construction ends.
  auto scope = world.construction();
  Offer o;
  GameObject* holder = world.CreateObject("Offer");
  o.dialog = world.CreateObject("Dialog", holder);
  GameObject* watch = world.CreateObject("Watch", holder);
  o.button = watch->AddComponent<platform::Button>();
  o.overlay = world.CreateObject("Overlay", watch);
  o.panel = world.CreateObject("Panel", holder);
  o.panel->SetActive(false);
  o.offer = holder->AddComponent<CoinsRewardOfferwall>();
  o.offer->OfferWallDialog = o.dialog;
  o.offer->watchAdButton = o.button;
  o.offer->rewardedPanel = o.panel;
  o.offer->rewardText = o.panel->AddComponent<platform::Text>();
  o.offer->cashText = holder->AddComponent<platform::Text>();
  o.offer->showOneTime = showOneTime;
  return o;
}

// The three parts have to agree: an enabled button under its overlay, or in a hidden dialog, is no
// offer.
bool offered(const Offer& o) {
  return o.dialog->activeSelf() && o.button->interactable && !o.overlay->activeSelf();
}

TEST_F(Components, AnOfferWithoutAVideoStaysHiddenWithItsOverlay) {
  Offer o = makeOffer(l.world, false);
  // No wait for the ads comes before this, so the offer finds no video loaded.
  l.run.step();
  EXPECT_FALSE(o.dialog->activeSelf());
  EXPECT_FALSE(o.button->interactable);
  EXPECT_TRUE(o.overlay->activeSelf());
}

TEST_F(Components, AWatchedVideoPaysTheCashOnceAndTheOfferComesBackUnlessOneTime) {
  for (bool oneTime : {false, true}) {
    SCOPED_TRACE(oneTime);
    // Inside the loop, because the first round uses up the loaded video and the second needs
    // another.
    l.run.stepSeconds(kAdsReady);
    Offer o = makeOffer(l.world, oneTime);
    l.run.step();
    ASSERT_TRUE(offered(o));
    const int cash = save().Cash;
    o.offer->ShowRewardedVideo();
    // The time the video is on screen and a margin for the reward to arrive.
    l.run.stepSeconds(front_testing::kOnScreen + 1.5);
    EXPECT_EQ(save().Cash, cash + 1000);
    EXPECT_TRUE(o.panel->activeSelf());
    EXPECT_EQ(o.offer->rewardText->text, "Congrats! You have got 1000 Coins.");
    EXPECT_EQ(o.offer->cashText->text, std::to_string(cash + 1000));
    // The repeating offer is not checked here, since its return hangs on the next video being
    // loaded; a test below checks it with one at hand.
    if (oneTime) {
      EXPECT_FALSE(offered(o));
    }
    // The offer listens only while its own video is pending. If it stayed subscribed, the Invoke
    // below would pay it another 1000.
    EXPECT_EQ(MyAdsManager::instance(l.world)->onRewardedVideoCompleteEvent.size(), 0u);
    // Another video (someone else's) pays this offer nothing more.
    MyAdsManager::instance(l.world)->onRewardedVideoCompleteEvent.Invoke();
    EXPECT_EQ(save().Cash, cash + 1000);
    // Removed, with a frame to finish, so that this offer takes no part in the next round.
    l.world.Destroy(&o.offer->gameObject());
    l.run.step();
  }
}

TEST_F(Components, AVideoSkippedAndThenWatchedPaysOnce) {
  l.run.stepSeconds(kAdsReady);
  Offer o = makeOffer(l.world, false);
  l.run.step();
  ASSERT_TRUE(offered(o));
  const int cash = save().Cash;
  platform::AdSimulation& sim = *platform::AdNetworksOf(l.world).simulation;
  o.offer->ShowRewardedVideo();
  // The video's overlay opens within these frames; without it there is nothing to skip.
  l.run.step(2);
  ASSERT_NE(sim.currentOverlay(), nullptr);
  sim.currentOverlay()->Skip();
  MyAdsManager& ads = *MyAdsManager::instance(l.world);
  ASSERT_TRUE(l.run.runUntil([&] { return ads.IsAltRewardedAvailable(); }, 300));
  // The offer needs a frame of its own to notice the new video and show itself again.
  l.run.step();
  ASSERT_TRUE(offered(o));
  EXPECT_EQ(save().Cash, cash);
  o.offer->ShowRewardedVideo();
  l.run.stepSeconds(front_testing::kOnScreen + 1.5);
  EXPECT_EQ(save().Cash, cash + 1000) << "one video watched, one reward";
  // A listener left over from the skipped video would have been called along with the second one
  // and made the reward 2000.
  EXPECT_EQ(ads.onRewardedVideoCompleteEvent.size(), 0u);
}

TEST_F(Components, WatchWithNoVideoLoadedSaysSoAndWaitsForNone) {
  l.run.stepSeconds(kAdsReady);
  Offer o = makeOffer(l.world, false);
  l.run.step();
  ASSERT_TRUE(offered(o));
  MyAdsManager& ads = *MyAdsManager::instance(l.world);
  o.offer->ShowRewardedVideo();
  l.run.step(2);
  // The video was taken: pressed again before the next has loaded.
  o.offer->ShowRewardedVideo();
  EXPECT_FALSE(offered(o)) << "the button still offers a video there is not";
  EXPECT_TRUE(o.overlay->activeSelf());
  // The one listener belongs to the first press, whose video is still running; the second press
  // added none.
  EXPECT_EQ(ads.onRewardedVideoCompleteEvent.size(), 1u);
}

TEST_F(Components, AfterARewardTheOfferIsCheckedAgainAtOnceUnlessOneTime) {
  l.run.stepSeconds(kAdsReady);
  for (bool oneTime : {false, true}) {
    SCOPED_TRACE(oneTime);
    Offer o = makeOffer(l.world, oneTime);
    l.run.step();
    ASSERT_TRUE(MyAdsManager::instance(l.world)->IsAltRewardedAvailable());
    // Called directly, without playing a video, so the loaded one is still there and the offer can
    // return in the same call.
    o.offer->RewardedVideoCompleted();
    EXPECT_EQ(offered(o), !oneTime);
  }
}

TEST_F(Components, ADoubleRewardSaysSo) {
  Offer o = makeOffer(l.world, true);
  // Changes the wording, which is all this test looks at, so it need not wait for the ads.
  o.offer->isTwoXreward = true;
  l.run.step();
  o.offer->RewardedVideoCompleted();
  EXPECT_EQ(o.offer->rewardText->text, "Congrats! You have got 2X Reward");
}

// The unlock panel's parts, each a plain object.
struct Unlock {
  PurchasePanel* panel = nullptr;
  GameObject *noVideo, *noCoins, *congrats, *mode, *lock;
};

Unlock makeUnlock(platform::World& world) {
  auto scope = world.construction();
  // The braces set all the pointers to null; those declared without a value would otherwise start
  // undefined.
  Unlock u{};
  GameObject* holder = world.CreateObject("PurchasePanel");
  u.noVideo = world.CreateObject("NoVideo", holder);
  u.noCoins = world.CreateObject("NoCoins", holder);
  u.congrats = world.CreateObject("Congrats", holder);
  u.mode = world.CreateObject("Mode", holder);
  u.lock = world.CreateObject("Lock", u.mode);
  for (GameObject* o : {u.noVideo, u.noCoins, u.congrats}) o->SetActive(false);
  // The mode starts out locked, its button off and its Lock object shown, so that an unlock has
  // both to change.
  u.mode->AddComponent<platform::Button>()->interactable = false;
  u.panel = holder->AddComponent<PurchasePanel>();
  u.panel->NoVideoAvail = u.noVideo;
  u.panel->NoCoinsAvail = u.noCoins;
  u.panel->CongratsPanel = u.congrats;
  u.panel->CarEscapeMode = u.mode;
  return u;
}

TEST_F(Components, TheUnlockPanelTakesFiveThousandCashOrSaysThereIsTooLittle) {
  Unlock u = makeUnlock(l.world);
  // One short of the price, so the refusal is tested right at its edge.
  save().Cash = 4999;
  u.panel->UnlockwithCoins();
  EXPECT_TRUE(u.noCoins->activeSelf());
  EXPECT_EQ(save().Cash, 4999);
  // A little over the 2 s, to leave room for the frame in which the message is hidden.
  l.run.stepSeconds(2.05);
  EXPECT_FALSE(u.noCoins->activeSelf()) << "the message goes after 2 s";
  save().Cash = 5000;
  u.panel->UnlockwithCoins();
  EXPECT_EQ(save().Cash, 0);
  EXPECT_TRUE(u.congrats->activeSelf());
  EXPECT_TRUE(u.mode->GetComponent<platform::Button>()->interactable);
  EXPECT_FALSE(u.lock->activeSelf());
}

TEST_F(Components, TheUnlockPanelsVideoGrantsNothingAndUnsubscribes) {
  Unlock u = makeUnlock(l.world);
  // Pressed before any time has passed, so the ads are not up and the message must show.
  u.panel->RewardedVideoCount();
  EXPECT_TRUE(u.noVideo->activeSelf()) << "no video before the facade is up";
  l.run.stepSeconds(kAdsReady);
  // The wait for the ads is also long enough for the message to go.
  EXPECT_FALSE(u.noVideo->activeSelf());
  const int cash = save().Cash;
  u.panel->RewardedVideoCount();
  // One listener while the video runs and none after it, so a second press later would not count
  // twice.
  EXPECT_EQ(MyAdsManager::instance(l.world)->onRewardedVideoCompleteEvent.size(), 1u);
  l.run.stepSeconds(front_testing::kOnScreen + 1.5);
  EXPECT_EQ(MyAdsManager::instance(l.world)->onRewardedVideoCompleteEvent.size(), 0u);
  EXPECT_EQ(save().Cash, cash);
}

TEST_F(Components, TheUnlockPanelGoesToPlayerSelectionInLandscape) {
  Unlock u = makeUnlock(l.world);
  // The test world has no scenes, so an empty one is registered under the name to give the change
  // a place to go.
  l.world.scenes().registerScene(PurchasePanel::kPlayerSelectionScene, [](platform::World&) {});
  // Starts from a stopped clock, as in a paused game, to show that leaving sets it running again.
  l.world.time().timeScale = 0;
  u.panel->LevelSelection();
  EXPECT_EQ(l.world.time().timeScale, 1);
  // The screen turns first and the scene follows, so the orientation is checked early and the
  // scene only after a further half second.
  l.run.stepSeconds(0.1);
  EXPECT_EQ(l.world.screen().orientation, platform::Screen::Orientation::Landscape);
  l.run.stepSeconds(0.5);
  EXPECT_EQ(l.world.scenes().activeSceneName(), PurchasePanel::kPlayerSelectionScene);
}

TEST_F(Components, StagedEnablingSwitchesOneEveryDelayThenRemovesItself) {
  GameObject* a = object("A", false);
  GameObject* b = object("B", false);
  GameObject* c = object("C", false);
  GameObject* stager = l.world.CreateObject("Stager");
  auto* staged = stager->AddComponent<ActiveComponents>();
  staged->componentsToEnableWithDelay = {a, b, c};
  // Becomes empty when the object is destroyed, which is how its removal is seen below; a plain
  // pointer would be left dangling.
  platform::Ref<GameObject> stagerRef(stager);
  // Frames of 1/600 s resolve the 0.02 s steps.
  platform::HeadlessRunner fine(l.world, 1.0 / 600);
  const double start = l.world.time().unscaledTime;
  // Runs on until `done` holds and gives the seconds since `start`. The clock only moves forward,
  // so the calls have to follow the order of the events.
  auto at = [&](const std::function<bool()>& done) {
    EXPECT_TRUE(fine.runUntil(done, 2000));
    return l.world.time().unscaledTime - start;
  };
  // The tolerance is a little over two frames of 1/600 s.
  EXPECT_NEAR(at([&] { return a->activeSelf(); }), 0.02, 0.004);
  EXPECT_NEAR(at([&] { return b->activeSelf(); }), 0.04, 0.004);
  EXPECT_NEAR(at([&] { return c->activeSelf(); }), 0.06, 0.004);
  // Two more delays follow the last object: 3 * 0.02 + 2 * 0.02 = 0.10 s.
  EXPECT_NEAR(at([&] { return !stagerRef; }), 0.10, 0.006);
}

TEST_F(Components, AnEmptyStagingWaitsTwiceAndGoes) {
  GameObject* stager = l.world.CreateObject("Stager");
  // Two waits of 0.1 s make 0.2 s: the object is still there at 0.15 s and gone at 0.25 s.
  stager->AddComponent<ActiveComponents>()->delayValue = 0.1f;
  platform::Ref<GameObject> ref(stager);
  l.run.stepSeconds(0.15);
  EXPECT_TRUE(ref);
  l.run.stepSeconds(0.1);
  EXPECT_FALSE(ref);
}

TEST_F(Components, TheTypewriterTypesALetterEveryFourHundredthsOfASecond) {
  platform::Text* text = nullptr;
  {
    auto scope = l.world.construction();
    GameObject* o = l.world.CreateObject("Story");
    text = o->AddComponent<platform::Text>();
    // Set before the typewriter is added, because it takes the label's text as its story and then
    // empties the label.
    text->text = "Hello";
    o->AddComponent<UITextTypeWriter>();
  }
  auto* writer = text->GetComponent<UITextTypeWriter>();
  EXPECT_EQ(writer->story, "Hello");
  EXPECT_EQ(text->text, "");
  // The first letter comes with the first frame, without a wait.
  l.run.step();
  EXPECT_EQ(text->text, "H");
  // Two steps of 0.04 s fit into 0.085 s, which adds "e" and "l". The remaining two letters need
  // 0.08 s more, well within the 0.2 s below.
  l.run.stepSeconds(0.085);
  EXPECT_EQ(text->text, "Hel");
  l.run.stepSeconds(0.2);
  EXPECT_EQ(text->text, "Hello");
}

}  // namespace
