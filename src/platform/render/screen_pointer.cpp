#include "platform/render/screen_pointer.h"

#include "platform/world.h"

namespace platform {

ScreenPointer::ScreenPointer(World& world, int width, int height) : world_(world) {
  Screen& s = world.screen();
  s.width = width;
  s.height = height;
  s.orientation = height >= width ? Screen::Orientation::Portrait : Screen::Orientation::Landscape;
  s.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

CanvasScale ScreenPointer::canvas() const {
  return CanvasScale::forScreen(world_.screen().width, world_.screen().height);
}

void ScreenPointer::deliver(const PointerEvent& e) {
  if (!router_.route(world_, e, canvas())) world_.input().queue(e);
}

std::optional<UiRect> ScreenPointer::screenRect(const GameObject& object) const {
  const CanvasScale c = canvas();
  const UiLayout layout = UiLayout::Build(world_, c);
  const int i = layout.indexOf(&object);
  if (i < 0) return std::nullopt;
  const UiRect r = layout.nodes()[static_cast<size_t>(i)].rect;
  return UiRect{c.toScreen(r.min), c.toScreen(r.max)};
}

}  // namespace platform
