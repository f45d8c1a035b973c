#pragma once
// The picture of a pedestrian hit: a camera below the pedestrian renders
// one frame into the picture the revive panel shows.
#include "platform/component.h"
#include "platform/object.h"
#include "platform/render.h"
#include "platform/sequence.h"

class SnapshotCamera : public platform::Component {
 public:
  // Renders into its target picture (set in the scene).
  platform::Ref<platform::Camera> snapCam;

  // Called by the vehicle that hit the pedestrian.
  void TakeSnapshot();

 private:
  platform::Sequence renderOnce();
};
