// The garage shop of the main menu: six vehicle packs and six trail packs
// bought with coins, and three offers of cash for coins.
#include <memory>

#include "frontend/gsf_main_menu.h"
#include "frontend/helper.h"
#include "frontend/menu_parts.h"
#include "frontend/menu_texts.h"
#include "platform/log.h"
#include "platform/world.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "progress/save_data_ranges.h"

using menu_parts::Child;
using menu_parts::Show;

namespace {

// Layout of a shop entry and of its price group.
constexpr size_t kHighlightChild = 0;
// Child positions set by the scene; the code finds the parts by these numbers alone.
constexpr size_t kPriceGroupChild = 1;
constexpr size_t kLockIcon = 0;
constexpr size_t kPriceLabel = 1;
// For a vehicle this part marks the pack in use; for a trail it is shown and hidden together with
// the lock and the price.
constexpr size_t kThirdPart = 2;

// An offer takes `coins` and gives `cash`: offer 1 turns 3000 coins into 100 cash.
struct CashOffer {
  int cash;
  int coins;
};
// Offers 1, 2 and 3.
constexpr CashOffer kCashOffers[] = {{100, 3000}, {200, 5000}, {350, 7000}};

// Switches the three parts and leaves the group itself alone, so that a vehicle's in-use part can
// be lit again under it.
void showPriceGroup(platform::GameObject* entry, bool shown) {
  platform::GameObject* group = PriceGroupOf(entry);
  for (size_t i : {kLockIcon, kPriceLabel, kThirdPart}) Show(Child(group, i), shown);
}

// A trail entry's in-use mark, where the scene gives it one.
platform::GameObject* trailInUseMark(platform::GameObject* entry) {
  return entry ? entry->findChild(GSF_MainMenu::kInUseBadge) : nullptr;
}

// Packs count from 0, so 0 to 5 pass, while -1 and 6 are logged and refused. The purchases rely on
// this before they index the lists and entries.
bool validPack(int id, const char* what) {
  if (id >= 0 && id < GSF_MainMenu::kPackCount) return true;
  platform::Debug::LogWarning(std::string("shop: no ") + what + " pack " + std::to_string(id));
  return false;
}

}  // namespace

platform::GameObject* PriceGroupOf(platform::GameObject* entry) {
  return Child(entry, kPriceGroupChild);
}

// The purchases index the lists by pack number with no size check of their own, so they call this
// first and rebuild the lists when it fails.
bool GSF_MainMenu::packListsWhole() const {
  return _saveData && _saveData->vehiclesPack && _saveData->trailsPack &&
         _saveData->vehiclesPack->size() == static_cast<size_t>(kPackCount) &&
         _saveData->trailsPack->size() == static_cast<size_t>(kPackCount);
}

void GSF_MainMenu::prepareShop() {
  if (!_saveData) return;
  if (_saveData->vehiclesPack && _saveData->trailsPack) FetchFromSavedData();
  // A file whose lists are missing, short or long gets whole lists again;
  // the prices read above keep the packs already bought.
  if (!packListsWhole()) FetchSaveableInfo();
  prepareChallanges();
  writePriceLabels();
}

void GSF_MainMenu::writePriceLabels() {
  for (int i = 0; i < kPackCount; ++i) {
    for (auto* list : {&vehiclesArr, &trailsArr}) {
      platform::GameObject* entry = (*list)[i].get();
      // All highlights go off here, so a caller that wants the selection lit calls
      // SettingHighlightsInStore afterwards, as ResetSaveData does.
      Show(Child(entry, kHighlightChild), false);
      const std::vector<int>& prices = list == &vehiclesArr ? vehiclesPriceArr : trailsPriceArr;
      // With fewer prices than packs, the remaining labels keep the text they had.
      if (static_cast<size_t>(i) < prices.size())
        menu_parts::SetText(Child(PriceGroupOf(entry), kPriceLabel), std::to_string(prices[i]));
    }
  }
}

// Builds both lists anew from the price arrays and saves them. The arrays must already hold the
// saved prices, with 0 for a bought pack, or a purchase would be replaced by the list price.
void GSF_MainMenu::FetchSaveableInfo() {
  if (!_saveData) return;
  auto vehicles = std::make_shared<std::vector<VehicleSaveableAttributes>>();
  auto trails = std::make_shared<std::vector<TrailSaveableAttributes>>();
  for (int i = 0; i < kPackCount; ++i) {
    const size_t at = static_cast<size_t>(i);
    // The second value is Locked: false for pack 0 and true for the others, whatever their price.
    vehicles->push_back({at < vehiclesPriceArr.size() ? vehiclesPriceArr[at] : 0, i != 0});
    trails->push_back({at < trailsPriceArr.size() ? trailsPriceArr[at] : 0, i != 0});
  }
  _saveData->vehiclesPack = vehicles;
  _saveData->trailsPack = trails;
  GSF_SaveLoad::SaveProgress(world());
}

void GSF_MainMenu::FetchFromSavedData() {
  if (!_saveData || !_saveData->vehiclesPack || !_saveData->trailsPack) return;
  const auto& vehicles = *_saveData->vehiclesPack;
  const auto& trails = *_saveData->trailsPack;
  for (size_t i = 0; i < static_cast<size_t>(kPackCount); ++i) {
    // Both kinds are walked together, and the first index missing from an array or a list ends the
    // walk.
    if (i >= vehiclesPriceArr.size() || i >= vehicles.size()) return;
    // The saved price takes the place of the scene's, so a bought pack has 0 in the array from
    // here on.
    vehiclesPriceArr[i] = vehicles[i].Price;
    platform::GameObject* vGroup = PriceGroupOf(vehiclesArr[i].get());
    Show(Child(vGroup, kLockIcon), vehicles[i].Locked);
    Show(Child(vGroup, kPriceLabel), vehicles[i].Locked);
    Show(Child(vGroup, kThirdPart), false);
    if (i >= trailsPriceArr.size() || i >= trails.size()) return;
    trailsPriceArr[i] = trails[i].Price;
    platform::GameObject* tGroup = PriceGroupOf(trailsArr[i].get());
    for (size_t part : {kLockIcon, kPriceLabel, kThirdPart})
      Show(Child(tGroup, part), trails[i].Locked);
    menu_parts::SetText(tGroup, "");
  }
}

void GSF_MainMenu::OpenStorePanel(int index) {
  // The rebuild gives both lists exactly kPackCount entries, which is why the loop below indexes
  // them without a check.
  FetchSaveableInfo();
  if (!_saveData) return;
  for (int i = 0; i < kPackCount; ++i) {
    // Price 0, not Locked, tells a bought pack here, since the rebuild sets Locked from the
    // position alone.
    if ((*_saveData->vehiclesPack)[i].Price == 0) showPriceGroup(vehiclesArr[i].get(), false);
    if ((*_saveData->trailsPack)[i].Price == 0) showPriceGroup(trailsArr[i].get(), false);
  }
  // Has to follow the loop above: hiding a bought vehicle's price parts also hides its in-use
  // part, which this call lights again.
  SettingHighlightsInStore();
  for (int j = 0; j < kTabCount; ++j) {
    platform::GameObject* tab = btnsArr[j].get();
    // With index 1, tab 1 cannot be pressed and shows its first child and its panel; tabs 0 and 2
    // are the opposite.
    if (auto* b = tab ? tab->GetComponent<platform::Button>() : nullptr)
      b->interactable = j != index;
    Show(Child(tab, 0), j == index);
    Show(panelsArr[j].get(), j == index);
  }
}

// Changes the panels only, not the tabs or the lists. An index outside 0 to 2 leaves all panels
// hidden.
void GSF_MainMenu::openStore(int index) {
  for (const ObjectRef& panel : panelsArr) Show(panel.get(), false);
  if (index >= 0 && index < kTabCount) Show(panelsArr[index].get(), true);
}

void GSF_MainMenu::SettingHighlightsInStore() {
  // Every mark is cleared before the chosen ones are lit, so at most one vehicle and one trail
  // stand out, and none without a record.
  for (int i = 0; i < kPackCount; ++i) {
    Show(Child(vehiclesArr[i].get(), kHighlightChild), false);
    Show(Child(trailsArr[i].get(), kHighlightChild), false);
    Show(Child(PriceGroupOf(vehiclesArr[i].get()), kThirdPart), false);
    Show(trailInUseMark(trailsArr[i].get()), false);
  }
  if (!_saveData) return;
  // A selection outside the shop (an edited file) has no entry to light.
  const int v = _saveData->currentVehiclePack, t = _saveData->currentTrailPack;
  if (v >= 0 && v < kPackCount) {
    Show(Child(vehiclesArr[v].get(), kHighlightChild), true);
    Show(Child(PriceGroupOf(vehiclesArr[v].get()), kThirdPart), true);
  }
  if (t >= 0 && t < kPackCount) {
    Show(Child(trailsArr[t].get(), kHighlightChild), true);
    Show(trailInUseMark(trailsArr[t].get()), true);
  }
}

void GSF_MainMenu::PurchaseVehicleWithCoins(int ID) {
  if (!_saveData || !validPack(ID, "vehicle")) return;
  if (!packListsWhole()) FetchSaveableInfo();
  // Taken after the possible rebuild, which puts a new list in the record; an earlier reference
  // would point into the old one.
  auto& pack = (*_saveData->vehiclesPack)[ID];
  // Price 0 means the pack is already owned, so the tap just selects it and costs nothing.
  if (pack.Price == 0) {
    _saveData->currentVehiclePack = ID;
    SettingHighlightsInStore();
    GSF_SaveLoad::SaveProgress(world());
    return;
  }
  coinsToDeduct = static_cast<size_t>(ID) < vehiclesPriceArr.size() ? vehiclesPriceArr[ID] : 0;
  if (_saveData->Coins < coinsToDeduct) {
    Helper::ShowMessage(toastMsg.get(), menu_texts::kNotEnoughCoins, platform::Color::white(),
                        kShopToastSeconds);
    return;
  }
  // Both copies of the price go to 0: the one in the record makes the next tap a selection, and
  // the one in the array keeps the pack bought when FetchSaveableInfo builds the lists again.
  pack.Price = 0;
  if (static_cast<size_t>(ID) < vehiclesPriceArr.size()) vehiclesPriceArr[ID] = 0;
  showPriceGroup(vehiclesArr[ID].get(), false);
  _saveData->currentVehiclePack = ID;
  // Runs after the price parts are hidden, since it lights the third of them again as the in-use
  // mark.
  SettingHighlightsInStore();
  Helper::ShowMessage(toastMsg.get(), menu_texts::kVehiclePackPurchased, platform::Color::white(),
                      kShopToastSeconds);
  // The amount was read before the price was zeroed. With 5000 coins and a price of 3000, 2000
  // remain.
  _saveData->Coins -= coinsToDeduct;
  GSF_SaveLoad::SaveProgress(world());
  UpdateCoins();
}

// Follows the same steps as a vehicle purchase, on the trail list, array and selection, so a
// change to the order of one usually concerns the other.
void GSF_MainMenu::PurchaseTrailWithCoins(int ID) {
  if (!_saveData || !validPack(ID, "trail")) return;
  if (!packListsWhole()) FetchSaveableInfo();
  auto& pack = (*_saveData->trailsPack)[ID];
  if (pack.Price == 0) {
    _saveData->currentTrailPack = ID;
    SettingHighlightsInStore();
    GSF_SaveLoad::SaveProgress(world());
    return;
  }
  coinsToDeduct = static_cast<size_t>(ID) < trailsPriceArr.size() ? trailsPriceArr[ID] : 0;
  if (_saveData->Coins < coinsToDeduct) {
    Helper::ShowMessage(toastMsg.get(), menu_texts::kNotEnoughCoins, platform::Color::black(),
                        kShopToastSeconds);
    return;
  }
  pack.Price = 0;
  if (static_cast<size_t>(ID) < trailsPriceArr.size()) trailsPriceArr[ID] = 0;
  showPriceGroup(trailsArr[ID].get(), false);
  // Buying also selects the pack, so the highlight moves to it at once.
  _saveData->currentTrailPack = ID;
  SettingHighlightsInStore();
  Helper::ShowMessage(toastMsg.get(), menu_texts::kTrailPackPurchased, platform::Color::black(),
                      kShopToastSeconds);
  _saveData->Coins -= coinsToDeduct;
  // One save after all the changes puts the pack, the selection and the payment into the file
  // together.
  GSF_SaveLoad::SaveProgress(world());
  UpdateCoins();
}

void GSF_MainMenu::PurchaseCashByCoins(int Offid) {
  if (!_saveData) return;
  if (Offid >= 1 && Offid <= 3) {
    // Offers count from 1 and the table from 0: offer 2 reads entry 1, 200 cash for 5000 coins.
    amountToaddCash = kCashOffers[Offid - 1].cash;
    coinsToDeduct = kCashOffers[Offid - 1].coins;
  }
  if (_saveData->Coins < coinsToDeduct) {
    Helper::ShowMessage(toastMsg.get(), menu_texts::kNotEnoughCoins, platform::Color::black(),
                        kShopToastSeconds);
    return;
  }
  // Cash can only grow here, hence the saturating sum. Coins need no such care, because the check
  // above leaves them at 0 or more.
  _saveData->Cash = SaturatingAdd(_saveData->Cash, amountToaddCash);
  _saveData->Coins -= coinsToDeduct;
  GSF_SaveLoad::SaveProgress(world());
  UpdateCoins();
}
