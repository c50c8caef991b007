// The bistro program. There is no window yet, so every run is the headless demo of the
// serving counter on the fixed-step clock, followed by a report of what happened.
#include <iostream>

#include "app/CommandLine.h"
#include "app/ServingDemo.h"

int main(int argc, char** argv) {
  const app::CommandLine options = app::CommandLine::Parse(argc, argv);
  if (!options.ok()) {
    std::cerr << "bistro: " << options.error() << "\nTry 'bistro --help'.\n";
    return 2;
  }
  if (options.help()) {
    std::cout << app::CommandLine::Usage();
    return 0;
  }
  if (!options.headless()) std::cout << "(no window yet: running headless)\n";
  app::ServingDemo demo;
  demo.Run(options.seconds());
  demo.WriteReport(std::cout);
  return 0;
}
