/*
 * Hands a link to the platform and shows a message only when the answer is that no browser exists.
 */
#include "frontend/link_opening.h"

#include "frontend/helper.h"
#include "platform/world.h"

void OpenLinkFromScreen(platform::World& world, const std::string& url, platform::Text* messageUi) {
  if (world.app().OpenURL(url) == platform::LinkResult::NoBrowser)
    Helper::ShowMessage(messageUi, link_texts::kNoBrowser, platform::Color::white(),
                        kNoBrowserMessageSeconds);
}
