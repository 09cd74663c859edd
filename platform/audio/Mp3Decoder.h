#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/audio/PcmSound.h"

namespace trelvok::audio {

// Decodes a run of MPEG audio frames (the "data" of a layer-3 WAV image)
// with libmpg123, gapless: the encoder's delay and padding are dropped when
// the stream says how long it is. Nothing when no frame decodes.
std::optional<PcmSound> decodeMpegFrames(std::span<const std::uint8_t> frames);

}  // namespace trelvok::audio
