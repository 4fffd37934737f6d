#pragma once
// AsyncExt: a sequential walk over a list whose steps complete through callbacks.
//
//   AsyncExt::ForEachAsync(modules, [&](BaseModule* mod, std::function<void()> next) {
//     mod->Init(db, json, next);  // the next item starts only when next() is called
//   }, [] { /* every item has called next */ });
//
// A step that calls next() inside block makes the following step run nested inside it (the walk
// recurses, one level an item). A step that never calls next() ends the walk there, and cb never
// runs. Calling one step's next() twice runs the rest of the walk twice: callers that cannot
// trust their steps guard next themselves.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace GameClient::AsyncExt {

template <typename T>
class AsyncLoop : public std::enable_shared_from_this<AsyncLoop<T>> {
 public:
  using Block = std::function<void(const T& item, std::function<void()> next)>;

  explicit AsyncLoop(std::vector<T> items) : items_(std::move(items)) {}

  // Takes the next item: invokes cb when there is none, else block(item, next), where next
  // calls ForEach again on this loop. The loop lives as long as some next() of it does.
  void ForEach(Block block, std::function<void()> cb) {
    if (position_ >= items_.size()) {
      if (cb) cb();
      return;
    }
    const T& item = items_[position_++];
    auto self = this->shared_from_this();
    std::function<void()> next = [self, block, cb] { self->ForEach(block, cb); };
    block(item, std::move(next));
  }

 private:
  std::vector<T> items_;
  std::size_t position_ = 0;
};

template <typename T>
void ForEachAsync(std::vector<T> items, typename AsyncLoop<T>::Block block, std::function<void()> cb) {
  std::make_shared<AsyncLoop<T>>(std::move(items))->ForEach(std::move(block), std::move(cb));
}

}  // namespace GameClient::AsyncExt
