#pragma once

namespace engine {
class SceneObject;
}

namespace content {

// The game's mixer asset: groups Master, Music, SFX, UI and Ambience, each volume exposed as "Vol_<group>".
inline constexpr const char* kGameMixer = "Data/Audio/GameMixer";

// The "Game" scene's soundtrack player (MusicManager).
inline constexpr const char* kMusicManager = "Music Manager";
// The "Game" scene's sounds of the player's bullet hits (BulletAudioHits).
inline constexpr const char* kBulletAudioHits = "Bullet Audio Hits";

// Registers the templates "AudioMngr" (the audio manager alone) kMusicManager and kBulletAudioHits.
void RegisterAudio();
// Adds the game's audio manager, with its four channels on the game mixer, to `object`, which a template
// is building (the manager sets its channels up in its OnCreated hook, after the build).
void AddAudioManager(engine::SceneObject& object);

}  // namespace content
