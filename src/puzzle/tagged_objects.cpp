/*
 * Walks a container's whole subtree recursively and gathers the matches into one list.
 */
#include "puzzle/tagged_objects.h"

namespace {

void collect(platform::GameObject& parent, const char* tag,
             std::vector<platform::GameObject*>& out) {
  for (platform::GameObject* child : parent.children()) {
    if (child->CompareTag(tag)) out.push_back(child);
    // Runs for matching children too, so tagged objects nested in tagged ones are also listed.
    collect(*child, tag, out);
  }
}

}  // namespace

std::vector<platform::GameObject*> TaggedBelow(platform::GameObject* parent, const char* tag) {
  std::vector<platform::GameObject*> out;
  if (parent) collect(*parent, tag, out);
  return out;
}
