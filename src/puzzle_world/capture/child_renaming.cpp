/*
 * Builds each child's name from the pieces of one pattern and the child's position. The pattern is
 * split again for every child, so nothing is cached between calls.
 */
#include "puzzle_world/capture/child_renaming.h"

#include <cstddef>

namespace {

// Digits the index is zero-padded to, or 0 for a rule that drops the index.
int digitsOf(NameRules rule) {
  switch (rule) {
    case NameRules::NoZero:
      return 1;
    case NameRules::OneZero:
      return 2;
    case NameRules::DoubleZero:
      return 3;
  }
  return 0;
}

std::string padded(int index, int digits) {
  // The sign is set aside so that zeros go between it and the digits: -7 at two digits becomes
  // -07.
  std::string text = std::to_string(index < 0 ? -index : index);
  if (static_cast<int>(text.size()) < digits)
    text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
  return index < 0 ? "-" + text : text;
}

}  // namespace

std::vector<std::string> SplitName(const std::string& text,
                                   const std::vector<std::string>& separators) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (;;) {
    size_t at = std::string::npos;
    size_t length = 0;
    for (const std::string& s : separators) {
      // An empty separator would match at `from` with length 0, and the loop would never advance.
      if (s.empty()) continue;
      size_t found = text.find(s, from);
      // npos is the largest size_t, so a separator that was not found never wins.
      if (found < at) {
        at = found;
        length = s.size();
      }
    }
    if (at == std::string::npos) break;
    parts.push_back(text.substr(from, at - from));
    from = at + length;
  }
  parts.push_back(text.substr(from));
  return parts;
}

const platform::NamedOperations* ChildRenaming::operations() const {
  // The cast picks the overload without parameters.
  static const auto table = platform::NamedOperations::of<ChildRenaming>({
      {"Rename", static_cast<void (ChildRenaming::*)()>(&ChildRenaming::Rename)},
  });
  return &table;
}

void ChildRenaming::Rename() {
  const std::vector<platform::GameObject*> children = gameObject().children();
  for (size_t i = 0; i < children.size(); ++i) Rename(*children[i], static_cast<int>(i) + 1);
}

void ChildRenaming::Rename(platform::GameObject& obj, int Index) {
  const std::vector<std::string> parts = SplitName(Name, split);
  const int digits = digitsOf(_rule);
  if (digits == 0) {
    // SplitName returns at least one part, so parts[0] exists even for an empty pattern.
    obj.name = parts[0];
    return;
  }
  obj.name = parts[0] + padded(Index, digits) + (parts.size() > 1 ? parts[1] : "");
}
