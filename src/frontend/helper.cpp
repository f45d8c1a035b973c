#include "frontend/helper.h"

#include "platform/game_object.h"
#include "platform/tween.h"
#include "platform/ui.h"

void Helper::ShowMessage(platform::Text* messageUi, const std::string& msg, platform::Color textClr,
                         float stayDuration) {
  if (!messageUi) return;
  messageUi->text = msg;
  messageUi->gameObject().SetActive(true);
  messageUi->color = textClr.withAlpha(0);
  // The tweens target the label, so they end with it; the completions only
  // run while it is still there.
  platform::DOFade(*messageUi, 1, kToastFadeSeconds)
      .SetUpdate(true)
      .OnComplete([messageUi, stayDuration] {
        platform::DOFade(*messageUi, 0, kToastFadeSeconds)
            .SetDelay(stayDuration)
            .SetUpdate(true)
            .OnComplete([messageUi] { messageUi->gameObject().SetActive(false); });
      });
}
