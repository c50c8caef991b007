// A running bistro-services on a free loopback port, with its own database and settings file;
// started as a child process and killed afterwards. Start waits (bounded) for the line that
// says the port is bound, never a fixed time.
#pragma once

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

// Runs the server binary as a child whose standard output goes into a pipe, and learns its address
// from the line it prints there. The constructor writes the settings file, spawns the child and
// blocks until that address is read, so Url() is filled once construction succeeds. The destructor
// stops the child and waits for its exit, but leaves the folder and its files in place.
extern char** environ;

namespace testsupport {

class ServicesProcess {
 public:
  ServicesProcess(const std::filesystem::path& folder, const std::string& settings) : _folder(folder) {
    std::filesystem::create_directories(folder);
    WriteSettings(settings);
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("services: no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Named strings, because argv keeps only their c_str() pointers, which must stay valid until
    // the spawn returns.
    const std::string db = Database().string();
    const std::string settingsFile = SettingsFile().string();
    const char* argv[] = {BISTRO_SERVICES_BINARY, "--port", "0", "--db", db.c_str(), "--settings",
                          settingsFile.c_str(), nullptr};
    const int spawned = posix_spawn(&_pid, BISTRO_SERVICES_BINARY, &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) throw std::runtime_error("services: cannot start " BISTRO_SERVICES_BINARY);
    _url = ReadAddress(out[0]);
    ::close(out[0]);
  }
  ~ServicesProcess() {
    ::kill(_pid, SIGTERM);
    int status = 0;
    ::waitpid(_pid, &status, 0);
  }
  ServicesProcess(const ServicesProcess&) = delete;
  ServicesProcess& operator=(const ServicesProcess&) = delete;

  const std::string& Url() const { return _url; }
  std::filesystem::path Database() const { return _folder / "services.db"; }
  std::filesystem::path SettingsFile() const { return _folder / "settings.json"; }
  // The server reads its settings for every request.
  void WriteSettings(const std::string& settings) const { std::ofstream(SettingsFile()) << settings; }

 private:
  static std::string ReadAddress(int fd) {
    static constexpr std::string_view kPrefix = "listening on ";
    std::string line;
    // Each pass waits at most 100 ms, so 100 passes cap a silent start at about 10 seconds; a line
    // arriving in pieces is gathered over several passes.
    for (int waits = 0; waits < 100 && line.find('\n') == std::string::npos; ++waits) {
      pollfd ready{fd, POLLIN, 0};
      if (::poll(&ready, 1, 100) <= 0) continue;
      char buffer[256];
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      // The parent closed its own write end, so a child that exits early gives end of file here
      // instead of using up the waits.
      if (got <= 0) break;
      line.append(buffer, static_cast<std::size_t>(got));
    }
    const std::size_t at = line.find(kPrefix);
    if (at == std::string::npos) throw std::runtime_error("services did not start: " + line);
    // For "listening on X" and a newline, at is 0, the prefix 13 long and the newline at 14, which
    // leaves 1 character: X.
    return line.substr(at + kPrefix.size(), line.find('\n') - at - kPrefix.size());
  }

  std::filesystem::path _folder;
  pid_t _pid = 0;
  std::string _url;
};

}  // namespace testsupport
