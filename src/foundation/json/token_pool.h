#pragma once
// Memory for token nodes and the element storage of small containers. A document is thousands
// of small nodes made and dropped together; through the general heap that is the largest cost
// of parsing (and of freeing, where the heap consolidates). They come instead from per-thread
// free lists of size classes 16 bytes apart, refilled in 64 KiB chunks. Freed blocks go back to
// the list of the freeing thread; chunks are kept for reuse for the life of the process, so
// memory stays at the peak the documents reached.

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace TavPlugin::Data::Json {

namespace Detail {

// Larger requests go to operator new. Nodes are at most a few hundred bytes; the limit is set by
// the element storage of small containers (ten members of an object take 480 bytes).
inline constexpr std::size_t kPooledBlockLimit = 1024;
inline constexpr std::size_t kBlockGranule = 16;

struct FreeTokenBlockLink {
  FreeTokenBlockLink* next;
};

struct TokenSizeClass {
  FreeTokenBlockLink* free = nullptr;
  char* carve = nullptr;  // the unused end of the newest chunk
  char* carveEnd = nullptr;
};

// Trivially constructed and destroyed on purpose: nothing runs at thread exit, chunks are never
// returned. constinit lets the inline functions below reach it without a TLS wrapper call.
extern thread_local constinit TokenSizeClass tokenSizeClasses[kPooledBlockLimit / kBlockGranule];

inline std::size_t TokenSizeClassOf(std::size_t size) {
  return (size + kBlockGranule - 1) / kBlockGranule - 1;
}

// Takes a block from a new chunk when the free list is empty.
void* CarveTokenBlock(TokenSizeClass& sizeClass, std::size_t blockSize);

// Every node of a parse comes through here; the common case stays inline.
inline void* AllocateTokenBlock(std::size_t size) {
  const std::size_t index = TokenSizeClassOf(size);
  TokenSizeClass& sizeClass = tokenSizeClasses[index];
  if (FreeTokenBlockLink* block = sizeClass.free) {
    sizeClass.free = block->next;
    return block;
  }
  return CarveTokenBlock(sizeClass, (index + 1) * kBlockGranule);
}

inline void FreeTokenBlock(void* block, std::size_t size) noexcept {
  TokenSizeClass& sizeClass = tokenSizeClasses[TokenSizeClassOf(size)];
  auto* freed = static_cast<FreeTokenBlockLink*>(block);
  freed->next = sizeClass.free;
  sizeClass.free = freed;
}

template <typename T>
struct TokenAllocator {
  using value_type = T;

  TokenAllocator() = default;
  template <typename U>
  TokenAllocator(const TokenAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) {
    if (Pooled(count)) return static_cast<T*>(AllocateTokenBlock(count * sizeof(T)));
    return static_cast<T*>(::operator new(count * sizeof(T)));
  }
  void deallocate(T* pointer, std::size_t count) noexcept {
    if (Pooled(count)) {
      FreeTokenBlock(pointer, count * sizeof(T));
    } else {
      ::operator delete(pointer);
    }
  }

  // std::vector asks for at most max_size() elements, so the product does not overflow.
  static bool Pooled(std::size_t count) {
    return count * sizeof(T) <= kPooledBlockLimit && alignof(T) <= alignof(std::max_align_t);
  }

  template <typename U>
  bool operator==(const TokenAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace Detail

// std::make_shared for tokens, from the node pool.
template <typename T, typename... Args>
std::shared_ptr<T> MakeToken(Args&&... args) {
  return std::allocate_shared<T>(Detail::TokenAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace TavPlugin::Data::Json
