#include <gtest/gtest.h>

#include <sstream>

#include "app/ServingDemo.h"

namespace app {
namespace {

// Every plate made is on the counter or was taken, whatever the moment the run stops.
TEST(ServingDemoTest, NoPlateIsLostOnTheWay) {
  for (double seconds : {0.0, 3.0, 10.0, 60.0}) {
    SCOPED_TRACE(seconds);
    ServingDemo demo;
    demo.Run(seconds);
    const DemoTally& tally = demo.tally();
    EXPECT_EQ(tally.platesMade, demo.PlatesOnCounter() + tally.platesTaken);
    EXPECT_GE(tally.platesHandedOut, tally.platesTaken);
    EXPECT_GE(tally.platesTaken, tally.platesEaten);
    if (seconds >= 10) {
      EXPECT_GT(tally.platesEaten, 0);
      EXPECT_GT(tally.worthEaten, 0);
    }
  }
}

TEST(ServingDemoTest, ReportsWhatHappened) {
  ServingDemo demo;
  demo.Run(10);
  std::ostringstream report;
  demo.WriteReport(report);
  for (const char* line : {"10.00 s of simulated time", "plates made:", "plates handed out:", "plates taken:"})
    EXPECT_NE(report.str().find(line), std::string::npos) << report.str();
}

}  // namespace
}  // namespace app
