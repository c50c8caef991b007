#include "foundation/json/JsonTreeBuilder.h"

#include <utility>
#include <vector>

#include "foundation/json/JArray.h"
#include "foundation/json/JBool.h"
#include "foundation/json/JDouble.h"
#include "foundation/json/JFloat.h"
#include "foundation/json/JInt.h"
#include "foundation/json/JLong.h"
#include "foundation/json/JNull.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JString.h"
#include "foundation/json/JsonArena.h"
#include "foundation/json/JsonReader.h"

namespace foundation {
namespace {

// A child read but not yet placed: the children of an open collection wait here until
// it closes, so each collection gets one exactly sized array.
// Both hold their token once (counted), handed on to a collection or released on failure.
struct Pending {
  std::string_view name;  // in the arena; empty data for array elements
  JToken* token;
};

struct Open {
  JToken* collection;
  std::size_t firstChild;  // index into the pending list
  std::string_view name;   // the member name the collection itself is stored under
};

// Scratch lists kept between parses, so a parse needs no allocation for them.
struct Scratch {
  std::vector<Pending> pending;
  std::vector<Open> open;
  bool inUse = false;
};

class ArenaHold {
 public:
  explicit ArenaHold(JsonArena* arena) : _arena(arena) {}
  ~ArenaHold() { _arena->Release(); }
  ArenaHold(const ArenaHold&) = delete;
  ArenaHold& operator=(const ArenaHold&) = delete;

 private:
  JsonArena* _arena;
};

}  // namespace

JRef<JToken> JsonTreeBuilder::Build(std::string_view text) {
  JsonReader reader(text);
  if (!reader.Read()) return nullptr;

  JsonArena* arena = JsonArena::Create(text.size());
  ArenaHold hold(arena);

  thread_local Scratch shared;
  Scratch local;
  Scratch& scratch = shared.inUse ? local : shared;  // a parse inside a parse gets its own
  scratch.inUse = true;
  struct Done {
    Scratch& scratch;
    ~Done() {
      for (const Pending& pending : scratch.pending) {
        if (pending.token) detail::ReleaseToken(pending.token);
      }
      for (const Open& open : scratch.open) detail::ReleaseToken(open.collection);
      scratch.pending.clear();
      scratch.open.clear();
      scratch.inUse = false;
    }
  } done{scratch};

  auto place = [arena](auto* token) {
    token->_arena = arena;
    token->_refs = 1;
    arena->Retain();
    return token;
  };
  auto makeValue = [&]() -> JToken* {
    switch (reader.Token()) {
      case JsonToken::String: {
        auto* token = place(new (arena->Allocate(sizeof(JString))) JString());
        token->_value = JText::Borrow(arena->CopyText(reader.StringValue()));
        return token;
      }
      case JsonToken::Int: return place(new (arena->Allocate(sizeof(JInt))) JInt(reader.IntValue()));
      case JsonToken::Long: return place(new (arena->Allocate(sizeof(JLong))) JLong(reader.LongValue()));
      case JsonToken::Float: return place(new (arena->Allocate(sizeof(JFloat))) JFloat(reader.FloatValue()));
      case JsonToken::Double: return place(new (arena->Allocate(sizeof(JDouble))) JDouble(reader.DoubleValue()));
      case JsonToken::Boolean: return place(new (arena->Allocate(sizeof(JBool))) JBool(reader.BoolValue()));
      default: return place(new (arena->Allocate(sizeof(JNull))) JNull());
    }
  };

  JRef<JToken> root;
  std::string_view name;  // the member name read last, waiting for its value
  auto deliver = [&](JToken* token) {
    if (scratch.open.empty()) {
      root = JRef<JToken>::Adopt(token);
    } else {
      if (name.data() != nullptr) token->_name = JText::Borrow(name);
      scratch.pending.push_back({name, token});
    }
    name = {};
  };

  do {
    switch (reader.Token()) {
      case JsonToken::ObjectStart:
      case JsonToken::ArrayStart: {
        JToken* collection = reader.Token() == JsonToken::ObjectStart
                                 ? static_cast<JToken*>(place(new (arena->Allocate(sizeof(JObject))) JObject()))
                                 : place(new (arena->Allocate(sizeof(JArray))) JArray());
        scratch.open.push_back({collection, scratch.pending.size(), name});
        name = {};
        break;
      }
      case JsonToken::PropertyName: {
        const std::string_view read = reader.StringValue();
        // An empty name still needs a non-null view to tell it from "no name".
        name = read.empty() ? std::string_view(static_cast<const char*>(arena->Allocate(1, 1)), 0)
                            : arena->CopyText(read);
        break;
      }
      case JsonToken::ObjectEnd:
      case JsonToken::ArrayEnd: {
        const Open open = scratch.open.back();  // stays listed until delivered
        const std::size_t count = scratch.pending.size() - open.firstChild;
        Pending* children = scratch.pending.data() + open.firstChild;
        if (open.collection->IsArray()) {
          auto& array = static_cast<JArray&>(*open.collection);
          auto* storage = static_cast<JRef<JToken>*>(arena->Allocate(sizeof(JRef<JToken>) * count, alignof(JRef<JToken>)));
          for (std::size_t i = 0; i < count; ++i) {
            new (&storage[i]) JRef<JToken>(JRef<JToken>::Adopt(std::exchange(children[i].token, nullptr)));
          }
          array._storage = storage;
          array._count = array._capacity = static_cast<std::uint32_t>(count);
        } else {
          auto& object = static_cast<JObject&>(*open.collection);
          object._storage = arena->Allocate(sizeof(JObject::Member) * count, alignof(JObject::Member));
          object._capacity = static_cast<std::uint32_t>(count);
          object.PrepareIndex(static_cast<std::uint32_t>(count));
          for (std::size_t i = 0; i < count; ++i) {
            object.Store(children[i].name, JRef<JToken>::Adopt(std::exchange(children[i].token, nullptr)), true);
          }
        }
        scratch.pending.resize(open.firstChild);
        scratch.open.pop_back();
        name = open.name;
        deliver(open.collection);
        break;
      }
      default: deliver(makeValue()); break;
    }
  } while (reader.Read());
  return root;
}

}  // namespace foundation
