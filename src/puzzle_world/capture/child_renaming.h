#pragma once
// An authoring aid: renumbers the direct children of its object from a
// name pattern, so that a designer's copies read Level-1, Level-2, ... (or
// Level-01, Level-001) in child order. Nothing in the game calls it.
//
// `Name` is cut at every occurrence of any string in `split`; a child is
// named the part before the first cut, its index (from 1) padded to the
// rule's digits, then the part after the first cut (up to the next cut).
// A `Name` with no separator in it is all first part, so its children
// become Name1, Name2, ...; a rule outside the three keeps only the first
// part, so every child gets the same name.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"

enum class NameRules { NoZero = 0, OneZero = 1, DoubleZero = 2 };

class ChildRenaming : public platform::Component {
 public:
  std::string Name = "Level-%d";
  NameRules _rule = NameRules::NoZero;
  std::vector<std::string> split{"%d"};

  // Renames every direct child, Index counting from 1.
  void Rename();
  void Rename(platform::GameObject& obj, int Index);
  const platform::NamedOperations* operations() const override;
};

// `text` cut at every occurrence of any non-empty separator; where two
// start at the same place the one listed first wins. Empty parts are kept.
std::vector<std::string> SplitName(const std::string& text,
                                   const std::vector<std::string>& separators);
