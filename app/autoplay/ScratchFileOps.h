// File calls for the autoplayer's throwaway store: the same write-outs without waiting for
// the disk (no fsync), since the store is deleted when the run ends.
#pragma once

#include "engine/platform/FileOps.h"

namespace app {

class ScratchFileOps final : public engine::FileOps {
 public:
  std::error_code WriteDurably(const std::filesystem::path& file, std::string_view bytes) override;
  std::error_code SyncDirectory(const std::filesystem::path&) override { return {}; }
};

}  // namespace app
