/*
 * Appends records to a small log and reads them back as JSON, checking one record's fields first
 * and then the rotation. The reader splits the file on newlines, so each record must stay on a
 * single line to parse.
 */
#include "host/AnalyticsLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/ScratchDirectory.h"

namespace host {
namespace {

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(AnalyticsLogTest, EventsAreJsonLinesAndTheFileRotatesAtItsLimit) {
  test::ScratchDirectory dir;
  AnalyticsLog log(dir.Path() / "data", 1024);
  auto params = foundation::JObject::New();
  params->Add("count", "1500");
  params->Add("level", 2.5);
  ASSERT_TRUE(log.Append("消耗货币", *params, 1700000000123));
  const std::vector<std::string> lines = Lines(log.file());
  ASSERT_EQ(lines.size(), 1u);
  const auto line = foundation::JObject::Parse(lines[0]);
  EXPECT_EQ(line->Get("time")->OptLong(0), 1700000000123);
  EXPECT_EQ(line->Get("event")->OptString(), "消耗货币");
  EXPECT_EQ(line->Get("params")->ToString(), R"({"count":"1500","level":2.5})");
  // The params text alone is 28 bytes, so 40 records exceed 1120 bytes and must pass the 1024
  // limit. The 200 spare bytes below leave room for a record that crosses it.
  for (int i = 0; i < 40; ++i) log.Append("tick", *params, i);
  EXPECT_TRUE(std::filesystem::exists(log.previous()));
  EXPECT_LT(std::filesystem::file_size(log.file()), 1024u + 200u);
  EXPECT_FALSE(Lines(log.file()).empty());
}

}  // namespace
}  // namespace host
