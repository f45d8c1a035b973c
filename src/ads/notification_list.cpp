/*
 * Keeps the listeners in an immutable list behind an atomic shared pointer. add and remove copy
 * the list, edit the copy and swap it in, starting over if another thread swapped first, while
 * Invoke walks the snapshot it loaded.
 */
#include "ads/notification_list.h"

void NotificationList::add(Listener listener) {
  auto current = list_.load();
  std::shared_ptr<const List> next;
  do {
    auto copy = std::make_shared<List>(*current);
    // Copied, not moved, because a failed exchange reloads current and the next pass needs the
    // listener again.
    copy->push_back(listener);
    next = std::move(copy);
  } while (!list_.compare_exchange_weak(current, next));
}

void NotificationList::remove(const Listener& listener) {
  auto current = list_.load();
  std::shared_ptr<const List> next;
  do {
    auto copy = std::make_shared<List>(*current);
    // The last subscription goes first, as a delegate removal does.
    for (auto it = copy->rbegin(); it != copy->rend(); ++it) {
      if (it->sameAs(listener)) {
        // A reverse iterator's base lies one past its element, hence the next: in [A, B, A],
        // removing A erases index 2.
        copy->erase(std::next(it).base());
        break;
      }
    }
    if (copy->size() == current->size()) return;
    next = std::move(copy);
  } while (!list_.compare_exchange_weak(current, next));
}

void NotificationList::Clear() {
  list_.store(std::make_shared<const List>());
}

size_t NotificationList::size() const {
  return list_.load()->size();
}

void NotificationList::Invoke() const {
  const auto snapshot = list_.load();
  for (const Listener& listener : *snapshot) {
    if (listener.guarded && listener.life.expired()) continue;
    listener.call();
  }
}
