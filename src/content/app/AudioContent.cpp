/*
 * Sets up the game's sound objects: an audio manager with one channel per mixer group, the
 * soundtrack player and the bullet-hit sounds. RegisterAudio makes each available as a template,
 * and AddAudioManager can also be called directly to put the manager on an object that another
 * template is building.
 */
#include "content/app/AudioContent.h"

#include <fmt/format.h>

#include <vector>

#include "app/audio/AudioMngr.h"
#include "app/audio/BulletAudioHits.h"
#include "app/audio/MusicManager.h"
#include "app/audio/UIAudioVars.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Application.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"

namespace content {

using Utilities::Audio::AudioMngr;

void AddAudioManager(engine::SceneObject& object) {
    auto* manager = object.AddComponent<AudioMngr>();
    // The mixer is dereferenced in the loop below, so this asset has to load.
    manager->mixer = engine::AssetDatabase::Load<engine::AudioMixer>(kGameMixer);
    const struct {
        const char* name;
        AudioMngr::Type type;
    } channels[] = {{"Music", AudioMngr::Type::Music},
                    {"SFX", AudioMngr::Type::SFX},
                    {"UI", AudioMngr::Type::UI},
                    {"Ambience", AudioMngr::Type::Ambience}};
    // Each name serves both as the channel's name and as the mixer group to look up, so it must
    // match a group in the mixer asset. Master gets no channel.
    for (const auto& c : channels) {
        AudioMngr::Audio channel;
        channel.name = c.name;
        channel.type = c.type;
        channel.poolSize = 10;
        channel.group = manager->mixer->FindGroup(c.name);
        // The channel is moved into the list and made afresh on the next pass.
        manager->sources.push_back(std::move(channel));
    }
}

namespace {
// The player's bullet hits: "Sounds/Hits/Hit01".."Hit03" and "Headshot01".."Headshot02".
void AddBulletAudioHits(engine::SceneObject& root) {
    auto* hits = root.AddComponent<BulletAudioHits>();
    // Appends count clips numbered from 1, padded to two digits: kind "Hit" and n = 3 load
    // "Sounds/Hits/Hit03". Adding a clip means raising the count passed below.
    const auto load = [](std::vector<Utilities::Audio::ClipInfo>& list, const char* kind, int count) {
        for (int n = 1; n <= count; ++n) {
            Utilities::Audio::ClipInfo clip;
            clip.clip = engine::AudioClips::Load(fmt::format("Sounds/Hits/{}{:02}", kind, n));
            list.push_back(clip);
        }
    };
    load(hits->hit, "Hit", 3);
    load(hits->headshots, "Headshot", 2);
}
}  // namespace

void RegisterAudio() {
    engine::AssetTypes::Register<UIAudioVars>("UIAudioVars");
    // The class is registered at once but Init waits until after the first scene, so the type is
    // known by the time it runs.
    engine::Application::AddAfterFirstSceneHook(&UIAudioVars::Init);
    engine::Templates::Register("AudioMngr", [](engine::SceneObject& root) { AddAudioManager(root); });
    engine::Templates::Register(kMusicManager,
                                [](engine::SceneObject& root) { root.AddComponent<MusicManager>(); });
    engine::Templates::Register(kBulletAudioHits, &AddBulletAudioHits);
}

}  // namespace content
