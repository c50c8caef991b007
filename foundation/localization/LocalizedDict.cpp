/*
 * Fills one shared dictionary from text tables and answers lookups from it. Load adds to what
 * earlier calls left, so the later table wins on a shared key. Entries keep the text of the
 * language they were loaded in until UnLoad or another Load replaces them.
 */
#include "foundation/localization/LocalizedDict.h"

#include <utility>

#include "engine/core/Log.h"
#include "foundation/json/JObject.h"
#include "foundation/localization/LResources.h"
#include "foundation/localization/LocalizedUtil.h"

namespace foundation {

LocalizedDict& LocalizedDict::Ins() {
  static LocalizedDict instance;
  return instance;
}

void LocalizedDict::Load(std::string_view dictionaryPath) {
  const auto text = LResources::Load(dictionaryPath, LResources::Type::Text);
  if (!text) {
    engine::Log::Error("没有找到当前语言对应的资源", dictionaryPath);
    return;
  }
  const JRef<JObject> table = JObject::Parse(*text);
  if (!table) {
    engine::Log::Error("text table is not a JSON object: ", dictionaryPath);
    return;
  }
  // Read every text before adding any, so a table that fails to read adds nothing.
  std::vector<std::pair<std::string, std::string>> entries;
  entries.reserve(table->Count());
  for (const JRef<JToken>& member : *table) entries.emplace_back(member->Name(), member->AsString());
  for (auto& [key, value] : entries) {
    // When the key exists, try_emplace leaves its arguments untouched, so value can still be moved
    // in below.
    auto [it, added] = _dict.try_emplace(key, value);
    if (added) continue;
    engine::Log::Error("发现重复的key", key, ",将替换该key对应的值");
    it->second = std::move(value);
  }
}

std::string LocalizedDict::Localized(std::string_view key, const std::vector<std::string>& args) const {
  const auto it = _dict.find(key);
  std::string text;
  // Without arguments Format is skipped, so "{0}" and "{{" stay as written.
  if (it != _dict.end()) text = args.empty() ? it->second : LocalizedUtil::Format(it->second, args);
  if (text.empty()) {
    engine::Log::Error("没有找到相应的本地化字符串:", key);
    return std::string(key);
  }
  // Runs after formatting, so "$$$" inside an argument becomes a line break as well.
  return LocalizedUtil::RecoverNewLine(text);
}

}  // namespace foundation
