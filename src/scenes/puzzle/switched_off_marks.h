#pragma once
// What a timed power-up switched off stays in sight: while the barriers are
// cleared, a dashed outline lies where each of them stood, and while the
// pedestrians are held, one lies round each of them, until they are back.
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"

class SwitchedOffMarks : public platform::Component {
 public:
  // The level's containers, whose tagged objects are marked.
  platform::Ref<platform::GameObject> barriers;
  platform::Ref<platform::GameObject> pedestrians;
  platform::Color barrierColor = platform::Color::white();
  platform::Color pedestrianColor = platform::Color::white();

  void LateUpdate() override;

 private:
  // Marks `tag`ged objects below `container` while `on`, keeping them on
  // their objects, each at least `minSide` metres across; removes them when
  // not.
  void mark(bool on, const platform::Ref<platform::GameObject>& container, const char* tag,
            platform::Color color, float minSide,
            std::vector<platform::Ref<platform::GameObject>>& marks);
  // The outline round `target`, at least `minSide` metres across.
  platform::GameObject* makeMark(platform::GameObject& target, platform::Color color,
                                 float minSide);
  void removeMarks(std::vector<platform::Ref<platform::GameObject>>& marks);
  std::vector<platform::Ref<platform::GameObject>> barrierMarks_;
  std::vector<platform::Ref<platform::GameObject>> pedestrianMarks_;
};
