// A list of handlers called in subscription order. A handler is a shared function object
// whose identity counts: subscribed twice it runs twice, and each unsubscription removes
// its most recent subscription. A call runs the list as it was when the call began.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace foundation {

template <typename... Args>
class MulticastCallback {
 public:
  using Function = std::function<void(Args...)>;
  using Handler = std::shared_ptr<const Function>;

  static Handler MakeHandler(Function function) {
    return std::make_shared<const Function>(std::move(function));
  }

  MulticastCallback() = default;
  MulticastCallback(const MulticastCallback&) = delete;
  MulticastCallback& operator=(const MulticastCallback&) = delete;

  void Subscribe(Handler handler) {
    if (!handler) return;
    auto list = Copy();
    list->push_back(std::move(handler));
    _list = std::move(list);
  }
  // Wraps the function in a new handler, subscribes it and returns it for unsubscribing.
  Handler Subscribe(Function function) {
    Handler handler = MakeHandler(std::move(function));
    Subscribe(handler);
    return handler;
  }
  // Removes the most recent subscription of this handler; nothing when there is none.
  void Unsubscribe(const Handler& handler) {
    if (!_list || !handler) return;
    const auto last = std::find(_list->rbegin(), _list->rend(), handler);
    if (last == _list->rend()) return;
    auto list = Copy();
    list->erase(list->begin() + (std::distance(last, _list->rend()) - 1));
    _list = std::move(list);
  }

  std::size_t Count() const { return _list ? _list->size() : 0; }

  // A handler that throws stops the call: the handlers after it are not called.
  void Invoke(const Args&... args) const {
    // Subscribing replaces the list rather than changing it, so holding it is the snapshot.
    const std::shared_ptr<const List> snapshot = _list;
    if (!snapshot) return;
    for (const Handler& handler : *snapshot) (*handler)(args...);
  }

 private:
  using List = std::vector<Handler>;

  std::shared_ptr<List> Copy() const { return _list ? std::make_shared<List>(*_list) : std::make_shared<List>(); }

  std::shared_ptr<const List> _list;
};

}  // namespace foundation
