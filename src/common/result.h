// Results of operations that can fail on a missing or damaged file. A failure carries one
// sentence for the user that names the file; nothing is ever half-done behind it.
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace glucoplan {

struct FileProblem {
  std::string message;  // for example "The file PATDAT3 is missing."
};

// Success, or the problem that stopped the operation.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(FileProblem problem) : problem_(std::move(problem)) {}  // NOLINT: implicit by design
  static Status Ok() { return {}; }
  bool ok() const { return !problem_.has_value(); }
  explicit operator bool() const { return ok(); }
  const FileProblem& problem() const {
    assert(problem_);
    return *problem_;
  }

 private:
  std::optional<FileProblem> problem_;
};

// A value, or the problem that kept it from being produced.
template <class T>
class [[nodiscard]] Expected {
 public:
  Expected(T value) : value_(std::move(value)) {}                  // NOLINT
  Expected(FileProblem problem) : problem_(std::move(problem)) {}  // NOLINT
  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  T& operator*() {
    assert(value_);
    return *value_;
  }
  const T& operator*() const {
    assert(value_);
    return *value_;
  }
  T* operator->() { return &**this; }
  const T* operator->() const { return &**this; }
  const FileProblem& problem() const {
    assert(!value_);
    return problem_;
  }
  Status status() const { return ok() ? Status::Ok() : Status(problem_); }

 private:
  std::optional<T> value_;
  FileProblem problem_;
};

}  // namespace glucoplan
