/*
 * Feeds addresses to an opener whose launcher only records, then checks which ones start a program
 * and with which arguments. A separate test covers the shortened form used for logging.
 */
#include "host/UrlOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host {
namespace {

TEST(UrlOpenerTest, OnlyWebAddressesOpenAndTheAddressIsOneArgument) {
  std::vector<std::vector<std::string>> started;
  UrlOpener opener([&](const std::vector<std::string>& argv) {
    started.push_back(argv);
    return true;
  });
  struct Case {
    std::string url;
    bool opens;
  };
  // The scheme matches in any letter case, but a host must follow it, and spaces or line breaks
  // refuse the address. The last entry is 3012 characters long.
  const std::vector<Case> cases = {
      {"https://example.com/page?a=1#top", true},
      {"HTTP://example.com", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--x", false},
      {"https://example.com/$(reboot)", true},  // harmless: no shell ever reads it
      {"ftp://example.com", false},
      {"https://" + std::string(3000, 'a') + ".com", false},
  };
  for (const Case& c : cases) {
    started.clear();
    EXPECT_EQ(opener.Open(c.url), c.opens) << c.url;
    if (c.opens) {
      EXPECT_EQ(started, (std::vector<std::vector<std::string>>{{"xdg-open", c.url}})) << c.url;
    } else {
      // A false result is not enough: the launcher must not have been called.
      EXPECT_TRUE(started.empty()) << c.url;
    }
  }
}

TEST(UrlOpenerTest, TheLogShowsNoPathOrQuery) {
  // The host stays readable, and what follows it becomes three dots. An address without a path is
  // left unchanged.
  EXPECT_EQ(UrlOpener::Describe("https://accounts.example.com/user/my.html?data={\"token\":\"t0k3n\"}"),
            "https://accounts.example.com/...");
  EXPECT_EQ(UrlOpener::Describe("https://example.com"), "https://example.com");
}

}  // namespace
}  // namespace host
