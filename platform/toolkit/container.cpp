/*
 * Maintains the order of a container's children: position 1 moves a child to the front, other
 * values to the back.
 */
#include "platform/toolkit/container.h"

#include <algorithm>

namespace plat {

void Container::detachChild(Control* c) {
    children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
}

void Container::reorderChild(Control* c, int position) {
    auto it = std::find(children_.begin(), children_.end(), c);
    if (it == children_.end()) return;
    // Removed before it is inserted again, so the child stays listed once.
    children_.erase(it);
    if (position == 1)
        children_.insert(children_.begin(), c);
    else
        children_.push_back(c);
}

} // namespace plat
