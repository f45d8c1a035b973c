#pragma once
// The refresh every price tag runs when cash changes: nothing while the
// tag is hidden; otherwise the price in decimal, red when the cash falls
// short of it, white otherwise.
namespace platform {
class GameObject;
class Text;
class World;
}  // namespace platform

namespace price_tag {

void Refresh(platform::World& world, const platform::GameObject* priceObj, platform::Text* label,
             int price);

}  // namespace price_tag
