#include "scenes/puzzle/coin_flight.h"

#include <string>

#include "content/icon_glyphs.h"
#include "platform/game_object.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "scenes/puzzle/ui_parts.h"

namespace {

using platform::Vec2;
using platform::Vec3;

// Where `object` sits in `holder`'s parent, reference pixels from its centre.
Vec2 placeIn(const platform::GameObject& holder, const platform::GameObject* object) {
  Vec2 at{0, 0};
  for (const platform::GameObject* o = object; o && o != holder.parent(); o = o->parent())
    if (auto* rt = o->GetComponent<platform::RectTransform>()) at += rt->anchoredPosition;
  return at;
}

// A coin springs up by this much before it flies, reference pixels.
constexpr float kSpring = 60;
constexpr float kCoinSize = 40;

}  // namespace

void CoinFlight::OnEnable() {
  if (!from || !to) return;
  const Vec2 start = placeIn(gameObject(), from.get());
  const Vec2 end = placeIn(gameObject(), to.get());
  for (int i = 0; i < coins; ++i) {
    platform::Text* coin =
        ui_parts::Icon(world(), &gameObject(), "FlyingCoin" + std::to_string(i), start,
                       icon_glyphs::kCoin, kCoinSize, ui_parts::kCoinColor);
    platform::GameObject* o = &coin->gameObject();
    // Each springs a little to its own side, then flies to the counter.
    const float side = (static_cast<float>(i % 4) - 1.5f) * 30;
    const float lead = delay + stagger * static_cast<float>(i);
    platform::DOLocalMove(o->transform(), Vec3{side, kSpring, 0}, lead * 0.5f)
        .SetUpdate(true)
        .OnComplete([o, start, end, flight = seconds, wait = lead * 0.5f] {
          platform::DOLocalMove(o->transform(), Vec3{end.x - start.x, end.y - start.y, 0}, flight)
              .SetDelay(wait)
              .SetEase(platform::Ease::InQuad)
              .SetUpdate(true)
              .OnComplete([o] { o->world().Destroy(o); });
        });
  }
}
