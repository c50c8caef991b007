// The version label: before its first frame it shows the configuration's version.
#pragma once

#include "engine/core/Component.h"

namespace ui {

class VersionText : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace ui
