/*
 * Lets a drawing's sorting layer be set by name or by id. Both setters check first and keep the
 * old layer on a bad value, logging a warning, so the stored id is one that SortingLayers knows.
 */
#include "engine/render/Drawable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SortingLayers.h"

namespace engine {

std::string_view Drawable::sortingLayerName() const { return SortingLayers::NameOf(_layer); }

void Drawable::SetSortingLayerName(std::string_view name) {
  const int id = SortingLayers::IdOf(name);
  if (id < 0) {
    Log::Warning("no sorting layer \"", name, "\" (on \"", gameObject().name(), "\"); the layer stays ",
                 sortingLayerName());
    return;
  }
  _layer = id;
}

void Drawable::SetSortingLayerID(int id) {
  if (id < 0 || id >= SortingLayers::Count()) {
    Log::Warning("no sorting layer with id ", id, " (on \"", gameObject().name(), "\")");
    return;
  }
  _layer = id;
}

}  // namespace engine
