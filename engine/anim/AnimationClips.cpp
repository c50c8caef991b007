/*
 * Keeps one shared map from names to procedural clips, filled with the built-in ones on first use
 * and open to additions and replacements. Each registration raises a counter, which a holder of a
 * found clip compares with its own copy to know when to look the name up again.
 */
#include "engine/anim/AnimationClips.h"

#include <cmath>
#include <map>
#include <numbers>

namespace engine {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// Motions small enough to read at a glance on a phone: a bob, a sway, a nod.
std::map<std::string, AnimationClip, std::less<>> Defaults() {
  std::map<std::string, AnimationClip, std::less<>> clips;
  // The bob takes the sine's absolute value, so it rises twice per cycle while the sway goes once
  // each way: t = 0.25 gives 0.08 up and 6 degrees, t = 0.75 gives 0.08 up and -6.
  clips["Walk"] = {0.5f, true, [](float t) {
                     const float s = std::sin(t * kTau);
                     return Pose{{0, std::abs(s) * 0.08f}, s * 6.0f, {1, 1}};
                   }};
  clips["Eat"] = {1.0f, false, [](float t) {
                    // Two bites: lean in and chew.
                    const float bite = std::sin(t * 2 * kTau);
                    return Pose{{0, -std::abs(bite) * 0.06f}, 0, {1 + 0.05f * std::abs(bite), 1 - 0.05f * std::abs(bite)}};
                  }};
  clips["Recover"] = {0.4f, false, [](float t) {
                        // The factor 1 - t brings the wobble to zero, so the pose held at the end
                        // is the rest pose.
                        const float settle = (1 - t) * std::sin(t * 3 * kTau);
                        return Pose{{0, 0}, settle * 4.0f, {1, 1}};
                      }};
  clips["Idle"] = {2.0f, true, [](float t) {
                     const float breath = std::sin(t * kTau);
                     return Pose{{0, 0}, 0, {1, 1 + breath * 0.02f}};
                   }};
  clips["Cook"] = {0.6f, true, [](float t) {
                     const float stir = std::sin(t * kTau);
                     return Pose{{stir * 0.05f, std::abs(stir) * 0.03f}, stir * 5.0f, {1, 1}};
                   }};
  return clips;
}

std::map<std::string, AnimationClip, std::less<>>& Library() {
  static auto clips = Defaults();
  return clips;
}

unsigned g_revision = 0;

}  // namespace

const AnimationClip* AnimationClips::Find(std::string_view name) {
  auto& lib = Library();
  auto it = lib.find(name);
  return it == lib.end() ? nullptr : &it->second;
}

void AnimationClips::Register(std::string name, AnimationClip clip) {
  Library().insert_or_assign(std::move(name), std::move(clip));
  ++g_revision;
}

unsigned AnimationClips::revision() { return g_revision; }

}  // namespace engine
