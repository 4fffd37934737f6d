/*
 * Holds the per-thread table of size classes and cuts new blocks from a chunk when a free list is
 * empty.
 */
#include "foundation/json/token_pool.h"

namespace TavPlugin::Data::Json::Detail {

namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

}  // namespace

thread_local constinit TokenSizeClass tokenSizeClasses[kPooledBlockLimit / kBlockGranule];

void* CarveTokenBlock(TokenSizeClass& sizeClass, std::size_t blockSize) {
  // A tail too short for one block is given up: with 48-byte blocks the last 16 bytes of a chunk
  // stay unused.
  if (sizeClass.carve == nullptr ||
      static_cast<std::size_t>(sizeClass.carveEnd - sizeClass.carve) < blockSize) {
    sizeClass.carve = static_cast<char*>(::operator new(kChunkSize));
    sizeClass.carveEnd = sizeClass.carve + kChunkSize;
  }
  void* block = sizeClass.carve;
  sizeClass.carve += blockSize;
  return block;
}

}  // namespace TavPlugin::Data::Json::Detail
