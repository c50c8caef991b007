// What one stand-in ad advertises: a title and the sprite names of its pictures. The program
// hands the host its list (the host knows no game art); without one the ads show a plain house card.
#pragma once

#include <string>
#include <vector>

namespace host {

struct AdSubject {
  std::string title;                // "The Thai Bistro"
  std::string picture;              // the big picture of a full-screen ad
  std::string emblem;               // the badge of every ad
  std::vector<std::string> extras;  // small pictures in a row under a full-screen ad

  // The card shown when the program gave no subjects: plain shapes every atlas has.
  static AdSubject House() { return {"The House Bistro", "UI/Panel", "UI/Star", {}}; }
};

}  // namespace host
