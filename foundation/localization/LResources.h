// Resources in the current language: the language's folder first, then the fallbacks.
//
// Load tries the current language's folder, then "en/", then the plain path. The loads
// through the loader's other entry points (asynchronous loads, ReqFile and the raw
// application files) try the current language's folder and then the plain path.
#pragma once

#include <string_view>

#include "engine/platform/Resources.h"

namespace foundation {

class LResources {
 public:
  using Type = engine::Resources::Type;
  using Content = engine::Resources::Content;
  using Callback = engine::Resources::Callback;

  static Content Load(std::string_view path) { return Load(path, Type::Any); }
  static Content Load(std::string_view path, Type type);

  static void LoadAsync(std::string_view path, Callback onDone) { LoadAsync(path, Type::Any, std::move(onDone)); }
  static void LoadAsync(std::string_view path, Type type, Callback onDone);
  static Content ReqFile(std::string_view path);

  // Raw application files ("language.txt", ...), by their exact name.
  static Content ReadAsset(std::string_view path);
  static void ReadAssetAsync(std::string_view path, Callback onDone);
};

}  // namespace foundation
