#include "foundation/json/JsonTreeBuilder.h"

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
struct Pending {
  std::string_view name;  // in the arena; empty data for array elements
  JRef<JToken> token;
};

struct Open {
  JRef<JToken> collection;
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
      scratch.pending.clear();
      scratch.open.clear();
      scratch.inUse = false;
    }
  } done{scratch};

  auto place = [arena](auto* token) {
    token->_arena = arena;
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
  auto deliver = [&](JRef<JToken> token) {
    if (scratch.open.empty()) {
      root = std::move(token);
    } else {
      if (name.data() != nullptr) token->_name = JText::Borrow(name);
      scratch.pending.push_back({name, std::move(token)});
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
        scratch.open.push_back({JRef<JToken>(collection), scratch.pending.size(), name});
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
        Open open = std::move(scratch.open.back());
        scratch.open.pop_back();
        const std::size_t count = scratch.pending.size() - open.firstChild;
        Pending* children = scratch.pending.data() + open.firstChild;
        if (open.collection->IsArray()) {
          auto& array = static_cast<JArray&>(*open.collection);
          auto* storage = static_cast<JRef<JToken>*>(arena->Allocate(sizeof(JRef<JToken>) * count, alignof(JRef<JToken>)));
          for (std::size_t i = 0; i < count; ++i) new (&storage[i]) JRef<JToken>(std::move(children[i].token));
          array._storage = storage;
          array._count = array._capacity = static_cast<std::uint32_t>(count);
        } else {
          auto& object = static_cast<JObject&>(*open.collection);
          object._storage = arena->Allocate(sizeof(JObject::Member) * count, alignof(JObject::Member));
          object._capacity = static_cast<std::uint32_t>(count);
          for (std::size_t i = 0; i < count; ++i) {
            object.Store(children[i].name, std::move(children[i].token), true);
          }
        }
        scratch.pending.erase(scratch.pending.begin() + static_cast<std::ptrdiff_t>(open.firstChild), scratch.pending.end());
        name = open.name;
        deliver(std::move(open.collection));
        break;
      }
      default: deliver(JRef<JToken>(makeValue())); break;
    }
  } while (reader.Read());
  return root;
}

}  // namespace foundation
