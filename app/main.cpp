// The bistro program: the game in a window, or headless for simulation.
#include <iostream>

int main() {
  std::cout << "bistro\n";
  return 0;
}
