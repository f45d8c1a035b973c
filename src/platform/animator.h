/*
 * Keeps parameters in four maps, one per kind, so one name can hold a bool and a float at once.
 * Setters create or overwrite an entry; getters share one lookup that returns a fallback for a
 * name never set and adds nothing.
 */
#pragma once
// Animation controller parameters and the state being played. The game sets
// parameters; the front end reads them to pose meshes.
#include <map>
#include <string>
#include <string_view>

#include "platform/component.h"

namespace platform {

class Animator : public Component {
 public:
  float speed = 1;

  void SetBool(std::string_view name, bool v) { bools_[std::string(name)] = v; }
  bool GetBool(std::string_view name) const { return find(bools_, name, false); }
  void SetFloat(std::string_view name, float v) { floats_[std::string(name)] = v; }
  float GetFloat(std::string_view name) const { return find(floats_, name, 0.0f); }
  void SetInteger(std::string_view name, int v) { ints_[std::string(name)] = v; }
  int GetInteger(std::string_view name) const { return find(ints_, name, 0); }
  // Stays set until ResetTrigger: reading it does not clear it.
  void SetTrigger(std::string_view name) { triggers_[std::string(name)] = true; }
  void ResetTrigger(std::string_view name) { triggers_[std::string(name)] = false; }
  bool GetTrigger(std::string_view name) const { return find(triggers_, name, false); }
  // Starts a state by name from its beginning.
  void Play(std::string_view state) {
    state_ = std::string(state);
    // Grows even when the same state is played again, so a restart shows although the name is
    // unchanged: Play("run") twice leaves "run" with a count 2 higher.
    ++playCount_;
  }
  const std::string& currentState() const { return state_; }
  int playCount() const { return playCount_; }

 private:
  template <class M, class V>
  static V find(const M& m, std::string_view name, V fallback) {
    auto it = m.find(std::string(name));
    return it == m.end() ? fallback : it->second;
  }
  std::map<std::string, bool> bools_;
  std::map<std::string, float> floats_;
  std::map<std::string, int> ints_;
  std::map<std::string, bool> triggers_;
  std::string state_;
  int playCount_ = 0;
};

}  // namespace platform
