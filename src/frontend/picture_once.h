#pragma once
// A camera that draws its picture (Camera::targetTexture) on its first
// frame and then stops, so a still picture costs one frame's drawing: the
// picture keeps its contents after the camera is switched off.
#include "platform/component.h"
#include "platform/sequence.h"

class PictureOnce : public platform::Component {
 public:
  void Start() override;

 private:
  platform::Sequence stopAfterDrawing();
};
