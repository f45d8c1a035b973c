/*
 * Runs coroutines as timed sequences across frames. Starting one takes over its coroutine frame,
 * runs it to its first suspension and records what it waits for; the two resume passes later test
 * that record against the clock and step the routines that are ready. Stopping marks a routine
 * cancelled, and a sweep destroys marked frames, held back by depth_ while a pass or a first step
 * is still on the stack.
 */
#include "platform/scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/log.h"
#include "platform/world.h"

namespace platform {

// Swallowing the exception here lets resume() return normally, so step() and its callers still
// restore running and depth_; the failed flag then ends the routine.
void Sequence::promise_type::unhandled_exception() {
  failed = true;
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("timed sequence stopped by an exception: ") + e.what());
  } catch (...) {
    Debug::LogError("timed sequence stopped by an unknown exception");
  }
}

Scheduler::~Scheduler() {
  clear();
}

SequenceHandle Scheduler::start(Component* owner, Sequence sequence) {
  auto routine = std::make_unique<Routine>();
  routine->id = nextId_++;
  routine->owner = owner;
  routine->handle = sequence.release();
  if (!routine->handle) return {};
  // The routine lives on the heap, so this reference survives the vector growing when the first
  // step starts further sequences.
  Routine& r = *routine;
  routines_.push_back(std::move(routine));
  SequenceHandle h{r.id};
  ++depth_;
  step(r);
  --depth_;
  if (depth_ == 0) sweep();
  return h;
}

void Scheduler::step(Routine& r) {
  r.running = true;
  r.handle.resume();
  r.running = false;
  if (r.handle.done() || r.handle.promise().failed) {
    r.cancelled = true;
    return;
  }
  arm(r);
}

void Scheduler::arm(Routine& r) {
  const WaitRequest& w = r.handle.promise().wait;
  r.kind = w.kind;
  r.waitFrame = time_.frameCount;
  // Measured from now: at game time 2.0 a wait of 0.5 s gives resumeAt 2.5.
  if (w.kind == WaitRequest::Kind::GameTime) r.resumeAt = time_.time + w.seconds;
  if (w.kind == WaitRequest::Kind::RealTime) r.resumeAt = time_.unscaledTime + w.seconds;
}

bool Scheduler::due(const Routine& r) const {
  // Whatever it waits for, a sequence never resumes in the frame it went to sleep.
  if (r.cancelled || r.waitFrame >= time_.frameCount) return false;
  switch (r.kind) {
    case WaitRequest::Kind::NextFrame:
      return true;
    case WaitRequest::Kind::GameTime:
      return time_.time >= r.resumeAt - Time::kEpsilon;
    case WaitRequest::Kind::RealTime:
      return time_.unscaledTime >= r.resumeAt - Time::kEpsilon;
    case WaitRequest::Kind::Until:
      return r.handle.promise().wait.until();
    case WaitRequest::Kind::SequenceEnd:
      // An id no longer in the list counts as ended. If the awaited sequence ends earlier in this
      // same pass, the waiter resumes in this pass too; if it stands later in the list, the waiter
      // resumes a frame later.
      return !running(SequenceHandle{r.handle.promise().wait.sequence});
    case WaitRequest::Kind::EndOfFrame:
      return false;
  }
  return false;
}

void Scheduler::resumeDue() {
  ++depth_;
  // Sequences started during this pass have run their first step already.
  const size_t count = routines_.size();
  // Indexed because a step may append routines and reallocate the vector.
  for (size_t i = 0; i < count; ++i) {
    Routine& r = *routines_[i];
    if (due(r)) step(r);
  }
  --depth_;
  if (depth_ == 0) sweep();
}

void Scheduler::resumeEndOfFrame() {
  ++depth_;
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    Routine& r = *routines_[i];
    // Unlike due(), this accepts a wait made in the current frame: one armed in frame 10 resumes
    // at the end of frame 10.
    if (!r.cancelled && r.kind == WaitRequest::Kind::EndOfFrame &&
        r.waitFrame <= time_.frameCount) {
      // Sleeping again at the end of this frame means the end of the next one.
      step(r);
      if (r.kind == WaitRequest::Kind::EndOfFrame) r.waitFrame = time_.frameCount + 1;
    }
  }
  --depth_;
  if (depth_ == 0) sweep();
}

// The sequence counts as ended at once, but one that stops itself still runs on to its next
// suspension.
void Scheduler::stop(SequenceHandle handle) {
  for (auto& r : routines_)
    if (r->id == handle.id) r->cancelled = true;
  if (depth_ == 0) sweep();
}

void Scheduler::stopAllOf(const Component* owner) {
  for (auto& r : routines_)
    if (r->owner == owner) r->cancelled = true;
  if (depth_ == 0) sweep();
}

bool Scheduler::running(SequenceHandle handle) const {
  for (const auto& r : routines_)
    if (r->id == handle.id) return !r->cancelled;
  return false;
}

size_t Scheduler::runningCount() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                           [](const auto& r) { return !r->cancelled; }));
}

void Scheduler::sweep() {
  // A frame is destroyed only once it is not executing.
  std::erase_if(routines_, [](const std::unique_ptr<Routine>& r) {
    if (!r->cancelled || r->running) return false;
    r->handle.destroy();
    return true;
  });
}

void Scheduler::clear() {
  for (auto& r : routines_) r->cancelled = true;
  sweep();
}

}  // namespace platform
