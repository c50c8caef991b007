// Ctrl-C (and a polite kill) as a request to stop: while a watch lives, SIGINT and SIGTERM
// only raise a flag the headless loop reads between frames, so the game ends as a quit
// does (saving) instead of dying mid-frame.
#pragma once

namespace app {

class InterruptWatch {
 public:
  InterruptWatch();
  ~InterruptWatch();
  InterruptWatch(const InterruptWatch&) = delete;
  InterruptWatch& operator=(const InterruptWatch&) = delete;

  // Whether a stop was asked for since the watch began.
  bool requested() const;
};

}  // namespace app
