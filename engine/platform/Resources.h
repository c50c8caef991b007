// The assets folder that ships with the program: named resources and raw files, loaded now or on the frame loop.
//
// Two kinds of read:
//   Load(path, type)   a resource by name, the extension left out ("en/OrvoText" finds
//                      en/OrvoText.json); a name that carries its extension is found too.
//   ReadAsset(path)    a raw application file by its exact name ("language.txt").
// Paths are relative to the assets folder and use '/'. A path that does not exist gives
// nothing; a path that would leave the folder (absolute, "..", or a link pointing
// outside) gives nothing and a warning. Neither ever throws.
//
// The assets folder is, in this order: the one set with SetRoot (the program's setting),
// the BISTRO_ASSETS environment variable, "assets" next to the executable, the fallback
// set with SetFallbackRoot (the program passes its source tree's folder).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
 public:
  // Which files a named resource may be: texts (.json, .txt, .xml, ...), binary blobs
  // (.bytes, .bin) or any file at all.
  enum class Type { Any, Text, Binary };

  // The content of a resource or raw file: text, or bytes held in a string.
  using Content = std::optional<std::string>;
  using Callback = std::function<void(Content)>;

  static void SetRoot(std::filesystem::path root);
  static void SetFallbackRoot(std::filesystem::path root);
  // The folder in use, or empty when none of the candidates exists.
  static std::filesystem::path Root();

  static Content Load(std::string_view path, Type type = Type::Any);
  static Content ReadAsset(std::string_view path);

  // The same reads, made and delivered to onDone on the next frame of the current world's
  // loop; with no world alive they complete at once.
  static void LoadAsync(std::string_view path, Type type, Callback onDone);
  static void LoadAsync(std::string_view path, Callback onDone) { LoadAsync(path, Type::Any, std::move(onDone)); }
  static void ReadAssetAsync(std::string_view path, Callback onDone);

 private:
  static void Schedule(std::function<void()> job);
};

}  // namespace engine
