// The garage shop: three tabs (vehicle packs, trail packs, cash for coins),
// each pack entry showing the pack's picture, and the video offer for cash.
#include "content/pack_looks.h"
#include "frontend/coins_reward_offerwall.h"
#include "frontend/gsf_main_menu.h"
#include "platform/world.h"
#include "scenes/frontend/menu_binding.h"
#include "scenes/frontend/menu_scene_parts.h"
#include "scenes/frontend/menu_widgets.h"

using namespace menu_widgets;
using menu_binding::Call;

namespace menu_scene {

namespace {

// Builds the shop from the outside in: the hidden full-screen panel, its card, the tabs with one
// panel each, and then the contents of those panels. Tabs, panels and pack entries are stored in
// the menu's arrays under the index that their click handlers pass back, so position in an array
// and meaning of a click must agree. Prices and ownership are not decided here; the entries start
// with neutral looks and empty price texts. The child order noted at the helpers has to be kept
// when parts are added.
constexpr Vec2 kCardSize{520, 780};
constexpr float kCardY = -45;
constexpr Vec2 kEntrySize{230, 180};
constexpr float kFrame = 7;
// Names are looked up by pack index, the same one that picks the picture and the array slot, so
// reordering them would mislabel packs. Each list needs at least GSF_MainMenu::kPackCount names,
// as the lookup has no bounds check.
constexpr const char* kVehicleNames[] = {"CLASSIC", "SPORTS", "TAXI", "RETRO", "POLICE", "FUTURE"};
constexpr const char* kTrailNames[] = {"RUBBER", "FLAME", "OCEAN", "TOXIC", "ROYAL", "GOLD"};
constexpr const char* kTabNames[] = {"VEHICLES", "TRAILS", "CASH"};

// Child 0: the selection highlight, a frame of four bars.
void highlight(World& world, GameObject* entry) {
  // Starts hidden. The bars lie inside the entry's edge: half the height is 90, so the top bar's
  // centre is 90 - 3.5 = 86.5 and it covers 83 to 90.
  GameObject* h = Widget(world, entry, "Highlight", {0, 0}, kEntrySize, false);
  const Vec2 half = kEntrySize / 2.0f;
  Card(world, h, "Top", {0, half.y - kFrame / 2}, {kEntrySize.x, kFrame}, kSun);
  Card(world, h, "Bottom", {0, -half.y + kFrame / 2}, {kEntrySize.x, kFrame}, kSun);
  Card(world, h, "Left", {-half.x + kFrame / 2, 0}, {kFrame, kEntrySize.y}, kSun);
  Card(world, h, "Right", {half.x - kFrame / 2, 0}, {kFrame, kEntrySize.y}, kSun);
}

// The mark of the pack in use, where the price of a pack for sale sits.
GameObject* inUseBadge(World& world, GameObject* parent, bool active = true) {
  // Looks like a button but its Button component is switched off, so it serves as a label. Its y
  // of -90 + 26 = -64 is the price tag's.
  GameObject* badge = Button(world, parent, GSF_MainMenu::kInUseBadge, {0, -kEntrySize.y / 2 + 26},
                             {120, 36}, "IN USE", kGo, kWhite, {}, 18);
  badge->GetComponent<platform::Button>()->setEnabled(false);
  badge->SetActive(active);
  return badge;
}

// Child 1: the price group: 0 the locked look's shade with a padlock,
// 1 the price, 2 the in-use mark (vehicles) or the "LOCKED" word (trails).
void priceGroup(World& world, GameObject* entry, bool trail) {
  GameObject* g = Widget(world, entry, "PriceGroup", {0, 0}, kEntrySize);
  if (trail) g->AddComponent<platform::Text>()->fontSize = 18;
  // A light shade, so the pack's colours still read true under it.
  GameObject* shade =
      Card(world, g, "LockIcon", {0, 0}, kEntrySize - Vec2{2, 2}, {0, 0, 0.1f, 0.18f});
  shade->GetComponent<platform::Image>()->raycastTarget = false;
  // A padlock on a dark disc in the picture's corner, clear of the vehicle
  // and of the "LOCKED" word: the shackle's ring, then the body over its
  // lower half.
  GameObject* disc = Card(world, shade, "Disc", {86, 26}, {46, 46}, kLockShade);
  GameObject* padlock = Widget(world, disc, "Padlock", {0, 0}, {26, 32});
  GameObject* shackle = Card(world, padlock, "Shackle", {0, 7}, {18, 20}, kWhite);
  // The hole is painted, not cut out: a dark patch on the white shackle makes it look like a ring.
  Card(world, shackle, "Hole", {0, 1}, {9, 12}, {0.2f, 0.22f, 0.3f, 1});
  // The body covers y from -15 to 5 and the shackle -3 to 17, so the lowest 8 pixels of the ring
  // disappear behind it. It has to be created after the shackle for that.
  Card(world, padlock, "Body", {0, -5}, {26, 20}, kWhite);
  GameObject* tag = Card(world, g, "Price", {0, -kEntrySize.y / 2 + 26}, {140, 38}, kSun);
  // The price text is a component of the tag itself, not of a child as on the challenge tiles.
  auto* price = tag->AddComponent<platform::Text>();
  price->fontSize = 24;
  price->color = kInk;
  // Either branch adds exactly one child, so index 2 exists for vehicles and trails alike, with a
  // different meaning.
  if (trail) {
    GameObject* word = Card(world, g, "LockedWord", {0, -26}, {110, 28}, kLockShade);
    Caption(world, word, "Text", {0, 0}, {104, 24}, "LOCKED", 18, kWhite);
  } else {
    inUseBadge(world, g);
  }
}

GameObject* packEntry(World& world, GameObject* panel, GSF_MainMenu& menu, int i, bool trail) {
  // Integer division gives two entries a row: i = 3 lands at x = 120, y = 200 - 195 = 5. Six packs
  // fill rows at 200, 5 and -190, with 15 pixels between them.
  const float x = i % 2 == 0 ? -120.0f : 120.0f, y = 200.0f - (i / 2) * 195.0f;
  GameObject* e = Card(world, panel, (trail ? "Trail" : "Vehicle") + std::to_string(i), {x, y},
                       kEntrySize, kWhite);
  e->GetComponent<platform::Image>()->sprite = trail ? TrailPackPicture(i) : VehiclePackPicture(i);
  e->AddComponent<platform::Button>();
  // Both the index and the kind are captured by value, so one function serves the two lists and
  // each click still reaches the right purchase method.
  OnClick(e, Call(menu, [i, trail](GSF_MainMenu& m) {
            if (trail)
              m.PurchaseTrailWithCoins(i);
            else
              m.PurchaseVehicleWithCoins(i);
          }));
  // The highlight must come first and the price group second, to be children 0 and 1; the name
  // band and the trail's badge follow.
  highlight(world, e);
  priceGroup(world, e, trail);
  GameObject* band = Card(world, e, "NameBand", {0, kEntrySize.y / 2 - 22}, {kEntrySize.x - 16, 34},
                          {0, 0, 0, 0.45f});
  // The band is decoration and takes no presses, leaving them to the entry beneath.
  band->GetComponent<platform::Image>()->raycastTarget = false;
  Caption(world, band, "Name", {0, 0}, {200, 30}, trail ? kTrailNames[i] : kVehicleNames[i], 20,
          kWhite);
  // A trail's in-use mark stands beside its price group, whose parts all
  // belong to the locked look.
  if (trail) inUseBadge(world, e, false);
  return e;
}

GameObject* tab(World& world, GameObject* card, GSF_MainMenu& menu, int j) {
  const Vec2 size{156, 56};
  GameObject* t = Card(world, card, std::string("Tab") + kTabNames[j],
                       {(j - 1) * 164.0f, kCardSize.y / 2 - 112}, size, kBlue);
  t->AddComponent<platform::Button>();
  // Child 0: the open tab's look, over the button.
  GameObject* open = Card(world, t, "Open", {0, 0}, size, kSun, false);
  Caption(world, open, "Label", {0, 0}, size - Vec2{10, 8}, kTabNames[j], 22, kInk);
  Caption(world, t, "Label", {0, 0}, size - Vec2{10, 8}, kTabNames[j], 22, kWhite);
  OnClick(t, Call(menu, [j](GSF_MainMenu& m) { m.OpenStorePanel(j); }));
  return t;
}

// `cash` and `coins` only fill the captions. The click passes `id` alone, so the amounts actually
// exchanged come from PurchaseCashByCoins, and a change to either side has to be made in both. Ids
// start at 1, which puts the offers at y = 250, 130 and 10.
void cashOffer(World& world, GameObject* panel, GSF_MainMenu& menu, int id, int cash, int coins) {
  GameObject* b = Card(world, panel, "Offer" + std::to_string(id), {0, 250.0f - (id - 1) * 120.0f},
                       {460, 104}, {0.9f, 0.97f, 0.9f, 1});
  b->AddComponent<platform::Button>();
  OnClick(b, Call(menu, [id](GSF_MainMenu& m) { m.PurchaseCashByCoins(id); }));
  Caption(world, b, "Cash", {-90, 14}, {260, 44}, "+" + std::to_string(cash) + " CASH", 32,
          {0.12f, 0.5f, 0.2f, 1});
  Caption(world, b, "Coins", {-90, -26}, {260, 30}, "FOR " + std::to_string(coins) + " COINS", 20,
          kMutedInk);
  // The whole card is the button; BUY is there for its look, with its own Button switched off.
  Button(world, b, "Buy", {150, 0}, {130, 60}, "BUY", kGo, kWhite, {}, 24)
      ->GetComponent<platform::Button>()
      ->setEnabled(false);
}

void videoOffer(World& world, GameObject* root, GameObject* panel, GSF_MainMenu& menu) {
  auto* offer = panel->AddComponent<CoinsRewardOfferwall>();
  GameObject* dialog =
      Card(world, panel, "OfferWallDialog", {0, -100}, {460, 70}, {0.6f, 0.36f, 0.9f, 1}, false);
  Caption(world, dialog, "Text", {0, 0}, {440, 60}, "FREE CASH! WATCH A SHORT VIDEO", 22, kWhite);
  GameObject* watch = Card(world, panel, "WatchButton", {0, -190}, {300, 74}, kSun);
  auto* button = watch->AddComponent<platform::Button>();
  // The caption is the button's own, so that the overlay (child 0) covers it.
  auto* label = watch->AddComponent<platform::Text>();
  // The amount in this text is written by hand and has to match coinsToGive below.
  label->text = "WATCH: +1000 CASH";
  label->fontSize = 24;
  label->color = kInk;
  GameObject* none =
      Card(world, watch, "NoVideo", {0, 0}, {300, 74}, {0.3f, 0.32f, 0.38f, 1}, false);
  Caption(world, none, "Text", {0, 0}, {280, 60}, "NO VIDEO RIGHT NOW", 20, kWhite);
  GameObject* rewarded = nullptr;
  // Parented to the root and not to the cash panel, so the congratulation is not hidden along with
  // the tab or the shop.
  GameObject* card = Dialog(world, root, "RewardedPanel", {440, 300}, "CONGRATS!", &rewarded);
  offer->rewardText = Caption(world, card, "Text", {0, 20}, {400, 80}, "", 24, kInk);
  platform::Ref<GameObject> r(rewarded);
  Button(world, card, "OkButton", {0, -90}, {180, 70}, "OK", kGo, kWhite, [r] {
    if (r) r->SetActive(false);
  });
  offer->OfferWallDialog = dialog;
  offer->watchAdButton = button;
  offer->rewardedPanel = rewarded;
  offer->coinsToGive = 1000;
  offer->objectToSendMessage = &menu.gameObject();
  // The receiver's method is named by a string, so the compiler will not notice if the two drift
  // apart.
  offer->messageMethodName = "UpdateCoins";
  offer->cashText = menu.availableCash;
  platform::Ref<CoinsRewardOfferwall> o(offer);
  OnClick(watch, [o] {
    if (o) o->ShowRewardedVideo();
  });
}

}  // namespace

GameObject* BuildShop(World& world, GameObject* root, GSF_MainMenu& menu) {
  GameObject* panel = Stretch(world, root, "ShopPanel", false);
  panel->AddComponent<platform::Image>()->color = kShade;
  GameObject* card = Card(world, panel, "Card", {0, kCardY}, kCardSize, kCard);
  Caption(world, card, "Title", {0, kCardSize.y / 2 - 50}, {400, 56}, "GARAGE", 40, kInk);
  const Vec2 panelSize{500, 600};
  // The panels have to exist before the loops below, which use them as parents. Only the first
  // starts visible, so just one tab's contents show.
  for (int j = 0; j < GSF_MainMenu::kTabCount; ++j) {
    menu.btnsArr[j] = tab(world, card, menu, j);
    menu.panelsArr[j] = Widget(world, card, std::string("Panel") + kTabNames[j],
                               {0, -kCardSize.y / 2 + 334}, panelSize, j == 0);
  }
  // One pass fills both lists, so vehicle i and trail i sit at the same place in their panels.
  for (int i = 0; i < GSF_MainMenu::kPackCount; ++i) {
    menu.vehiclesArr[i] = packEntry(world, menu.panelsArr[0].get(), menu, i, false);
    menu.trailsArr[i] = packEntry(world, menu.panelsArr[1].get(), menu, i, true);
  }
  cashOffer(world, menu.panelsArr[2].get(), menu, 1, 100, 3000);
  cashOffer(world, menu.panelsArr[2].get(), menu, 2, 200, 5000);
  cashOffer(world, menu.panelsArr[2].get(), menu, 3, 350, 7000);
  videoOffer(world, root, menu.panelsArr[2].get(), menu);
  platform::Ref<GameObject> p(panel);
  // The button is a child of the full-screen panel, not of the card, so the card's own offset must
  // be added: y = -45 + 390 - 30 = 315, x = 260 - 30 = 230. Being created after the card, it is
  // drawn over its corner.
  GameObject* close = Card(world, panel, "CloseButton",
                           {kCardSize.x / 2 - 30, kCardY + kCardSize.y / 2 - 30}, {64, 64}, kStop);
  close->AddComponent<platform::Button>();
  Caption(world, close, "Label", {0, 0}, {56, 56}, "\xE2\x9C\x95", 30, kWhite);
  OnClick(close, [p] {
    if (p) p->SetActive(false);
  });
  return panel;
}

}  // namespace menu_scene
