/*
 * Sets the iterator bounds in bytes, because the distance between children depends on the concrete
 * kind; a Member starts with its value, so stepping by its size lands on the next child.
 */
#include "foundation/json/JCollection.h"

#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"

namespace foundation {

std::size_t JCollection::Stride() const {
  return GetKind() == Kind::Array ? sizeof(JRef<JToken>) : sizeof(JObject::Member);
}

JCollection::Iterator JCollection::begin() const {
  return Iterator(static_cast<const std::byte*>(_storage), Stride());
}

JCollection::Iterator JCollection::end() const {
  const std::size_t stride = Stride();
  return Iterator(static_cast<const std::byte*>(_storage) + stride * _count, stride);
}

}  // namespace foundation
