// What a test may change of the engine's process-wide state, given back after every test
// (TestMain installs it for every test program): the screen size; and a world that is
// still current once its test has ended is reported, since the next test would find it.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace test {

class EngineStateGuard final : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override {
    _width = engine::Screen::width();
    _height = engine::Screen::height();
  }
  void OnTestEnd(const testing::TestInfo& test) override {
    engine::Screen::SetSize(_width, _height);
    if (engine::World::Current() != nullptr)
      ADD_FAILURE() << test.test_suite_name() << "." << test.name() << " left a world current after it ended";
  }

 private:
  int _width = engine::Screen::kDefaultWidth;
  int _height = engine::Screen::kDefaultHeight;
};

}  // namespace test
