/*
 * Takes or adds the object's OutlineHighlight in Start, which reads `color` once at that moment.
 */
#include "puzzle/constant_highlighting.h"

#include "platform/game_object.h"
#include "platform/highlight.h"

void ConstantHighlighting::Start() {
  auto* outline = gameObject().GetComponent<platform::OutlineHighlight>();
  if (!outline) outline = gameObject().AddComponent<platform::OutlineHighlight>();
  outline->ConstantOn(color);
}
