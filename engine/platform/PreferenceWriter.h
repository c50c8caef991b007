// Runs the preference file's periodic write-outs on a thread of its own, so that a slow
// disk (fsync can take many frames) never holds up the frame loop. One write at a time;
// its result is picked up by the frame-loop thread, which alone logs.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "engine/platform/PreferenceFile.h"

namespace engine {

class PreferenceWriter {
 public:
  explicit PreferenceWriter(PreferenceFile& file) : _file(file) {}
  // Finishes a write in progress, then stops the thread.
  ~PreferenceWriter();
  PreferenceWriter(const PreferenceWriter&) = delete;
  PreferenceWriter& operator=(const PreferenceWriter&) = delete;

  // Begins writing these bytes as the next generation; only when not Busy. Where no
  // thread can be started the write happens at once.
  void Start(std::string bytes);
  bool Busy() const;
  // Blocks until the write in progress, if any, has finished.
  void Wait();
  // The outcome of the last finished write, handed out once.
  std::optional<std::error_code> TakeResult();

 private:
  void Run();

  PreferenceFile& _file;
  mutable std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _finished;
  std::string _bytes;
  bool _hasJob = false;
  bool _busy = false;
  bool _stopping = false;
  std::optional<std::error_code> _result;
  std::thread _thread;  // started with the first write
};

}  // namespace engine
