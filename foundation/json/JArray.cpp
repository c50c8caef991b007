/*
 * Keeps the child references in the storage block inherited from JCollection, where slots below
 * _count hold constructed references and the rest is raw memory. Add and Insert turn a null item
 * into a JNull and grow the block through Reserve when it is full. Merge overlays another array by
 * position and recurses into nested containers together with JObject::Merge.
 */
#include "foundation/json/JArray.h"

#include <algorithm>

#include "foundation/json/JIndexOutOfRangeException.h"
#include "foundation/json/JNull.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JToken.h"
#include "foundation/json/JsonException.h"

namespace foundation {
namespace {

JRef<JToken> OrNull(JRef<JToken> item) { return item ? std::move(item) : JRef<JToken>(JNull::New()); }

}  // namespace

JRef<JArray> JArray::New() { return JRef<JArray>(new JArray()); }

JArray::~JArray() {
  // The references are destroyed before their block is released; a block that is not on the heap
  // belongs to a document's arena and is not freed here.
  DestroyItems<JRef<JToken>>();
  if (_storageOnHeap) ::operator delete(_storage);
}

JRef<JArray> JArray::Parse(std::string_view json) {
  JRef<JToken> root = JToken::Parse(json);
  return root ? root->GetArray() : nullptr;
}

JRef<JArray> JArray::OptParse(std::string_view json) {
  // The null default marks failure, so an empty array is allocated only when it is needed.
  if (auto array = OptParse(json, nullptr)) return array;
  return New();
}

JRef<JArray> JArray::OptParse(std::string_view json, JRef<JArray> def) {
  try {
    if (auto array = Parse(json)) return array;
  } catch (const std::exception&) {
  }
  return def;
}

void JArray::CheckIndex(long long index) const {
  if (index < 0 || index >= static_cast<long long>(_count)) {
    throw JIndexOutOfRangeException(index, static_cast<int>(_count), Name());
  }
}

const JRef<JToken>& JArray::At(int index) const {
  CheckIndex(index);
  return Elements()[index];
}

void JArray::Add(JRef<JToken> item) {
  // Starting from no storage the capacity goes 4, 8, 16. Reserve moves the elements to a new
  // block, so pointers from Elements() must be fetched again afterwards.
  if (_count == _capacity) Reserve<JRef<JToken>>(std::max<std::uint32_t>(4, _capacity * 2));
  new (&Elements()[_count]) JRef<JToken>(OrNull(std::move(item)));
  ++_count;
}

void JArray::Insert(int index, JRef<JToken> item) {
  if (index < 0 || index > static_cast<int>(_count)) {
    throw JIndexOutOfRangeException(index, static_cast<int>(_count), Name());
  }
  if (_count == _capacity) Reserve<JRef<JToken>>(std::max<std::uint32_t>(4, _capacity * 2));
  JRef<JToken>* elements = Elements();
  // The slot past the end is raw memory, so an empty reference is constructed there before
  // move_backward assigns into it. Inserting at 1 into three elements moves slot 2 to 3, then 1 to
  // 2, and slot 1 is overwritten below.
  new (&elements[_count]) JRef<JToken>();
  std::move_backward(elements + index, elements + _count, elements + _count + 1);
  elements[index] = OrNull(std::move(item));
  ++_count;
}

bool JArray::Remove(const JRef<JToken>& item) {
  const int index = IndexOf(item);
  if (index < 0) return false;
  RemoveAt(index);
  return true;
}

void JArray::RemoveAt(int index) {
  CheckIndex(index);
  JRef<JToken>* elements = Elements();
  std::move(elements + index + 1, elements + _count, elements + index);
  // After the shift the last slot is surplus: it is destroyed and the count lowered, while the
  // capacity stays for later adds.
  elements[--_count].~JRef<JToken>();
}

void JArray::Clear() { DestroyItems<JRef<JToken>>(); }

int JArray::IndexOf(const JRef<JToken>& item) const {
  const JRef<JToken>* elements = Elements();
  for (std::uint32_t i = 0; i < _count; ++i) {
    if (elements[i] == item) return static_cast<int>(i);
  }
  return -1;
}

void JArray::CopyTo(std::span<JRef<JToken>> array, int start) const {
  // The sign is tested first, because a negative start would become a huge value in the cast.
  if (start < 0 || static_cast<std::size_t>(start) + _count > array.size()) {
    throw JsonException("Destination array is too small");
  }
  std::copy(Elements(), Elements() + _count, array.begin() + start);
}

JRef<JToken> JArray::First() const { return _count == 0 ? nullptr : Elements()[0]; }

JRef<JToken> JArray::Last() const { return _count == 0 ? nullptr : Elements()[_count - 1]; }

JRef<JArray> JArray::Merge(const JArray& other) {
  if (&other == this) return Self<JArray>();
  // Re-read other on every step and hold the element: merging may grow other when it
  // is itself nested inside this array.
  for (std::uint32_t i = 0; i < other._count; ++i) {
    const JRef<JToken> incoming = other.Elements()[i];
    // Each Add raises _count by one, so past the old end i equals _count and the copy lands at
    // position i: two elements overlaid by three end up as three.
    if (i >= _count) {
      Add(incoming->Copy());
      continue;
    }
    const JRef<JToken> mine = Elements()[i];
    if (mine->IsObject() && incoming->IsObject()) {
      static_cast<JObject&>(*mine).Merge(static_cast<const JObject&>(*incoming));
    } else if (mine->IsArray() && incoming->IsArray()) {
      static_cast<JArray&>(*mine).Merge(static_cast<const JArray&>(*incoming));
    } else {
      Elements()[i] = incoming->Copy();
    }
  }
  return Self<JArray>();
}

}  // namespace foundation
