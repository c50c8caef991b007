// Plays named clips on its object at a playback speed and remembers what it played.
//
// A clip is procedural motion (see AnimationClips) applied to the figure: the object set
// with SetFigure, else the object's child named "Model". Without a figure (or for a name
// without motion) the clip still plays and is recorded, and nothing moves: the object's
// own transform belongs to the game, so walking and placing are never overridden.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace engine {

class Animator : public Component {
 public:
  struct Playback {
    std::string clip;
    float speed;
    double startTime;  // the world's scaled time when it began
  };

  // The history's room is taken when the animator is made, not when a clip first plays.
  Animator() { _history.reserve(kHistoryLimit); }

  // Starts the clip from its beginning at the current playback speed.
  void Play(std::string_view clip);
  // Sets the playback speed, then starts the clip.
  void Play(std::string_view clip, float speed);
  // Stops the motion and puts the figure back in its rest pose.
  void Stop();

  float speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  const std::string& currentClip() const { return _clip; }
  bool IsPlaying(std::string_view clip) const { return !_clip.empty() && _clip == clip; }
  // The object whose local pose the clips move (null: the "Model" child).
  void SetFigure(GameObject* figure);
  // Clip seconds played so far (real seconds times the playback speed).
  float clipTime() const { return _clipTime; }
  // Every Play call, in order (kept short: only the latest entries).
  const std::vector<Playback>& history() const { return _history; }
  std::size_t playCount() const { return _playCount; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  static constexpr std::size_t kHistoryLimit = 32;

  Transform* Target() const;
  void CaptureRest();
  void ApplyRest();
  // Looks the current clip up in the library (once per Play, and after the library changed).
  void Resolve();

  Ref<GameObject> _figure;
  std::string _clip;
  const AnimationClip* _resolved = nullptr;  // the current clip's, null without motion
  unsigned _resolvedRevision = 0;
  float _speed = 1;
  float _clipTime = 0;
  std::vector<Playback> _history;
  std::size_t _playCount = 0;
  bool _haveRest = false;
  Vec3 _restPosition;
  float _restRotation = 0;
  Vec3 _restScale = Vec3::One();
};

}  // namespace engine
