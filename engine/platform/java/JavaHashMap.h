// java.util.HashMap as this process keeps it: string keys to Java values, in insertion
// order (so what the host writes out reads in the order the game put it).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/java/JavaObject.h"

namespace engine {

class JavaHashMap : public JavaObject {
 public:
  static constexpr const char* kClassName = "java.util.HashMap";
  using Entries = std::vector<std::pair<std::string, JavaValue>>;

  // The map a value holds, or null when it holds something else.
  static const JavaHashMap* From(const JavaValue& value);

  const Entries& entries() const { return _entries; }

  std::string ClassName() const override { return kClassName; }
  // put(key, value) → the previous value or null; get(key); containsKey(key); size().
  JavaValue Call(std::string_view method, const JavaArgs& args) override;

 private:
  Entries::iterator Find(const std::string& key);

  Entries _entries;
};

}  // namespace engine
