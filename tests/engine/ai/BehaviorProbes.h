// Small tasks for behaviour-tree tests: an action that reports its steps and returns a set
// result, and a condition that reads a flag.
#pragma once

#include <string>
#include <vector>

#include "engine/ai/BehaviorAction.h"
#include "engine/ai/BehaviorCondition.h"
#include "engine/core/GameObject.h"

namespace engine::testing_ai {

struct Journal {
  std::vector<std::string> lines;
  void Note(const std::string& line) { lines.push_back(line); }
};

// Returns *result from every update; notes load, start, end and abort (not every update).
class Probe : public BehaviorAction {
 public:
  Probe(std::string tag, Journal& journal, const TaskStatus& result)
      : _tag(std::move(tag)), _journal(journal), _result(result) {}
  int updates = 0;

 protected:
  void OnLoad() override { _journal.Note(_tag + ":load@" + gameObject().name()); }
  void OnStart() override { _journal.Note(_tag + ":start"); }
  TaskStatus OnUpdate() override {
    ++updates;
    return _result;
  }
  void OnEnd() override { _journal.Note(_tag + (status() == TaskStatus::Inactive ? ":abort" : ":end")); }

 private:
  std::string _tag;
  Journal& _journal;
  const TaskStatus& _result;
};

class Flag : public BehaviorCondition {
 public:
  explicit Flag(const bool& value) : _value(value) {}

 protected:
  TaskStatus OnUpdate() override { return _value ? TaskStatus::Success : TaskStatus::Failure; }

 private:
  const bool& _value;
};

}  // namespace engine::testing_ai
