// A callback-driven walk over a list: each item is handed to a block with a `next` to
// call when the block is done with it; after the last item the completion runs. The
// platform client starts its modules one after another this way.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace foundation {

class AsyncExt {
 public:
  // The state of one walk: a copy of the list and the iterator over it.
  template <typename T>
  class AsyncLoop : public std::enable_shared_from_this<AsyncLoop<T>> {
   public:
    using Block = std::function<void(const T& item, std::function<void()> next)>;
    AsyncLoop(std::vector<T> items, Block block, std::function<void()> done)
        : _items(std::move(items)), ite(_items.begin()), _block(std::move(block)), _done(std::move(done)) {}

    // Hands the next item to the block, or runs the completion after the last one. A
    // `next` called before the block returns runs the step inside that call; a `next`
    // called twice is ignored the second time, so no item is visited twice.
    void Step() {
      if (ite == _items.end()) {
        if (_done) _done();
        return;
      }
      const T& item = *ite;
      ++ite;
      auto self = this->shared_from_this();
      auto called = std::make_shared<bool>(false);
      _block(item, [self, called] {
        if (*called) return;
        *called = true;
        self->Step();
      });
    }

   private:
    std::vector<T> _items;

   public:
    typename std::vector<T>::const_iterator ite;

   private:
    Block _block;
    std::function<void()> _done;
  };

  template <typename List, typename Block, typename Done>
  static void ForEachAsync(const List& list, Block block, Done cb) {
    using T = typename List::value_type;
    auto loop = std::make_shared<AsyncLoop<T>>(std::vector<T>(list.begin(), list.end()),
                                               typename AsyncLoop<T>::Block(std::move(block)), std::function<void()>(std::move(cb)));
    loop->Step();
  }
};

}  // namespace foundation
