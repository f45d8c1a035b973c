/*
 * Checks a link before recording it and handing it to the opener.
 */
#include "platform/application.h"

#include "platform/log.h"

namespace platform {

LinkResult Application::OpenURL(const std::string& url) {
  if (!IsSafeLink(url)) {
    Debug::LogWarning("link refused (not a well-formed https link): \"" + PrintableLink(url) +
                      "\"");
    return LinkResult::Refused;
  }
  // Recorded before the opener runs, so it stays listed whatever the opener answers.
  openedUrls.push_back(url);
  return linkOpener ? linkOpener(url) : LinkResult::Opened;
}

}  // namespace platform
