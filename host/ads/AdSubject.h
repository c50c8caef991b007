// What one stand-in ad advertises and says: a title, the sprite names of its pictures and its
// words in the player's language. The program hands the host its list (the host knows no game
// art and no text tables); without one the ads show a plain house card in English.
#pragma once

#include <string>
#include <vector>

namespace host {

struct AdSubject {
  // Texts in which "{0}" stands for the title (the banner's line) or for the whole seconds
  // left (the countdowns).
  struct Words {
    std::string banner = "Ad: {0} is open!";
    std::string videoSlogan = "Open it in your chain today!";
    std::string interSlogan = "Now serving, just down the street";
    std::string rewardIn = "Reward in {0} s";
    std::string closeIn = "Close in {0} s";
    std::string closable = "Ad";  // an interstitial's countdown once its close control shows
  };

  std::string title;                // "Thai Kitchen"
  std::string picture;              // the big picture of a full-screen ad
  std::string emblem;               // the badge of every ad
  std::vector<std::string> extras;  // small pictures in a row under a full-screen ad
  Words words{};

  // The card shown when the program gave no subjects: plain shapes every atlas has.
  static AdSubject House() { return {"The House Bistro", "UI/Panel", "UI/Star", {}}; }
};

}  // namespace host
