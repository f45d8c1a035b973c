#pragma once
// Runs the timed sequences of a world. Each frame it resumes the sequences
// whose wait is over; end-of-frame waits are resumed in a later pass.
#include <memory>
#include <vector>

#include "platform/sequence.h"
#include "platform/time.h"

namespace platform {

class Component;

class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}
  ~Scheduler();

  // Takes the sequence and runs its first step at once.
  SequenceHandle start(Component* owner, Sequence sequence);
  void stop(SequenceHandle handle);
  void stopAllOf(const Component* owner);
  bool running(SequenceHandle handle) const;
  size_t runningCount() const;

  // Resumes every sequence whose wait is over (not end-of-frame waits).
  void resumeDue();
  // Resumes the sequences waiting for the end of the frame.
  void resumeEndOfFrame();
  // Stops everything (world shutdown).
  void clear();

 private:
  struct Routine {
    uint64_t id = 0;
    const Component* owner = nullptr;
    Sequence::Handle handle;
    WaitRequest::Kind kind = WaitRequest::Kind::NextFrame;
    double resumeAt = 0;
    long waitFrame = 0;
    bool cancelled = false;
    bool running = false;
  };

  void step(Routine& r);
  void arm(Routine& r);
  bool due(const Routine& r) const;
  void sweep();

  const Time& time_;
  std::vector<std::unique_ptr<Routine>> routines_;
  uint64_t nextId_ = 1;
  int depth_ = 0;  // nesting of resume passes; sweeping waits for the outermost
};

}  // namespace platform
