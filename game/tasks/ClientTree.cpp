#include "game/tasks/ClientTree.h"

#include "engine/ai/BehaviorTreeBuilder.h"
#include "game/tasks/GoToEat.h"
#include "game/tasks/GoToSeat.h"
#include "game/tasks/GoToTakeFood.h"
#include "game/tasks/HaveNoFood.h"
#include "game/tasks/IsAngryLeave.h"
#include "game/tasks/IsEat.h"
#include "game/tasks/IsHappyLeave.h"
#include "game/tasks/IsWaitFood.h"
#include "game/tasks/Leave.h"
#include "game/tasks/PayTip.h"
#include "game/tasks/PlayRecover.h"
#include "game/tasks/PlayWalk.h"
#include "game/tasks/RequestFood.h"
#include "game/tasks/WaitFood.h"

namespace game {

// The courses loop for ever: the way out ends with the customer destroyed. The branches of
// the loop are in priority order; each guard aborts every branch after its own (lower
// priority) when its state comes about, and the meal and course branches also end
// themselves (self abort) when their own state goes.
engine::BehaviorTree ClientTree::Build() {
  using engine::AbortType;
  return engine::BehaviorTreeBuilder()
      .Sequence().Named("visit")
          .Action<PlayWalk>()
          .Action<GoToSeat>()
          .Action<PlayRecover>()
          .Repeat().Named("courses")
              .Selector().Named("next step")
                  .Sequence(AbortType::LowerPriority).Named("leave angry")
                      .Condition<IsAngryLeave>()
                      .Action<PlayWalk>()
                      .Action<Leave>()
                  .End()
                  .Sequence(AbortType::LowerPriority).Named("leave happy")
                      .Condition<IsHappyLeave>()
                      .Action<PayTip>()
                      .Action<PlayWalk>()
                      .Action<Leave>()
                  .End()
                  .Sequence(AbortType::Both).Named("meal")
                      .Condition<IsEat>()
                      .Action<PlayWalk>()
                      .Action<GoToTakeFood>()
                      .Action<GoToSeat>()
                      .Action<PlayRecover>()
                      .Action<GoToEat>()
                  .End()
                  .Sequence(AbortType::Self).Named("course")
                      .Condition<IsWaitFood>()
                      .Condition<HaveNoFood>()
                      .Action<RequestFood>()
                      .Action<WaitFood>()
                  .End()
              .End()
      .End()
      .Build();
}

}  // namespace game
