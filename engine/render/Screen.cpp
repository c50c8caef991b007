/*
 * Keeps the screen and output sizes in globals shared by the whole process.
 */
#include "engine/render/Screen.h"

namespace engine {
namespace {
int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;
int g_outputWidth = 0, g_outputHeight = 0;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }

void Screen::SetSize(int width, int height) {
  // At least 1, so dividing by a size is possible.
  g_width = width > 0 ? width : 1;
  g_height = height > 0 ? height : 1;
}

// Compared when read, so 0 means the screen's own width, even after later SetSize calls.
int Screen::outputWidth() { return g_outputWidth > g_width ? g_outputWidth : g_width; }
int Screen::outputHeight() { return g_outputHeight > g_height ? g_outputHeight : g_height; }

void Screen::SetOutput(int width, int height) {
  g_outputWidth = width;
  g_outputHeight = height;
}

void Screen::Reset() {
  SetSize(kDefaultWidth, kDefaultHeight);
  SetOutput(0, 0);
}

}  // namespace engine
