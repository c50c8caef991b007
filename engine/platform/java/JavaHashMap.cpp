/*
 * Keeps a map as a plain list of pairs and answers Java-style calls on it by name. Each key access
 * goes through Find, a scan from the front, so its cost grows with the number of entries. Keys
 * must be strings; another kind of value throws in AsString.
 */
#include "engine/platform/java/JavaHashMap.h"

#include <algorithm>

#include "engine/platform/java/JavaException.h"
#include "engine/platform/java/JavaMethods.h"

namespace engine {

const JavaHashMap* JavaHashMap::From(const JavaValue& value) {
  if (value.kind() != JavaValue::Kind::Object) return nullptr;
  return dynamic_cast<const JavaHashMap*>(value.AsObject().get());
}

JavaHashMap::Entries::iterator JavaHashMap::Find(const std::string& key) {
  return std::find_if(_entries.begin(), _entries.end(), [&](const auto& entry) { return entry.first == key; });
}

JavaValue JavaHashMap::Call(std::string_view method, const JavaArgs& args) {
  if (method == "size") {
    JavaMethods::ExpectCount(args, 0, "HashMap.size");
    return JavaValue::Int(static_cast<std::int32_t>(_entries.size()));
  }
  if (method == "put") {
    JavaMethods::ExpectCount(args, 2, "HashMap.put");
    const std::string& key = args[0].AsString();
    const auto it = Find(key);
    // Only a key that is not there yet is appended, so keys stay unique and a replaced value keeps
    // its entry's first position.
    if (it == _entries.end()) {
      _entries.emplace_back(key, args[1]);
      return JavaValue();
    }
    // Stores the new value and returns the old one in one step.
    return std::exchange(it->second, args[1]);
  }
  if (method == "get" || method == "containsKey") {
    JavaMethods::ExpectCount(args, 1, "HashMap.get");
    const auto it = Find(args[0].AsString());
    if (method == "containsKey") return JavaValue::Boolean(it != _entries.end());
    // A missing key and a key stored with null both give null here; containsKey tells them apart.
    return it == _entries.end() ? JavaValue() : it->second;
  }
  throw JavaException("no method '" + std::string(method) + "' on " + kClassName);
}

}  // namespace engine
