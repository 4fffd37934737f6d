/*
 * Turns a stereo buffer into a complete Ogg Vorbis stream held in a string. The encoder state is
 * set up first and three header packets are flushed; the samples then go in block by block, and
 * finished packets are drained into pages after each block. A zero-length write closes the stream,
 * and a last drain and flush empty what is still held back.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace Sounds {

namespace {

constexpr int kSerialNumber = 0x4D505A31;
// Frames handed over per step, not the codec's own block size: 2500 frames go in as 1024, 1024 and
// 452.
constexpr std::size_t kBlockFrames = 1024;

// The page points into memory owned by the stream, so its bytes are copied out before the next
// call on that stream.
void Append(std::string& bytes, const ogg_page& page) {
  bytes.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
  bytes.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

// The libvorbis state of one encode, released in reverse order of set-up.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;

  explicit Encoder(float quality) {
    vorbis_info_init(&info);
    // A constructor that throws never reaches the destructor, so the one part already set up is
    // cleared by hand here.
    if (vorbis_encode_init_vbr(&info, 2, kSampleRate, quality) != 0) {
      vorbis_info_clear(&info);
      throw std::runtime_error("libvorbisenc refused the encoder settings");
    }
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&stream, kSerialNumber);
  }
  ~Encoder() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  // The libvorbis structs hold pointers to one another (dsp to info, block to dsp), so a copy
  // would point into the original and free its memory twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  // Moves finished blocks into pages.
  void Drain(std::string& bytes) {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      // No packet is taken here: the bitrate layer receives the block and hands packets out in the
      // loop below.
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        ogg_page page;
        // Gives out only pages that are due; leftover packets stay in the stream for a later call
        // or the final flush.
        while (ogg_stream_pageout(&stream, &page) != 0)
          Append(bytes, page);
      }
    }
  }
};

}  // namespace

std::string EncodeOggVorbis(const Stereo& stereo, float quality) {
  Encoder encoder(quality);
  std::string bytes;

  ogg_packet identification;
  ogg_packet comments;
  ogg_packet codebooks;
  vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &identification, &comments, &codebooks);
  ogg_stream_packetin(&encoder.stream, &identification);
  ogg_stream_packetin(&encoder.stream, &comments);
  ogg_stream_packetin(&encoder.stream, &codebooks);
  // The headers end on a page of their own, as decoders expect.
  ogg_page page;
  while (ogg_stream_flush(&encoder.stream, &page) != 0)
    Append(bytes, page);

  const std::size_t frames = stereo.Frames();
  for (std::size_t start = 0; start < frames; start += kBlockFrames) {
    const std::size_t count = std::min(kBlockFrames, frames - start);
    // The buffer is requested anew for each block because libvorbis may move its storage between
    // calls.
    float** buffer = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
      buffer[0][i] = stereo.left[start + i];
      buffer[1][i] = stereo.right[start + i];
    }
    vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(count));
    encoder.Drain(bytes);
  }
  // Without this the encoder would keep waiting for more input, and the last packet would not
  // carry the end-of-stream mark.
  vorbis_analysis_wrote(&encoder.dsp, 0);  // end of stream
  encoder.Drain(bytes);
  while (ogg_stream_flush(&encoder.stream, &page) != 0)
    Append(bytes, page);
  return bytes;
}

}  // namespace Sounds
