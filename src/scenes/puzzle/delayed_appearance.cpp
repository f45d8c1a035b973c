/*
 * Each enable makes the group transparent again and starts a delayed fade to full opacity; a
 * missing CanvasGroup is added once and reused.
 */
#include "scenes/puzzle/delayed_appearance.h"

#include "platform/game_object.h"
#include "platform/tween.h"
#include "platform/ui.h"

void DelayedAppearance::OnEnable() {
  auto* group = GetComponent<platform::CanvasGroup>();
  if (!group) group = gameObject().AddComponent<platform::CanvasGroup>();
  group->alpha = 0;
  platform::DOFloat(
      *group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1, seconds)
      .SetDelay(delay)
      .SetUpdate(true);
}
