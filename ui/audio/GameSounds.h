// The game's sounds, synthesised on first use and registered with the engine's audio
// library under their resource paths: the effects of the buttons and events, and the
// calm loops of the music list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ui {

class GameSounds {
 public:
  // Effects.
  static constexpr std::string_view kButtonDown = "Audio/btndown";   // any button press
  static constexpr std::string_view kTip = "Audio/tip";              // a tip pile collected
  static constexpr std::string_view kCoin = "Audio/coin";            // money credited
  static constexpr std::string_view kPurchase = "Audio/purchase";    // an upgrade bought
  static constexpr std::string_view kUnlock = "Audio/unlock";        // a restaurant, chef, barman, dish or wine opened
  static constexpr std::string_view kSpeedup = "Audio/speedup";      // the speed raised, the rocket
  static constexpr std::string_view kSeat = "Audio/seat";            // a seat bought
  static constexpr std::string_view kPopupOpen = "Audio/popup_open";
  static constexpr std::string_view kPopupClose = "Audio/popup_close";
  static constexpr std::string_view kReward = "Audio/reward";        // a gift, offline earnings, a video's reward
  static constexpr std::string_view kError = "Audio/error";          // refused, or no video ready

  // Registers every sound with the engine's audio library (harmless when repeated).
  static void Install();
  // The resource paths of the music loops.
  static const std::vector<std::string>& MusicList();
  // The resource paths of the effects.
  static const std::vector<std::string>& EffectList();
};

}  // namespace ui
