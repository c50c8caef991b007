/*
 * Passes one block of bytes at a time to a worker thread: Start fills the job and wakes Run, which
 * saves it and leaves the result for TakeResult. The mutex guards the job, the flags and the
 * result; _busy is cleared only once the result is in place, so whoever returns from Wait can
 * collect it.
 */
#include "engine/platform/PreferenceWriter.h"

#include <system_error>
#include <utility>

namespace engine {

PreferenceWriter::~PreferenceWriter() {
  {
    const std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  if (_thread.joinable()) _thread.join();
}

void PreferenceWriter::Start(std::string bytes) {
  {
    const std::lock_guard lock(_mutex);
    _bytes = std::move(bytes);
    _hasJob = true;
    _busy = true;
  }
  if (!_thread.joinable()) {
    try {
      _thread = std::thread(&PreferenceWriter::Run, this);
    } catch (const std::system_error&) {
      const std::lock_guard lock(_mutex);
      _result = _file.Save(_bytes);
      _hasJob = false;
      _busy = false;
      return;
    }
  }
  _wake.notify_one();
}

bool PreferenceWriter::Busy() const {
  const std::lock_guard lock(_mutex);
  return _busy;
}

void PreferenceWriter::Wait() {
  std::unique_lock lock(_mutex);
  _finished.wait(lock, [this] { return !_busy; });
}

std::optional<std::error_code> PreferenceWriter::TakeResult() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_result, std::nullopt);
}

void PreferenceWriter::Run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return _hasJob || _stopping; });
    // Stopping counts only when no job is left, so one handed over just before destruction is
    // still written.
    if (!_hasJob) return;
    const std::string bytes = std::move(_bytes);
    _hasJob = false;
    // Saved without the lock, so that Busy and TakeResult need not wait for the disk.
    lock.unlock();
    const std::error_code error = _file.Save(bytes);
    lock.lock();
    _result = error;
    _busy = false;
    _finished.notify_all();
  }
}

}  // namespace engine
