// AudioClip: a sound file under content/ (WAV or OGG), a data asset named by id; its id is its name.
//   {"type": "AudioClip", "id": "sounds/Dig", "file": "sounds/dig.wav"}
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Assets.h"

namespace engine {

class AudioClip : public DataAsset {
public:
    std::string file;            // path under the content folder
    std::filesystem::path path;  // resolved when read
    float length = 0;            // seconds
    int frequency = 0;           // samples per second of the file
    int channels = 0;

    const std::string& name() const { return id; }
    void Read(FieldReader& r) override;
};

}  // namespace engine
