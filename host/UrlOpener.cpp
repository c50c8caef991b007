/*
 * Hands a checked web address to xdg-open as a child process. Open tests the address, builds the
 * argument list and gives it to the launcher, or to Spawn when there is none. Spawn records the
 * child's ID, and ReapFinished collects the children that have ended, before the next spawn and on
 * destruction, so they do not pile up as zombies.
 */
#include "host/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

extern char** environ;

namespace host {
namespace {

constexpr std::size_t kMaxLength = 2048;

// The prefix must be given in lower case, since only the text is lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

UrlOpener::UrlOpener(Launcher launcher) : _launcher(std::move(launcher)) {}

UrlOpener::~UrlOpener() { ReapFinished(); }

bool UrlOpener::IsWebAddress(std::string_view url) {
  if (url.size() > kMaxLength) return false;
  std::string_view rest;
  if (StartsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else if (StartsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else
    return false;
  const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0x7f;
  });
  // With no path, query or fragment this is npos, and the whole rest counts as the host part.
  const std::size_t hostEnd = rest.find_first_of("/?#");
  const std::string_view hostPart = rest.substr(0, hostEnd);
  return clean && !hostPart.empty() && hostPart.front() != '@' && hostPart.front() != ':';
}

// Addresses can carry a login token in their query (the user centre's does): only the
// part before the path reaches the log.
std::string UrlOpener::Describe(std::string_view url) {
  const std::size_t scheme = url.find("://");
  const std::size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
  const std::size_t pathStart = url.find_first_of("/?#", hostStart);
  // npos is the largest size, so an address without a path is cut at 100 bytes.
  std::string shown(url.substr(0, std::min<std::size_t>(pathStart, 100)));
  if (pathStart != std::string_view::npos || url.size() > 100) shown += "/...";
  return shown;
}

bool UrlOpener::Open(std::string_view url) {
  if (!IsWebAddress(url)) {
    engine::Log::Warning("the host refused to open \"", Describe(url), "\": only http and https addresses open");
    return false;
  }
  const std::vector<std::string> argv = {"xdg-open", std::string(url)};
  // True means only that the program was started, not that a page appeared.
  const bool started = _launcher ? _launcher(argv) : Spawn(argv);
  if (!started) engine::Log::Warning("the browser could not be started for ", Describe(url));
  return started;
}

bool UrlOpener::Spawn(const std::vector<std::string>& argv) {
  ReapFinished();
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  // The list must end in a null pointer. The other pointers stay valid because argv outlives the
  // call.
  args.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  _children.push_back(child);
  return true;
}

// xdg-open returns as soon as the browser is asked; children are collected without waiting.
void UrlOpener::ReapFinished() {
  // waitpid returns 0 for a child still running, which stays listed; the child's ID (now
  // collected) or -1 (an error) drops it.
  std::erase_if(_children, [](int child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace host
