#pragma once

namespace content {

// The game's named layers (besides the built-in ones).
namespace layers {
inline constexpr int IgnoreRaycast = 2;  // the characters' main colliders: they stand on platforms only
inline constexpr int Platform = 6;
inline constexpr int Player = 7;  // the player's side: its character's body parts and its bullets
inline constexpr int Enemy = 8;
inline constexpr int Zone = 9;  // areas only tested by their bounds (the view, shot detection)
}  // namespace layers

// Names the layers and sets which pairs touch: each side's bullets hit the other side's body parts,
// platforms and walls, never their own side or another bullet.
void RegisterLayers();

}  // namespace content
