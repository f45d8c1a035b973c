#pragma once
// The hammer that smashes a vehicle: its animation calls ExplosionEffect at
// the impact and FunctionalityAfterHammerAnimFinishes at its end.
#include "platform/component.h"
#include "platform/object_template.h"

class HammerScript : public platform::Component {
 public:
  platform::ObjectTemplate explosion;

  // Plays the swing: the impact and the end call the two operations below.
  void Start() override;
  void ExplosionEffect();
  void FunctionalityAfterHammerAnimFinishes();
  const platform::NamedOperations* operations() const override;
};
