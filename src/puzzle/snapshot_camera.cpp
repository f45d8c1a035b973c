#include "puzzle/snapshot_camera.h"

#include "platform/game_object.h"

void SnapshotCamera::TakeSnapshot() {
  if (!snapCam) return;
  snapCam->gameObject().SetActive(true);
  snapCam->setEnabled(true);
  StartCoroutine(renderOnce());
}

// The frame's draw renders the camera into its picture; it is switched off
// again once that frame has been drawn.
platform::Sequence SnapshotCamera::renderOnce() {
  co_await platform::EndOfFrame{};
  if (snapCam) snapCam->setEnabled(false);
}
