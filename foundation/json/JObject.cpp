/*
 * Stores members in insertion order in one block and finds them by name, scanning small objects
 * and probing an open-addressed hash index in larger ones. The index holds positions rather than
 * pointers, so it survives a move of the block but must be rebuilt when positions shift. Store
 * replaces in place or hands over to Append, which grows the block and keeps the index in step.
 * Merge combines two trees by name and copies what it takes over.
 */
#include "foundation/json/JObject.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <random>

#include "foundation/json/JArray.h"
#include "foundation/json/JNone.h"
#include "foundation/json/JToken.h"

namespace foundation {
namespace {

// A seed drawn once per process keeps a document from being built to collide in the
// index (which would make reading it quadratic).
std::uint32_t HashSeed() {
  static const std::uint32_t seed = [] {
    try {
      // random_device may throw when no entropy source is available; the address of the static
      // then supplies the seed.
      return static_cast<std::uint32_t>(std::random_device()());
    } catch (const std::exception&) {
      return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&seed) >> 4);
    }
  }();
  return seed;
}

std::uint32_t HashName(std::string_view name) {
  // FNV-1a over the seeded state, then a final mix so the low bits used by the index
  // depend on every byte.
  std::uint32_t hash = 2166136261u ^ HashSeed();
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  hash ^= hash >> 16;
  hash *= 0x85EBCA6Bu;
  hash ^= hash >> 13;
  hash *= 0xC2B2AE35u;
  hash ^= hash >> 16;
  return hash;
}

}  // namespace

JRef<JObject> JObject::New() { return JRef<JObject>(new JObject()); }

JObject::~JObject() {
  // Members go first, since their destructors still need the block they live in.
  DestroyItems<Member>();
  if (_storageOnHeap) ::operator delete(_storage);
  delete[] _index;
}

JRef<JObject> JObject::Parse(std::string_view json) {
  JRef<JToken> root = JToken::Parse(json);
  return root ? root->GetObject() : nullptr;
}

JRef<JObject> JObject::OptParse(std::string_view json) {
  if (auto object = OptParse(json, nullptr)) return object;
  return New();
}

JRef<JObject> JObject::OptParse(std::string_view json, JRef<JObject> def) {
  try {
    if (auto object = Parse(json)) return object;
  } catch (const std::exception&) {
  }
  return def;
}

int JObject::Find(std::string_view name) const {
  const Member* members = Members();
  if (_index == nullptr) {
    for (std::uint32_t i = 0; i < _count; ++i) {
      if (members[i].key.Equals(name)) return static_cast<int>(i);
    }
    return -1;
  }
  // Linear probing: a taken slot with another name sends the search to the next one, wrapping
  // through the mask, and a free slot proves the name absent. The loop ends because Append keeps
  // at least half of the slots free.
  for (std::uint32_t slot = HashName(name) & _indexMask;; slot = (slot + 1) & _indexMask) {
    const std::uint32_t entry = _index[slot];
    if (entry == 0) return -1;
    if (members[entry - 1].key.Equals(name)) return static_cast<int>(entry - 1);
  }
}

JRef<JToken> JObject::Lookup(std::string_view name) const {
  const int position = Find(name);
  // A missing name yields a JNone carrying that name, not a null reference, so callers can use the
  // result directly.
  if (position < 0) return JNone::New(name);
  return Members()[position].value;
}

void JObject::Store(std::string_view name, JRef<JToken> value, bool nameInArena) {
  const int position = Find(name);
  if (position >= 0) {
    Member& member = Members()[position];
    // The token takes the name from the stored key, and must do so before the move below empties
    // value.
    value->_name.Assign(member.key.View());
    member.value = std::move(value);
    return;
  }
  JText key;
  if (nameInArena) {
    key = JText::Borrow(name);
  } else {
    key.Assign(name);
  }
  Append(std::move(key), std::move(value));
}

void JObject::Append(JText key, JRef<JToken> value) {
  value->_name.Assign(key.View());  // no copy when the token already carries the name
  if (_count == _capacity) Reserve<Member>(std::max<std::uint32_t>(4, _capacity * 2));
  new (&Members()[_count]) Member{std::move(value), std::move(key)};
  ++_count;
  if (_index != nullptr) {
    // The index stays at most half full. Nine members get 64 slots, so the 33rd (66 > 64) triggers
    // a rebuild to 256.
    if (_count * 2 > _indexMask + 1) {
      RebuildIndex();
    } else {
      IndexInsert(_count - 1);
    }
  } else if (_count > ScanLimit) {
    // The ninth member ends scanning: the index is built over all members so far, not just the new
    // one.
    RebuildIndex();
  }
}

void JObject::RebuildIndex() {
  delete[] _index;
  _index = nullptr;
  _indexMask = 0;
  // Without an index Find scans, so an object that shrinks to the limit simply drops it.
  if (_count <= ScanLimit) return;
  const std::uint32_t slots = std::bit_ceil(_count * 4);
  // The trailing parentheses zero the slots, which marks them all as free.
  _index = new std::uint32_t[slots]();
  _indexMask = slots - 1;
  for (std::uint32_t i = 0; i < _count; ++i) IndexInsert(i);
}

void JObject::PrepareIndex(std::uint32_t expected) {
  // Only an empty object may be prepared: members already present would be missing from the new
  // index and Find would not see them.
  if (expected <= ScanLimit || _index != nullptr || _count != 0) return;
  // For 20 expected members this gives 64 slots. Append then fills the index from the first member
  // on, without a rebuild up to the expected count.
  const std::uint32_t slots = std::bit_ceil(expected * 2);
  _index = new std::uint32_t[slots]();
  _indexMask = slots - 1;
}

void JObject::IndexInsert(std::uint32_t position) {
  std::uint32_t slot = HashName(Members()[position].key.View()) & _indexMask;
  while (_index[slot] != 0) slot = (slot + 1) & _indexMask;
  _index[slot] = position + 1;
}

bool JObject::Remove(std::string_view name) {
  const int position = Find(name);
  if (position < 0) return false;
  Member* members = Members();
  std::move(members + position + 1, members + _count, members + position);
  members[--_count].~Member();
  // Members behind the removed one moved down by one, so their stored positions are stale. Freeing
  // a single slot would also cut probe chains that run through it.
  RebuildIndex();
  return true;
}

void JObject::Clear() {
  DestroyItems<Member>();
  // With no members left this just frees the index and returns to scanning.
  RebuildIndex();
}

std::vector<std::string> JObject::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(_count);
  for (std::uint32_t i = 0; i < _count; ++i) keys.emplace_back(Members()[i].key.View());
  return keys;
}

JRef<JObject> JObject::Merge(const JObject& other) {
  if (&other == this) return Self<JObject>();
  // Re-read other on every step and hold the member: merging may grow other when it is
  // itself nested inside this object.
  for (std::uint32_t i = 0; i < other._count; ++i) {
    const JRef<JToken> incoming = other.Members()[i].value;
    // The name is copied as text, because a view into other could dangle if its members move
    // during the merge.
    const std::string name(other.Members()[i].key.View());
    const int position = Find(name);
    const JRef<JToken> mine = position >= 0 ? Members()[position].value : nullptr;
    // With {"a":{"x":1}} here and {"a":{"y":2},"b":3} coming in, a is merged in place to hold x
    // and y, while b has no counterpart and is added as a copy.
    if (mine && mine->IsObject() && incoming->IsObject()) {
      static_cast<JObject&>(*mine).Merge(static_cast<const JObject&>(*incoming));
    } else if (mine && mine->IsArray() && incoming->IsArray()) {
      static_cast<JArray&>(*mine).Merge(static_cast<const JArray&>(*incoming));
    } else {
      Set(name, incoming->Copy());
    }
  }
  return Self<JObject>();
}

}  // namespace foundation
