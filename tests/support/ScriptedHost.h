// A host activity for tests of the native bridge: it records every call, answers with
// what the test scripts (method names per ID, results, errors), and lets the test reply
// to callbacks and raise events through the callback object the game handed it — also
// with garbage, twice, or from another thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/java/BasicJavaClass.h"
#include "engine/platform/java/InProcessJava.h"
#include "engine/platform/java/JavaException.h"
#include "engine/platform/java/JavaObject.h"

namespace test {

class ScriptedHost {
 public:
  static constexpr const char* kNative = "test.ScriptedNative";
  static constexpr const char* kCallback = "test.ScriptedCallback";

  struct Call {
    std::string method;
    engine::JavaArgs args;
  };

  // Operation ID → method name; the instance getter is "instance", the others their ID's
  // name with a "do_" prefix (so a test sees the table was used).
  std::map<std::int32_t, std::string> methods;
  // What a method returns (null when absent).
  std::map<std::string, engine::JavaValue> results;
  // Methods that throw, as a host that fails.
  std::map<std::string, std::string> failures;
  // The reply "init" gets at once; empty: the test answers by hand.
  std::string initReply = R"({"Config": {"SupportMoreGame": true}, "LoginData": {"openid": "p1"}})";

  std::vector<Call> calls;
  int loadAllCalls = 0;
  int getVCalls = 0;
  engine::JavaObjectRef callback;

  explicit ScriptedHost(engine::InProcessJava& runtime, const std::map<std::string, std::int32_t, std::less<>>& ids) {
    for (const auto& [name, id] : ids) methods[id] = name == "ins" ? "instance" : "do_" + name;
    auto activity = std::make_shared<engine::BasicJavaClass>(engine::Application::Identifier() + ".AppActivity");
    activity->statics().Define("loadAll", [this](const engine::JavaArgs&) {
      ++loadAllCalls;
      return engine::JavaValue();
    });
    const auto getV = [this](const engine::JavaArgs& args) {
      ++getVCalls;
      if (args.at(0).AsInt() == 2) return engine::JavaValue::String(kNative);
      if (args.at(0).AsInt() == 3) return engine::JavaValue::String(kCallback);
      return engine::JavaValue();
    };
    activity->statics().Define("getV", getV);
    auto native = std::make_shared<engine::BasicJavaClass>(kNative);
    native->statics().Define("getV", getV);
    native->statics().Define("getFunc", [this](const engine::JavaArgs& args) {
      const auto it = methods.find(args.at(0).AsInt());
      return it == methods.end() ? engine::JavaValue() : engine::JavaValue::String(it->second);
    });
    native->statics().Define("instance", [this](const engine::JavaArgs&) { return engine::JavaValue::Object(_instance); });
    runtime.Register(activity);
    runtime.Register(native);
  }

  // The calls of one method, in order.
  std::vector<engine::JavaArgs> CallsOf(const std::string& method) const {
    std::vector<engine::JavaArgs> found;
    for (const Call& call : calls)
      if (call.method == method) found.push_back(call.args);
    return found;
  }
  void Reply(std::int32_t id, const std::string& content) const {
    callback->Call("onCallback", {engine::JavaValue::Int(id), engine::JavaValue::String(content)});
  }
  void Event(const std::string& evt, const std::string& content) const {
    callback->Call("onEvent", {engine::JavaValue::String(evt), engine::JavaValue::String(content)});
  }

 private:
  class Instance : public engine::JavaObject {
   public:
    explicit Instance(ScriptedHost& host) : _host(host) {}
    std::string ClassName() const override { return kNative; }
    engine::JavaValue Call(std::string_view method, const engine::JavaArgs& args) override {
      const std::string name(method);
      _host.calls.push_back({name, args});
      if (const auto failure = _host.failures.find(name); failure != _host.failures.end())
        throw engine::JavaException(failure->second);
      if (name == "do_setCallback") _host.callback = args.at(0).AsObject();
      if (name == "do_init" && !_host.initReply.empty()) _host.Reply(args.at(0).AsInt(), _host.initReply);
      const auto result = _host.results.find(name);
      return result == _host.results.end() ? engine::JavaValue() : result->second;
    }

   private:
    ScriptedHost& _host;
  };

  std::shared_ptr<Instance> _instance = std::make_shared<Instance>(*this);
};

}  // namespace test
