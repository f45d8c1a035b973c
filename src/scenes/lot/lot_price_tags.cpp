#include "scenes/lot/lot_price_tags.h"

#include <cmath>

#include "content/lot_look_names.h"
#include "lot/input_touch_manager.h"
#include "lot/lot_names.h"
#include "lot/next_level_purchase.h"
#include "lot/rotation_controller.h"
#include "lot/shaking_arm.h"
#include "platform/world.h"
#include "scenes/lot/lot_measures.h"
#include "scenes/lot/lot_parts.h"

namespace lot_tags {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
namespace ln = lot_look_names;

namespace {

const Color kTagBack{0.1f, 0.12f, 0.18f, 0.94f};
const Color kOfferBack{0.55f, 0.3f, 0.05f, 0.95f};
// A bay for sale shows as a lighter patch of ground in this colour.
const Color kForSale{0.36f, 0.37f, 0.38f, 1};
// A row of bays this close in front of a bay (metres beyond its open end,
// and to either side) faces it across a lane too narrow for a tag.
constexpr float kFacingRowDepth = 6;
constexpr float kFacingRowSide = 6;

// The face: a button over `at` (local to `parent`), standing on the point or
// hanging from it, that buys what the tag's owner sells.
GameObject* buildFace(platform::World& world, GameObject* parent, Place place, Vec2 size,
                      Color back, InputTouchManager* input) {
  GameObject* face = world.CreateObject("PurchaseButton", parent);
  face->tag = lot_names::kPurchaseButton;
  face->transform().localPosition = place.at;
  face->AddComponent<platform::WorldAnchor>()->keepOnScreen = true;
  auto* r = face->AddComponent<platform::RectTransform>();
  r->pivot = {0.5f, place.above ? 0.0f : 1.0f};
  r->anchoredPosition = {0, place.above ? kTagGap : -kTagGap};
  r->sizeDelta = size;
  face->AddComponent<platform::Image>()->color = back;
  auto* button = face->AddComponent<platform::Button>();
  platform::Ref<InputTouchManager> taps(input);
  platform::Ref<GameObject> self(face);
  button->onClick.AddListener([taps, self] {
    if (taps && self) taps->onPurchaseButton(*self.get());
  });
  return face;
}

}  // namespace

Place StandPlace() {
  return {{0, 0, kStandPad.y / 2}, true};
}

Place SpotPlace(const LotLevelAsset& level, size_t spot) {
  const LotSpotAsset& s = level.spots[spot];
  const float yaw = s.heading * platform::kDegToRad;
  for (size_t j = 0; j < level.spots.size(); ++j) {
    if (j == spot) continue;
    // The other bay's centre in this bay's frame (+z its far end).
    const Vec2 d = level.spots[j].position - s.position;
    const float along = d.x * std::sin(yaw) + d.y * std::cos(yaw);
    const float across = d.x * std::cos(yaw) - d.y * std::sin(yaw);
    if (along < 0 && -along < kBay.y + kFacingRowDepth && std::abs(across) < kFacingRowSide)
      return {{0, 0, kBay.y / 2}, true};
  }
  return {{0, 0, -kBay.y / 2}, false};
}

Tag BuildTag(platform::World& world, GameObject* owner, const ForSale& sale,
             InputTouchManager* input) {
  Tag t;
  t.tag = world.CreateObject("PriceTag", owner);
  if (sale.outline)
    lot_parts::Mesh(world, t.tag, "ForSale", sale.outline,
                    {sale.footprint.x - 0.3f, 0.01f, sale.footprint.y - 0.3f}, kForSale,
                    {0, 0.003f, 0});
  GameObject* face = buildFace(world, t.tag, sale.place, kTagSize, kTagBack, input);
  lot_parts::Label(world, face, "Caption", sale.caption, 15, {0.75f, 0.85f, 1, 1}, {114, 26},
                   {0, 11});
  t.price = lot_parts::Label(world, face, "PriceText", "", 24, Color::white(), {114, 34}, {0, -8});
  GameObject* sparkle = lot_parts::Mesh(world, t.tag, "Sparkle", ln::kSparkle, {1.6f, 1.6f, 0.1f},
                                        Color::white(), sale.place.at + Vec3{0, 1.0f, 0});
  sparkle->AddComponent<ShakingArm>();
  t.tag->SetActive(false);
  return t;
}

GameObject* BuildOffer(platform::World& world, GameObject* root, Vec2 at, int price,
                       InputTouchManager* input) {
  GameObject* o = lot_parts::Marker(world, root, "NextLevelOffer", {at.x, 0, at.y});
  auto* offer = o->AddComponent<NextLevelPurchase>();
  offer->nextLevelPrice = price;
  lot_parts::Mesh(world, o, "Board", ln::kPriceBoard, {3.0f, 2.2f, 1.3f}, Color::white(),
                  {0, 1.1f, 0});
  // The face's parent carries the offer; it is centred on its point.
  GameObject* face =
      buildFace(world, o, {{0, kOfferTagHeight, 0}, true}, kOfferSize, kOfferBack, input);
  auto* r = face->GetComponent<platform::RectTransform>();
  r->pivot = {0.5f, 0.5f};
  r->anchoredPosition = {0, 0};
  lot_parts::Label(world, face, "Caption", kOfferCaption, 17, {1, 0.92f, 0.6f, 1}, {146, 28},
                   {0, 15});
  offer->PriceText =
      lot_parts::Label(world, face, "PriceText", "", 28, Color::white(), {146, 38}, {0, -10});
  GameObject* coin = lot_parts::Mesh(world, o, "Coin", ln::kCoin, {1.0f, 1.0f, 0.15f},
                                     Color::white(), {0, 3.3f, 0});
  auto* spin = coin->AddComponent<RotationController>();
  spin->speedX = 0;
  spin->speedY = 120;
  spin->speedZ = 0;
  GameObject* sparkle = lot_parts::Mesh(world, o, "Sparkle", ln::kSparkle, {2.0f, 2.0f, 0.1f},
                                        Color::white(), {0, 3.3f, -0.4f});
  sparkle->AddComponent<ShakingArm>();
  offer->priceObj = o;
  o->SetActive(false);
  return o;
}

}  // namespace lot_tags
