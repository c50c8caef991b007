// The kinds of token the JSON reader reports.
#pragma once

namespace foundation {

enum class JsonToken {
  None,
  ObjectStart,
  PropertyName,
  ObjectEnd,
  ArrayStart,
  ArrayEnd,
  Int,
  Long,
  Float,
  Double,
  String,
  Boolean,
  Null,
};

}  // namespace foundation
