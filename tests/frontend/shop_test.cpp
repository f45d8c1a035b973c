// The garage shop: pack lists built and kept, purchases and selection,
// the coins-to-cash offers, the messages and their colours.
#include <gtest/gtest.h>

#include "frontend/menu_texts.h"
#include "menu_fixture.h"

namespace {

using front_testing::Launch;
using front_testing::MenuFixture;

// Exercises buying and selecting packs by calling the menu's methods directly, without taps. A
// typical test seeds coins, opens the menu, opens a shop tab, buys, and then compares the live
// record, the widgets and the saved file. Packs are numbered 0 to 5, and a price of 0 is what
// marks one as owned. The toast carries the outcome in words, in an ink that depends on what was
// being bought.
class Shop : public MenuFixture {
 protected:
  // The entries are read by child order: child 0 is the highlight and child 1 this group, which
  // holds the lock look, the price label and the in-use mark in that order. Reordering them in the
  // menu breaks these helpers.
  static platform::GameObject* priceGroup(platform::GameObject* entry) { return entry->child(1); }
  // Reads the lock's own switch, not whether it can be seen, so it also works while the entry's
  // tab is closed.
  static bool lockLookShown(platform::GameObject* entry) {
    return priceGroup(entry)->child(0)->activeSelf();
  }
  static std::string priceLabel(platform::GameObject* entry) {
    return priceGroup(entry)->child(1)->GetComponent<platform::Text>()->text;
  }
  static platform::Text& toast(Launch& l) { return *menu(l).toastMsg; }
};

TEST_F(Shop, AFirstStartBuildsAndSavesBothListsWithPackZeroOpen) {
  // Nothing is seeded or bought, so the lists found in the file were written by opening the menu.
  openMenu();
  SaveData saved;
  ASSERT_TRUE(savedRecord(saved));
  ASSERT_TRUE(saved.vehiclesPack && saved.trailsPack);
  ASSERT_EQ(saved.vehiclesPack->size(), 6u);
  ASSERT_EQ(saved.trailsPack->size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ((*saved.vehiclesPack)[i].Locked, i != 0) << i;
    EXPECT_EQ((*saved.trailsPack)[i].Locked, i != 0) << i;
  }
  EXPECT_EQ((*saved.vehiclesPack)[0].Price, 0);
  EXPECT_GT((*saved.vehiclesPack)[1].Price, 0);
}

TEST_F(Shop, BuyingAVehiclePackWithExactlyItsPriceSelectsItAndSaves) {
  const int price = 3000;
  seed([price](SaveData& s, platform::PlayerPrefs&) { s.Coins = price; });
  auto l = openMenu();
  GSF_MainMenu& m = menu(*l);
  // Pins the price the test assumes, so a changed price list fails here and not in the sums below.
  ASSERT_EQ(m.vehiclesPriceArr[2], price);
  m.OpenStorePanel(0);
  m.PurchaseVehicleWithCoins(2);
  // Exactly enough is enough: 3000 - 3000 = 0.
  EXPECT_EQ(save(*l).Coins, 0);
  EXPECT_EQ(save(*l).currentVehiclePack, 2);
  EXPECT_EQ(m.vehiclesPriceArr[2], 0);
  EXPECT_EQ(toast(*l).text, menu_texts::kVehiclePackPurchased);
  // The toast's alpha changes as it fades, so it is set to 1 and only the ink is compared.
  EXPECT_EQ(toast(*l).color.withAlpha(1), platform::Color::white());
  EXPECT_EQ(m.availableCoins->text, "0");
  // Walks all six entries, as the old choice must lose its marks when pack 2 gains them.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(m.vehiclesArr[i]->child(0)->activeSelf(), i == 2) << "highlight " << i;
    EXPECT_EQ(priceGroup(m.vehiclesArr[i].get())->child(2)->activeSelf(), i == 2) << "in use " << i;
  }
  SaveData saved;
  ASSERT_TRUE(savedRecord(saved));
  EXPECT_EQ(saved.Coins, 0);
  EXPECT_EQ(saved.currentVehiclePack, 2);
  EXPECT_EQ((*saved.vehiclesPack)[2].Price, 0);
  // Ownership is told by the price; code that looks at Locked would take a bought pack for one
  // still to be sold.
  EXPECT_TRUE((*saved.vehiclesPack)[2].Locked) << "purchases leave Locked";
}

TEST_F(Shop, TooFewCoinsLeaveEverythingAndSaySoInTheKindsColour) {
  // Below the price of pack 1 in either list.
  seed([](SaveData& s, platform::PlayerPrefs&) { s.Coins = 999; });
  auto l = openMenu();
  GSF_MainMenu& m = menu(*l);
  m.OpenStorePanel(0);
  m.PurchaseVehicleWithCoins(1);
  EXPECT_EQ(toast(*l).text, menu_texts::kNotEnoughCoins);
  // White for vehicles; the same refusal for a trail comes in black.
  EXPECT_EQ(toast(*l).color.withAlpha(1), platform::Color::white());
  m.PurchaseTrailWithCoins(1);
  EXPECT_EQ(toast(*l).color.withAlpha(1), platform::Color::black());
  EXPECT_EQ(save(*l).Coins, 999);
  EXPECT_EQ(save(*l).currentVehiclePack, 0);
  EXPECT_EQ(save(*l).currentTrailPack, 0);
}

TEST_F(Shop, PressingAnOwnedPackOnlySelectsIt) {
  seed([](SaveData& s, platform::PlayerPrefs&) { s.Coins = 20000; });
  auto l = openMenu();
  GSF_MainMenu& m = menu(*l);
  m.OpenStorePanel(1);
  m.PurchaseTrailWithCoins(3);
  EXPECT_EQ(toast(*l).text, menu_texts::kTrailPackPurchased);
  EXPECT_EQ(toast(*l).color.withAlpha(1), platform::Color::black());
  const int coins = save(*l).Coins;
  // Outlasts the purchase toast. If it were still up, the later check that selecting shows no
  // message could not tell the two apart.
  l->run.stepSeconds(4);  // the toast is gone
  EXPECT_FALSE(toast(*l).gameObject().activeSelf());
  m.PurchaseTrailWithCoins(0);
  EXPECT_EQ(save(*l).currentTrailPack, 0);
  m.PurchaseTrailWithCoins(3);
  EXPECT_EQ(save(*l).currentTrailPack, 3);
  // Pack 3 was pressed a second time, and the coins are what they were after the first.
  EXPECT_EQ(save(*l).Coins, coins);
  EXPECT_FALSE(toast(*l).gameObject().activeSelf()) << "no message for a selection";
  SaveData saved;
  ASSERT_TRUE(savedRecord(saved));
  EXPECT_EQ(saved.currentTrailPack, 3);
}

TEST_F(Shop, OpeningTheShopShowsTheTabAndHidesTheLockOfEveryOwnedPack) {
  seed([](SaveData& s, platform::PlayerPrefs&) { s.Coins = 20000; });
  {
    // This launch ends with the block, so the next one has to take the purchase from the file.
    auto l = openMenu();
    menu(*l).OpenStorePanel(0);
    menu(*l).PurchaseVehicleWithCoins(4);
  }
  // After a restart the bought pack shows price 0 until the shop opens.
  auto l = openMenu();
  GSF_MainMenu& m = menu(*l);
  EXPECT_EQ(priceLabel(m.vehiclesArr[4].get()), "0");
  // The price labels are filled when the menu starts, but the lock look is brought up to date only
  // when the shop opens.
  EXPECT_TRUE(lockLookShown(m.vehiclesArr[4].get()));
  // Opens the third tab, yet the vehicle locks are checked: opening any one tab has to refresh
  // them.
  m.OpenStorePanel(2);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(lockLookShown(m.vehiclesArr[i].get()), i != 0 && i != 4) << i;
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(m.panelsArr[j]->activeSelf(), j == 2) << j;
    EXPECT_EQ(m.btnsArr[j]->child(0)->activeSelf(), j == 2) << j;
    // The open tab's button is switched off, so it cannot be pressed again.
    EXPECT_EQ(m.btnsArr[j]->GetComponent<platform::Button>()->interactable, j != 2) << j;
  }
}

// One purchase with the amounts expected after it; cashAfter 0 marks a refusal.
struct OfferCase {
  int offer;
  int coins;
  int cashAfter;
  int coinsAfter;
};

// The last case is one coin short of the third offer, so nothing is exchanged.
TEST_F(Shop, CoinsBuyCashAtTheThreeRates) {
  for (OfferCase c :
       {OfferCase{1, 3000, 100, 0}, {2, 5000, 200, 0}, {3, 7000, 350, 0}, {3, 6999, 0, 6999}}) {
    SCOPED_TRACE(std::to_string(c.offer) + " with " + std::to_string(c.coins));
    // Both amounts are set in each round, so that no round counts the cash the one before it
    // bought.
    seed([c](SaveData& s, platform::PlayerPrefs&) {
      s.Coins = c.coins;
      s.Cash = 0;
    });
    auto l = openMenu();
    menu(*l).PurchaseCashByCoins(c.offer);
    EXPECT_EQ(save(*l).Cash, c.cashAfter);
    EXPECT_EQ(save(*l).Coins, c.coinsAfter);
    if (c.cashAfter == 0) {
      EXPECT_EQ(toast(*l).text, menu_texts::kNotEnoughCoins);
      EXPECT_EQ(toast(*l).color.withAlpha(1), platform::Color::black());
    }
    EXPECT_EQ(menu(*l).availableCash->text, std::to_string(c.cashAfter));
  }
}

// Cash near the int's end once wrapped to a large negative amount.
TEST_F(Shop, CashHoldsAtItsLargestValue) {
  seed([](SaveData& s, platform::PlayerPrefs&) {
    s.Coins = 3000;
    s.Cash = 2147483600;
  });
  auto l = openMenu();
  menu(*l).PurchaseCashByCoins(1);
  // 2147483600 + 100 would pass the largest int by 53, so the cash stops there. The coins are
  // still taken in full.
  EXPECT_EQ(save(*l).Cash, 2147483647);
  EXPECT_EQ(save(*l).Coins, 0);
}

TEST_F(Shop, AnUnknownOfferRepeatsTheLastOne) {
  seed([](SaveData& s, platform::PlayerPrefs&) { s.Coins = 10000; });
  auto l = openMenu();
  menu(*l).PurchaseCashByCoins(9);
  EXPECT_EQ(save(*l).Cash, 0) << "0 for 0 before the first offer";
  menu(*l).PurchaseCashByCoins(1);
  // The offer's price and cash stay from the call before, so 9 acts as a second offer 1: twice
  // 3000 coins for 100 cash leaves 4000 coins and 200 cash.
  menu(*l).PurchaseCashByCoins(9);
  EXPECT_EQ(save(*l).Cash, 200);
  EXPECT_EQ(save(*l).Coins, 4000);
}

// How many entries each saved list has; the shop needs six of both.
struct ListCase {
  size_t vehicles;
  size_t trails;
};

TEST_F(Shop, ShortOrLongPackListsAreRebuiltKeepingWhatWasBought) {
  for (ListCase c : {ListCase{2, 6}, {6, 0}, {9, 11}, {0, 0}}) {
    SCOPED_TRACE(std::to_string(c.vehicles) + " and " + std::to_string(c.trails));
    seed([c](SaveData& s, platform::PlayerPrefs&) {
      // Price 0 on each entry makes the whole saved list count as bought.
      s.vehiclesPack = std::make_shared<std::vector<VehicleSaveableAttributes>>(
          c.vehicles, VehicleSaveableAttributes{0, false});
      s.trailsPack = std::make_shared<std::vector<TrailSaveableAttributes>>(
          c.trails, TrailSaveableAttributes{0, false});
      s.currentVehiclePack = 1;
      s.Coins = 10000;
    });
    auto l = openMenu();
    menu(*l).OpenStorePanel(0);
    // In the {9, 11} case pack 5 has already come over as bought, so this call only selects it.
    menu(*l).PurchaseVehicleWithCoins(5);
    SaveData saved;
    ASSERT_TRUE(savedRecord(saved));
    ASSERT_EQ(saved.vehiclesPack->size(), 6u);
    ASSERT_EQ(saved.trailsPack->size(), 6u);
    // The saved prices are copied while both lists last (the vehicle entry
    // of a step before the trail one): a pack the copy reached as bought
    // (price 0) stays bought, the others get their list price again.
    const bool reached = c.vehicles > 1 && c.trails > 0;
    // With {2, 6} vehicles 0 and 1 are copied, so pack 1 stays bought. With {6, 0} the copy ends
    // in its first step, after vehicle 0, and pack 1 is for sale again although the file had it at
    // 0.
    EXPECT_EQ((*saved.vehiclesPack)[1].Price == 0, reached);
    EXPECT_EQ((*saved.vehiclesPack)[5].Price, 0) << "bought now";
  }
}

TEST_F(Shop, ASelectionOutsideTheShopLightsNoEntry) {
  // A saved one is taken back to the first pack when the record is read.
  seed([](SaveData& s, platform::PlayerPrefs&) {
    s.currentVehiclePack = 9;
    s.currentTrailPack = -2;
  });
  auto l = openMenu();
  EXPECT_EQ(save(*l).currentVehiclePack, 0);
  EXPECT_EQ(save(*l).currentTrailPack, 0);
  // One set on the live record lights nothing, and no purchase outside the
  // shop changes it.
  save(*l).currentVehiclePack = 9;
  save(*l).currentTrailPack = -2;
  menu(*l).OpenStorePanel(0);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(menu(*l).vehiclesArr[i]->child(0)->activeSelf());
  // 6 is one past the last pack and -1 one before the first, the nearest numbers that must not
  // reach the arrays.
  menu(*l).PurchaseVehicleWithCoins(6);
  menu(*l).PurchaseVehicleWithCoins(-1);
  EXPECT_EQ(save(*l).currentVehiclePack, 9);
}

}  // namespace
