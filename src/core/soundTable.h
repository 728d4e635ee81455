// The sounds that ship with the app.
#pragma once

namespace pikora::soundTable {

/// The standard pick screen plays it.
constexpr const char* intro = "audio/intro.mp3";

} // namespace pikora::soundTable
