/*
 * Makes the session with its default values on first use and returns that same object afterwards.
 */
#include "progress/save_file_session.h"

#include <memory>

#include "platform/world.h"

SaveFileSession& SaveFileSessionOf(platform::World& world) {
  if (!world.shared<SaveFileSession>()) world.setShared(std::make_shared<SaveFileSession>());
  return *world.shared<SaveFileSession>();
}
