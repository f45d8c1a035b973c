#pragma once
// The price tags of a lot level: on the next stand for sale, the next bay
// for sale and, once every bay is owned, the next lot. A tag's face is a
// button of the interface floating over the lot, and only a press that
// lands on that face buys: a press beside it goes to the stand or bay under
// it, as if there were no tag. A tag sits in a lane next to what it sells,
// touching it, so it never covers a stand or bay the player taps, and it is
// moved in from the screen's edge rather than cut by it. Where it sits
// assumes the level camera looks along +z, as every lot's does.
#include <cstddef>

#include "lot/lot_level_asset.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ui.h"

class InputTouchManager;

namespace platform {
class World;
}

namespace lot_tags {

// A stand's and a bay's tag, and the next-lot offer's, reference pixels.
inline const platform::Vec2 kTagSize{116, 48};
inline const platform::Vec2 kOfferSize{150, 64};
// Between a tag and what it sells, reference pixels.
inline constexpr float kTagGap = 3;
inline constexpr const char* kStandCaption = "NEW STAND";
inline constexpr const char* kBayCaption = "NEW BAY";
inline constexpr const char* kOfferCaption = "NEXT LOT";

// Where a tag's face is fixed: a point on the ground local to what it sells,
// and whether the face stands above that point on the screen or hangs below it.
struct Place {
  platform::Vec3 at{0, 0, 0};
  bool above = true;
};

// A stand's tag stands on its far end, in the lane towards the bays.
Place StandPlace();
// A bay's tag hangs from its open end into the lane in front of it, unless
// a row of bays faces it across that lane: then it stands on its far end.
Place SpotPlace(const LotLevelAsset& level, size_t spot);

struct Tag {
  // The price object (hidden until it is for sale) and its price label.
  platform::GameObject* tag = nullptr;
  platform::Text* price = nullptr;
};

// What a stand's or bay's tag sells: its caption, the look that marks it on
// the ground while it is for sale (none: nothing) and its size (metres),
// and where the tag sits.
struct ForSale {
  const char* caption = kBayCaption;
  const char* outline = nullptr;
  platform::Vec2 footprint{1, 1};
  Place place;
};

// The tag of the stand or spot `owner`, hidden; its button is the tap
// input's purchase button, its grandparent the owner.
Tag BuildTag(platform::World& world, platform::GameObject* owner, const ForSale& sale,
             InputTouchManager* input);
// The next-lot offer at `at` (world ground) with its board, coin and tag,
// hidden; the button's parent carries the offer.
platform::GameObject* BuildOffer(platform::World& world, platform::GameObject* root,
                                 platform::Vec2 at, int price, InputTouchManager* input);
// How high over the offer's point its tag's centre is, metres.
inline constexpr float kOfferTagHeight = 1.5f;

}  // namespace lot_tags
