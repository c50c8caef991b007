#include "engine/ai/BehaviorNode.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include "engine/core/Log.h"

namespace engine {

// Out of line, so that the steps' usual way through stays short.
void BehaviorNode::LogFailure(const char* stepName) const {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("behaviour node \"", label(), "\" failed in its ", stepName, " step: ", e.what());
  } catch (...) {
    Log::Error("behaviour node \"", label(), "\" failed in its ", stepName, " step with an unknown error");
  }
}

TaskStatus BehaviorNode::TickOther() {
  if (_plainTest) return TickTest();
  if (_status != TaskStatus::Running) {
    if (_held) {
      _held = false;
      return _status;
    }
    _status = TaskStatus::Running;
    if (!Guarded("start", [this] { OnStart(); })) {
      Finish(TaskStatus::Failure);
      return TaskStatus::Failure;
    }
  }
  const TaskStatus result = Update();
  if (result == TaskStatus::Running && !Conditional()) return result;
  return Conclude(result);
}

TaskStatus BehaviorNode::Conclude(TaskStatus result) {
  if (result != TaskStatus::Success && result != TaskStatus::Failure) {
    Log::Error("behaviour node \"", label(), "\" returned ", static_cast<int>(result),
               Conditional() ? " from a condition" : "", "; counted as a failure");
    result = TaskStatus::Failure;
  }
  Finish(result);
  return result;
}

// The same steps as Tick takes for a condition, less the empty start, end and abort calls.
TaskStatus BehaviorNode::TickTest() {
  _status = TaskStatus::Running;
  if (_watch) _testedRevision = _watch->revision;  // a test only reads, so it cannot change this
  TaskStatus result = Update();
  if (result != TaskStatus::Success && result != TaskStatus::Failure) {
    Log::Error("behaviour node \"", label(), "\" returned ", static_cast<int>(result), " from a condition; counted as a failure");
    result = TaskStatus::Failure;
  }
  _status = result;
  return result;
}

bool BehaviorNode::PathGuards::Add(const BehaviorNode& guard) {
  if (!guard.UnchangedSinceTest()) return false;
  // An unchanged guard saw its token's present revision, as every other one on that token.
  const detail::LifeToken* token = guard._watch.get();
  for (std::size_t i = 0; i < count; ++i)
    if (tokens[i].token == token) return true;
  if (count == kMost) return false;
  tokens[count++] = {token, guard._testedRevision};
  return true;
}

bool BehaviorNode::Conditional() {
  if (_conditional == Answer::Unknown) _conditional = IsConditional() ? Answer::Yes : Answer::No;
  return _conditional == Answer::Yes;
}

void BehaviorNode::Finish(TaskStatus result) {
  AbortChildren();  // only an escaped exception can leave a child running here
  _status = result;
  Guarded("end", [this] { OnEnd(); });
}

void BehaviorNode::Abort() {
  if (_status != TaskStatus::Running) return;
  AbortChildren();
  _status = TaskStatus::Inactive;
  Guarded("end", [this] { OnEnd(); });
}

std::string BehaviorNode::label() const {
  if (!_name.empty()) return _name;
  const char* mangled = typeid(*this).name();
  int failed = 0;
  std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &failed),
                                                       &std::free);
  return failed == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

}  // namespace engine
