#pragma once
// The player's answer to the consent dialog, as the ad layer needs it. On a
// launch without a stored answer nothing of the ad layer exists until the
// player has answered: no network starts, no unit is requested, no ad shows.
// The answer picks personalised ads (Yes) or non-personalised ones (No),
// and every network is told so before it starts and whenever it changes.
namespace platform {
class World;
}

enum class AdConsent { Unanswered, Personalised, NonPersonalised };

struct AdConsentState {
  AdConsent answer = AdConsent::Unanswered;
  // The dialog was put to the player when the app started: a first launch
  // (or one after a No, which is not remembered).
  bool askedAtStart = false;
};

AdConsentState& AdConsentOf(platform::World& world);
// A first launch, for the ads' pacing: the run began on the dialog.
bool FirstLaunch(platform::World& world);
// The dialog is up at the start of the run, waiting for the player.
void MarkConsentAsked(platform::World& world);
// The player's answer (or the one stored from an earlier launch): the
// networks are told, and the first answer of the run starts the ad layer.
void AnswerAdConsent(platform::World& world, AdConsent answer);
