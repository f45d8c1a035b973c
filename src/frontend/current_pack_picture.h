#pragma once
// Shows the picture of the vehicle pack in use on an image, following the
// progress record: a pack bought or chosen in the garage, or the first one
// again after a reset of the progress, shows at once.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui.h"

class CurrentPackPicture : public platform::Component {
 public:
  platform::Ref<platform::Image> image;
  // The picture of each pack, in pack order; a pack outside them shows the first.
  std::vector<std::string> pictures;

  void LateUpdate() override;
};
