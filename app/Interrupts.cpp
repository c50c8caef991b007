/*
 * Replaces the SIGINT and SIGTERM handlers with one that sets a process-wide flag, and puts the
 * earlier handlers back when the watch ends.
 */
#include "app/Interrupts.h"

#include <csignal>

namespace app {
namespace {

volatile std::sig_atomic_t g_requested = 0;
using Handler = void (*)(int);
Handler g_previousInt = SIG_DFL;
Handler g_previousTerm = SIG_DFL;

extern "C" void OnStopSignal(int) { g_requested = 1; }

}  // namespace

InterruptWatch::InterruptWatch() {
  g_requested = 0;
  g_previousInt = std::signal(SIGINT, OnStopSignal);
  g_previousTerm = std::signal(SIGTERM, OnStopSignal);
}

InterruptWatch::~InterruptWatch() {
  // SIG_ERR means the install failed and is no handler, so the default goes back.
  std::signal(SIGINT, g_previousInt == SIG_ERR ? SIG_DFL : g_previousInt);
  std::signal(SIGTERM, g_previousTerm == SIG_ERR ? SIG_DFL : g_previousTerm);
}

bool InterruptWatch::requested() const { return g_requested != 0; }

}  // namespace app
