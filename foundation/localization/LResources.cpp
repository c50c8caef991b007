/*
 * Finds a resource by trying a list of paths in order and returning the first content that tests
 * true. The two templates hold the two-step search, localized then plain, and take the actual read
 * as a parameter; Load has its own three-step search.
 */
#include "foundation/localization/LResources.h"

#include <string>

#include "foundation/localization/Localization.h"

namespace foundation {
namespace {

using engine::Resources;

// Reads the localized path and, when that gives nothing, the plain one.
template <typename Read>
LResources::Content LocalizedThenPlain(std::string_view path, Read read) {
  if (auto content = read(Localization::ConvertAssetPath(path))) return content;
  return read(std::string(path));
}

// The same, where each read completes on a later frame.
template <typename ReadAsync>
void LocalizedThenPlainAsync(std::string_view path, ReadAsync readAsync, LResources::Callback onDone) {
  // The path is copied into plain because the caller's view may be gone when the first read
  // completes.
  readAsync(Localization::ConvertAssetPath(path),
            [plain = std::string(path), readAsync, onDone = std::move(onDone)](LResources::Content content) mutable {
              // An empty onDone is tested before the call, since calling an empty std::function
              // would throw.
              if (content) {
                if (onDone) onDone(std::move(content));
                return;
              }
              // The second read hands over onDone itself, so its result is reported even when it
              // is empty.
              readAsync(plain, std::move(onDone));
            });
}

}  // namespace

LResources::Content LResources::Load(std::string_view path, Type type) {
  if (auto content = Resources::Load(Localization::ConvertAssetPath(path), type)) return content;
  // With path "ui/logo" this step asks for "en/ui/logo"; the asynchronous loads have no such step.
  if (auto content = Resources::Load("en/" + std::string(path), type)) return content;
  return Resources::Load(path, type);
}

void LResources::LoadAsync(std::string_view path, Type type, Callback onDone) {
  const auto read = [type](const std::string& at, Callback done) { Resources::LoadAsync(at, type, std::move(done)); };
  LocalizedThenPlainAsync(path, read, std::move(onDone));
}

LResources::Content LResources::ReqFile(std::string_view path) {
  return LocalizedThenPlain(path, [](const std::string& at) { return Resources::Load(at, Type::Any); });
}

LResources::Content LResources::ReadAsset(std::string_view path) {
  return LocalizedThenPlain(path, [](const std::string& at) { return Resources::ReadAsset(at); });
}

void LResources::ReadAssetAsync(std::string_view path, Callback onDone) {
  const auto read = [](const std::string& at, Callback done) { Resources::ReadAssetAsync(at, std::move(done)); };
  LocalizedThenPlainAsync(path, read, std::move(onDone));
}

}  // namespace foundation
