/*
 * Binds a marker on the control to the controller's ShowRedPoint, with the dot that BuildDot makes
 * there.
 */
#include "ui/redpoint/AllRedPoint.h"

#include "ui/redpoint/RedPointController.h"

namespace ui {

AllRedPoint& AllRedPoint::Attach(engine::GameObject& control, RedPointController& redPointController) {
  auto& marker = control.AddComponent<AllRedPoint>();
  marker.Bind(redPointController, redPointController.ShowRedPoint, BuildDot(control));
  return marker;
}

}  // namespace ui
