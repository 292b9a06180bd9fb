// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// BackForward: the rules of a browser's back-and-forward history over steps of any kind. A step
// the same as the current one is not added again; going back and then somewhere new drops the
// steps ahead; beyond the limit the oldest step goes.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

template <typename Step, typename Same = std::equal_to<Step>>
class BackForward {
 public:
  static constexpr size_t kDefaultLimit = 100;

  explicit BackForward(size_t limit = kDefaultLimit) : limit_(limit < 1 ? 1 : limit) {}

  // The step the user is at; null before the first.
  Step* Current() { return steps_.empty() ? nullptr : &steps_[current_]; }
  size_t Size() const { return steps_.size(); }

  // Makes `step` the current one. It follows the current step, whose followers go; when it is
  // the same as the current step it takes that step's place instead, and false is given.
  bool Visit(Step step) {
    if (!steps_.empty() && Same()(steps_[current_], step)) {
      steps_[current_] = std::move(step);
      return false;
    }
    if (!steps_.empty()) steps_.erase(steps_.begin() + current_ + 1, steps_.end());
    steps_.push_back(std::move(step));
    if (steps_.size() > limit_) steps_.pop_front();
    current_ = steps_.size() - 1;
    return true;
  }

  bool CanGoBack() const { return current_ > 0; }
  bool CanGoForward() const { return current_ + 1 < steps_.size(); }

  // Moves one step and gives the step now current; null, and no move, at either end.
  Step* Back() {
    if (!CanGoBack()) return nullptr;
    return &steps_[--current_];
  }
  Step* Forward() {
    if (!CanGoForward()) return nullptr;
    return &steps_[++current_];
  }

 private:
  std::deque<Step> steps_;
  size_t current_ = 0;
  size_t limit_;
};
