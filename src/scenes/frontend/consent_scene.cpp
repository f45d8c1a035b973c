// The consent screen: the backdrop, and the dialog the consent component
// shows on a first launch, its text typed out; the same dialog is the
// menu's "Privacy choices".
#include "ads/ad_free_screen.h"
#include "frontend/consent_script.h"
#include "frontend/game_links.h"
#include "frontend/ui_text_type_writer.h"
#include "platform/world.h"
#include "scenes/frontend/backdrop.h"
#include "scenes/frontend/exit_question_panel.h"
#include "scenes/frontend/front_texts.h"
#include "scenes/frontend/frontend_scenes.h"
#include "scenes/frontend/menu_widgets.h"

using namespace menu_widgets;

namespace {
constexpr Vec2 kCardSize{480, 560};
}  // namespace

void BuildConsentDialog(World& world, GameObject* root, ConsentScript& consent, const char* title) {
  GameObject* panel = nullptr;
  GameObject* card = Dialog(world, root, "ConsentDialog", kCardSize, title, &panel);
  GameObject* body = Widget(world, card, "Body", {0, 90}, {420, 200}, false);
  auto* text = body->AddComponent<platform::Text>();
  text->text = front_texts::kConsentBody;
  text->fontSize = 24;
  text->color = kInk;
  // Typed out from the moment the dialog shows.
  body->AddComponent<UITextTypeWriter>();
  body->SetActive(true);
  platform::Ref<ConsentScript> c(&consent);
  Button(
      world, card, "PrivacyButton", {-110, -50}, {200, 56}, "PRIVACY POLICY", kBlue, kWhite,
      [c] {
        if (c) c->openPrivacyPolicy();
      },
      20);
  Button(
      world, card, "TermsButton", {110, -50}, {200, 56}, "TERMS OF USE", kBlue, kWhite,
      [c] {
        if (c) c->openTermPolicy();
      },
      20);
  Button(world, card, "NoButton", {-110, -190}, {190, 80}, "NO", kGrey, kWhite, [c] {
    if (c) c->No();
  });
  Button(world, card, "YesButton", {110, -190}, {190, 80}, "YES", kGo, kWhite, [c] {
    if (c) c->Yes();
  });
  consent.dialog = panel;
}

void BuildConsentScene(World& world) {
  auto scope = world.construction();
  GameObject* root = BuildBackdrop(world, "ConsentCanvas");
  BuildTitle(world, root, 330);
  GameObject* consentObject = world.CreateObject("Consent");
  // Nothing covers the dialog: no full-screen ad while this screen is up.
  consentObject->AddComponent<AdFreeScreen>();
  auto* consent = consentObject->AddComponent<ConsentScript>();
  const GameLinks& links = GameLinksOf(world);
  consent->PrivacyPolicyLink = links.privacyPolicy;
  consent->TermConditionsLink = links.termsOfUse;
  BuildConsentDialog(world, root, *consent, front_texts::kConsentTitle);
  consent->messageUi = ToastLine(world, root, "Message", {0, -400});
  // The dialog's shade covers the whole screen; its card keeps clear.
  KeepClearOfTopBanner(root,
                       {root->findChild("Title"), root->findChild("Subtitle"),
                        consent->dialog->findChild("Card"), &consent->messageUi->gameObject()});
  BuildExitQuestion(world);
}
