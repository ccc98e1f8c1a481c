#pragma once
// Abby's skeleton: bones for body, tail, arms and hands, neck, head, ears, eyes and
// mouth; slots showing her painted parts; the skins "abby", "handEmpty" and
// "handFist"; and every character animation (idles, the tool reactions, poses and
// thanks). Written as our skeleton JSON and kept in Resources as a TextAsset.
#include <string>

namespace content {

inline constexpr const char* kAbbySkeleton = "Characters/Abby.skeleton";

// The skeleton's JSON text.
std::string AbbySkeletonJson();
// Paints her parts and stores the skeleton text (once per run).
void RegisterAbbySkeleton();

}  // namespace content
