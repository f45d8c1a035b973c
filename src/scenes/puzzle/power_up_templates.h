#pragma once
// Object templates of the power-ups and the first level's tutorial: the
// hammer with its explosion, and the tutorial with its pointing hand.
#include "platform/object_template.h"

platform::ObjectTemplate PuzzleHammerTemplate();
platform::ObjectTemplate PuzzleTutorialTemplate();
