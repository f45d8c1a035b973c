/*
 * Writes a price into a visible tag and colours it against the saved cash.
 */
#include "lot/price_tag.h"

#include <string>

#include "platform/game_object.h"
#include "platform/ui.h"
#include "progress/save_data.h"

namespace price_tag {

void Refresh(platform::World& world, const platform::GameObject* priceObj, platform::Text* label,
             int price) {
  if (!priceObj || !priceObj->activeInHierarchy() || !label) return;
  const SaveData* save = SaveData::Instance(world);
  // Without a save the cash counts as 0, so a price of 50 shows red.
  const int cash = save ? save->Cash : 0;
  label->text = std::to_string(price);
  label->color = cash < price ? platform::Color::red() : platform::Color::white();
}

}  // namespace price_tag
