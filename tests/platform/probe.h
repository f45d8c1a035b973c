/*
 * Turns life-cycle callbacks into text entries of the form label:call, so probes that share one
 * journal leave a single list in the order the calls came. Updates are counted each time but
 * written down only on request.
 */
#pragma once
// A component that writes every life-cycle call into a shared journal.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Probe : public platform::Component {
 public:
  explicit Probe(Journal* journal, std::string label = "p") : journal_(journal), label_(std::move(label)) {}
  void Awake() override { note("Awake"); }
  void OnEnable() override { note("OnEnable"); }
  void Start() override { note("Start"); }
  void Update() override {
    ++updates;
    if (logUpdates) note("Update");
  }
  void OnDisable() override { note("OnDisable"); }
  void OnDestroy() override { note("OnDestroy"); }
  int updates = 0;
  bool logUpdates = false;

 private:
  void note(const char* what) { journal_->push_back(label_ + ":" + what); }
  // Not owned: it must be non-null and outlive the probe, because even OnDestroy writes to it.
  Journal* journal_;
  std::string label_;
};

}  // namespace testing_support
