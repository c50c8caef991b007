/*
 * Keeps callable functions in a map by name and runs the one asked for. Invoke passes the values
 * on unchecked, so a method that needs a fixed number of them calls ExpectCount itself before
 * indexing into them.
 */
#include "engine/platform/java/JavaMethods.h"

#include "engine/platform/java/JavaException.h"

namespace engine {

void JavaMethods::Define(std::string name, Method method) { _methods[std::move(name)] = std::move(method); }

// The map's std::less<> comparator lets find take the string_view without building a std::string.
bool JavaMethods::Has(std::string_view name) const { return _methods.find(name) != _methods.end(); }

JavaValue JavaMethods::Invoke(std::string_view owner, std::string_view name, const JavaArgs& args) const {
  const auto it = _methods.find(name);
  if (it == _methods.end())
    throw JavaException("no method '" + std::string(name) + "' on " + std::string(owner));
  return it->second(args);
}

void JavaMethods::ExpectCount(const JavaArgs& args, std::size_t count, std::string_view method) {
  if (args.size() != count)
    throw JavaException(std::string(method) + " takes " + std::to_string(count) + " values, not " +
                        std::to_string(args.size()));
}

}  // namespace engine
