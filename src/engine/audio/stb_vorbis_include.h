#pragma once
// The one place that includes stb_vorbis: its declarations only (the library holds the code),
// with the warnings of a C header written for C silenced.

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow"
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>
#undef STB_VORBIS_HEADER_ONLY
#pragma GCC diagnostic pop
