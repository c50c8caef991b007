// The widget gallery as a program run (`bistro --gallery`): in a window until it is
// closed (or --seconds pass), or headless for --seconds (default one) on the fixed frame
// clock; --screenshot writes what it shows.
#pragma once

#include <iosfwd>

#include "app/CommandLine.h"

namespace app {

class GallerySession {
 public:
  explicit GallerySession(const CommandLine& options) : _options(options) {}
  int Run(std::ostream& out);

 private:
  CommandLine _options;
};

}  // namespace app
