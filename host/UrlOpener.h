// Opens web addresses in the system browser: xdg-open started directly (no shell, the
// address one argument), and only for http and https addresses of sane shape, so a page
// the game is told to open can never run a command or open a local file.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class UrlOpener {
 public:
  // Starts a program with these arguments (argv[0] first); false when it could not start.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

  // With no launcher, xdg-open is spawned for real.
  explicit UrlOpener(Launcher launcher = nullptr);
  ~UrlOpener();
  UrlOpener(const UrlOpener&) = delete;
  UrlOpener& operator=(const UrlOpener&) = delete;

  // An http or https address with a host, no blanks or control characters, at most 2048 bytes.
  static bool IsWebAddress(std::string_view url);
  // The address as a log line may show it: scheme and host only.
  static std::string Describe(std::string_view url);
  // Opens it; false (with a log line) when the address is refused or the browser did not start.
  bool Open(std::string_view url);

 private:
  bool Spawn(const std::vector<std::string>& argv);
  void ReapFinished();

  Launcher _launcher;
  std::vector<int> _children;
};

}  // namespace host
