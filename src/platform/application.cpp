/*
 * Filters links before the opener sees them, and derives the screen's density from its pixel size.
 */
#include "platform/application.h"

#include <algorithm>

#include "platform/log.h"

namespace platform {

LinkResult Application::OpenURL(const std::string& url) {
  if (!IsSafeLink(url)) {
    Debug::LogWarning("link refused (not a well-formed https link): \"" + PrintableLink(url) +
                      "\"");
    return LinkResult::Refused;
  }
  // Recorded first, so a link the opener fails on is listed too.
  openedUrls.push_back(url);
  return linkOpener ? linkOpener(url) : LinkResult::Opened;
}

float Screen::PhoneDpi(int width, int height) {
  // The tighter side decides: 1080x960 gives min(2, 1) = 1, hence 240 dpi. Sizes below 1 count as
  // 1, keeping the density positive.
  const float scale = std::min(static_cast<float>(std::max(width, 1)) / kPhoneWidth,
                               static_cast<float>(std::max(height, 1)) / kPhoneHeight);
  constexpr float kDpDpi = 160;
  return kDpDpi * (kPhoneWidth / kPhoneWidthDp) * scale;
}

}  // namespace platform
