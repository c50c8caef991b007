/*
 * Composes the full text before the base is constructed: index 5 in an array of 3 named list gives
 * Index 5 out of array range! (count=3,name="list").
 */
#include "foundation/json/JIndexOutOfRangeException.h"

namespace foundation {
namespace {

std::string IndexMessage(long long index, int count, std::string_view name) {
  std::string message = "Index " + std::to_string(index) + " out of array range! (count=" +
                        std::to_string(count) + ",name=\"";
  message.append(name).append("\")");
  return message;
}

}  // namespace

JIndexOutOfRangeException::JIndexOutOfRangeException(long long index, int count, std::string_view name)
    : JsonException(IndexMessage(index, count, name)) {}

}  // namespace foundation
