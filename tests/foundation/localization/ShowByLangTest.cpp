/*
 * Checks the component that switches objects on or off depending on whether the current language
 * is in its list. It acts on its targets, or on its own object when none are given. The tests read
 * the result right after adding it, so the language must be set beforehand.
 */
#include "foundation/localization/ShowByLang.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "foundation/localization/Localization.h"

namespace foundation {
namespace {

class ShowByLangTest : public ::testing::Test {
 protected:
  void TearDown() override { Localization::SetLanguage(LanguageEnum::unkonwn); }
  engine::World world;
};

TEST_F(ShowByLangTest, ShowsOrHidesByWhetherTheLanguageIsListed) {
  struct Case {
    LanguageEnum language;
    bool show;
    bool expectedActive;
  };
  // The object is active when "listed" equals the show flag: en is not in the list, so with show
  // set to false it is shown.
  const std::vector<Case> cases = {
      {LanguageEnum::zh, true, true},
      {LanguageEnum::en, true, false},
      {LanguageEnum::zh, false, false},
      {LanguageEnum::en, false, true},
  };
  for (const Case& c : cases) {
    Localization::SetLanguage(c.language);
    engine::GameObject& panel = world.CreateObject("panel");
    engine::GameObject& first = panel.AddChild("first");
    engine::GameObject& second = panel.AddChild("second");
    panel.AddComponent<ShowByLang>(std::vector{LanguageEnum::zh, LanguageEnum::zht}, c.show,
                                   std::vector<engine::Ref<engine::GameObject>>{&first, &second});
    EXPECT_EQ(first.activeSelf(), c.expectedActive);
    EXPECT_EQ(second.activeSelf(), c.expectedActive);
    EXPECT_TRUE(panel.activeSelf());  // with targets, the own object is left alone

    engine::GameObject& own = world.CreateObject("own");
    // Without targets the component switches the object it sits on.
    own.AddComponent<ShowByLang>(std::vector{LanguageEnum::zh}, c.show);
    EXPECT_EQ(own.activeSelf(), c.expectedActive);
  }
}

TEST_F(ShowByLangTest, SkipsTargetsThatAreGone) {
  engine::GameObject& panel = world.CreateObject("panel");
  engine::Ref<engine::GameObject> gone(&world.CreateObject("gone"));
  world.Destroy(*gone);
  // The step lets the destruction take effect, and the reference must be empty before the
  // component sees it.
  world.Step(0.016f);
  ASSERT_FALSE(gone);
  panel.AddComponent<ShowByLang>(std::vector{LanguageEnum::zh}, true, std::vector{gone});
  // The language is not zh here, so acting on its own object would have hidden the panel. A list
  // whose targets are gone is therefore not treated as an empty list.
  EXPECT_TRUE(panel.activeSelf());
}

}  // namespace
}  // namespace foundation
