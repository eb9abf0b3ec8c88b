#pragma once
// A component that writes every lifecycle call it gets into a shared journal, as
// "name.Call", so tests can check which calls ran and in what order.
#include <string>
#include <vector>

#include "platform/runtime/component.h"

namespace platform::testing_support {

using Journal = std::vector<std::string>;

class Probe : public Component {
 public:
  Probe(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

 protected:
  void Note(const char* call) { journal_->push_back(label_ + "." + call); }

 private:
  Journal* journal_;
  std::string label_;
};

// Probes with their own execution orders.
class EarlyProbe : public Probe {
 public:
  static constexpr int kExecutionOrder = -10;
  using Probe::Probe;
};

class LateProbe : public Probe {
 public:
  static constexpr int kExecutionOrder = 10;
  using Probe::Probe;
};

// Only the entries of the journal that end with the given call.
std::vector<std::string> CallsOf(const Journal& journal, const std::string& call);

}  // namespace platform::testing_support
