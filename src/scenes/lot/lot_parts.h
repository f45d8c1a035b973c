#pragma once
// Small builders of the lot scene: a child drawing a look, a marker, a tap
// volume, and labels and bars that float over the 3D world.
#include <string>

#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ui.h"

namespace platform {
class World;
}

namespace lot_parts {

// A child named `name` at `at` (local, metres) turned `yaw` degrees, drawing
// the look `look` (content/lot_look_names.h or look_names.h) of `size` metres.
platform::GameObject* Mesh(platform::World& world, platform::GameObject* parent,
                           const std::string& name, const std::string& look, platform::Vec3 size,
                           platform::Color color, platform::Vec3 at = {0, 0, 0}, float yaw = 0);
// An empty child placed at the world position `at`, facing `yaw` degrees.
platform::GameObject* Marker(platform::World& world, platform::GameObject* parent,
                             const std::string& name, platform::Vec3 at, float yaw = 0);
// A solid box (a tap volume) of full `size`, centred `center` in local metres.
void TapVolume(platform::GameObject& object, platform::Vec3 size, platform::Vec3 center,
               bool enabled);
// A child `height` metres over its parent that carries a widget of `size`
// reference pixels laid out over that point (platform::WorldAnchor).
platform::GameObject* Floating(platform::World& world, platform::GameObject* parent,
                               const std::string& name, float height, platform::Vec2 size);
// A label of `size` pixels centred in `parent`'s widget.
platform::Text* Label(platform::World& world, platform::GameObject* parent, const std::string& name,
                      const std::string& text, int fontSize, platform::Color color,
                      platform::Vec2 size, platform::Vec2 at = {0, 0});
// A screen widget anchored at `anchor` (0..1 of the parent) with an image.
platform::GameObject* Panel(platform::World& world, platform::GameObject* parent,
                            const std::string& name, platform::Vec2 anchor, platform::Vec2 at,
                            platform::Vec2 size, platform::Color color);
// A widget stretched over the whole of its parent.
platform::GameObject* Cover(platform::World& world, platform::GameObject* parent,
                            const std::string& name, platform::Color color);
// A bar: a frame with a filler image as its first child, filled from the left.
platform::Image* Bar(platform::World& world, platform::GameObject* frame, platform::Color fill);

}  // namespace lot_parts
