/*
 * Shows or hides the about panel and hands its three actions to the account dialog; when the Ref
 * to the dialog gives null, an action does nothing.
 */
#include "client/OvPassPopup.h"

#include "client/OVPassUI.h"
#include "engine/core/GameObject.h"

namespace GameClient {

void OvPassPopup::Open() { gameObject().SetActive(true); }
void OvPassPopup::Close() { gameObject().SetActive(false); }

void OvPassPopup::DoFeedBack() {
  if (OVPassUI* owner = dialog.get()) owner->DoFeedBack();
}
void OvPassPopup::DoTerms() {
  if (OVPassUI* owner = dialog.get()) owner->DoTerms();
}
void OvPassPopup::DoPrivacy() {
  if (OVPassUI* owner = dialog.get()) owner->DoPrivacy();
}

}  // namespace GameClient
