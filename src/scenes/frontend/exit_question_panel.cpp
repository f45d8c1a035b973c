/*
 * Builds the exit card from the shared menu widgets and, for scenes without their own dialog,
 * wires it to an ExitQuestion component on a separate canvas.
 */
#include "scenes/frontend/exit_question_panel.h"

#include "frontend/exit_question.h"
#include "platform/world.h"
#include "scenes/frontend/front_texts.h"
#include "scenes/frontend/menu_widgets.h"

using namespace menu_widgets;

void BuildExitCard(World& world, GameObject* parent, const char* name, std::function<void()> stay,
                   std::function<void()> exit, GameObject** panel) {
  GameObject* card = Dialog(world, parent, name, {440, 340}, front_texts::kExitQuestion, panel);
  Caption(world, card, "Body", {0, 40}, {380, 50}, front_texts::kProgressKept, 22, kMutedInk);
  Button(world, card, "StayButton", {-100, -90}, {180, 74}, "STAY", kGrey, kWhite, std::move(stay));
  Button(world, card, "ExitButton", {100, -90}, {180, 74}, "EXIT", kStop, kWhite, std::move(exit));
}

ExitQuestion* BuildExitQuestion(World& world, bool takesBackRequests) {
  GameObject* canvas = Stretch(world, nullptr, "ExitQuestionCanvas");
  auto* question = canvas->AddComponent<ExitQuestion>();
  question->takesBackRequests = takesBackRequests;
  // Filled in by Dialog through BuildExitCard; the loop over its texts and the hand-over to the
  // component both depend on that call coming first.
  GameObject* panel = nullptr;
  // The buttons hold this reference and test it on each press, so a press after the component is
  // gone does nothing.
  platform::Ref<ExitQuestion> ref(question);
  BuildExitCard(
      world, canvas, "ExitQuestion",
      [ref] {
        if (ref) ref->Stay();
      },
      [ref] {
        if (ref) ref->Exit();
      },
      &panel);
  // Its words take no press (a lot under it must get its taps while it is hidden).
  for (platform::Text* text : panel->GetComponentsInChildren<platform::Text>(true))
    text->raycastTarget = false;
  question->panel = panel;
  return question;
}
