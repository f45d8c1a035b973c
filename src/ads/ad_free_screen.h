#pragma once
// Marks a screen no full-screen ad may cover while the component is
// enabled: the consent dialog, the splash while its bar fills. The pacing
// (ads/ad_pacing.h) turns every chance down meanwhile.
#include "platform/component.h"

class AdFreeScreen : public platform::Component {};
