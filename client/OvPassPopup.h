// The account dialog's small about panel: the feedback page, the terms and the privacy
// policy, each opened as the dialog opens them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace GameClient {

class OVPassUI;

class OvPassPopup : public engine::Component {
 public:
  engine::Ref<OVPassUI> dialog;

  void Open();
  void Close();
  void DoFeedBack();
  void DoTerms();
  void DoPrivacy();
};

}  // namespace GameClient
