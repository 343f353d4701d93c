#pragma once
// The old language's arrays: inclusive bounds chosen by the declaration (`Dim a(0 To 126)`), and
// an index outside them is a run-time error. Under resume-next the statement is skipped, so a
// read out of range gives T() and a write out of range stores nothing.
#include <cstddef>
#include <utility>
#include <vector>

namespace plat {

template <class T> class VbArray {
public:
    // An upper bound below the lower one makes an empty array (every index out of range).
    VbArray(int lower, int upper, T init = T())
        : lower_(lower), cells_(count(lower, upper), init) {}

    int lower() const { return lower_; }
    int upper() const { return lower_ + static_cast<int>(cells_.size()) - 1; }
    int size() const { return static_cast<int>(cells_.size()); }

    bool inRange(int i) const {
        return i >= lower_ &&
               static_cast<long long>(i) - lower_ < static_cast<long long>(cells_.size());
    }

    T get(int i) const { return inRange(i) ? cells_[i - lower_] : T(); }

    bool set(int i, T value) {
        if (!inRange(i)) return false;
        cells_[i - lower_] = std::move(value);
        return true;
    }

    // For statements written as `a(i) = a(i) + 1`: out of range, the reference is a scratch
    // cell reset to T() on each such access, so the write is lost and a read gives T().
    T& operator()(int i) {
        if (inRange(i)) return cells_[i - lower_];
        scratch_ = T();
        return scratch_;
    }
    T operator()(int i) const { return get(i); }

private:
    static std::size_t count(int lower, int upper) {
        return upper < lower ? 0
                             : static_cast<std::size_t>(static_cast<long long>(upper) - lower) + 1;
    }

    int lower_;
    std::vector<T> cells_;
    T scratch_{};
};

} // namespace plat
