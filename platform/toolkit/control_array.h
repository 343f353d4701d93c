#pragma once
// A control array, indexed as the program indexes it, gaps allowed. Indexing a missing element
// gives a detached scratch control, reset to its defaults at each such access, so a statement
// that touches a missing element changes nothing that is drawn or read elsewhere. One handler
// per event serves the whole array and receives the element's Index.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class Container;

template <class C> class ControlArray {
public:
    ControlArray(Container& parent, std::string name)
        : parent_(parent), name_(std::move(name)), scratch_(parent, name_, -1, false) {
        scratch_.saveDesign();
    }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // Creates element `index` (in front of the container's other children) and returns it for
    // its design values. Adding an index that exists returns the existing element.
    C& add(int index) {
        auto& slot = items_[index];
        if (!slot) {
            slot = std::make_unique<C>(parent_, name_, index);
            bind(*slot, index);
        }
        return *slot;
    }

    bool exists(int index) const { return items_.count(index) != 0; }
    C& operator()(int index) { return at(index); }
    C& operator[](int index) { return at(index); }
    const std::string& name() const { return name_; }
    std::vector<int> indices() const {
        std::vector<int> out;
        for (const auto& [i, c] : items_) out.push_back(i);
        return out;
    }
    int count() const { return static_cast<int>(items_.size()); }

    std::function<void(int Index)> onClick;
    std::function<void(int Index)> onDblClick;
    std::function<void(int Index, int Button, int Shift, float X, float Y)> onMouseDown;
    std::function<void(int Index, int Button, int Shift, float X, float Y)> onMouseUp;
    std::function<void(int Index, int Button, int Shift, float X, float Y)> onMouseMove;
    std::function<void(int Index, int16_t& KeyCode, int Shift)> onKeyDown;
    std::function<void(int Index, int16_t& KeyCode, int Shift)> onKeyUp;
    std::function<void(int Index, int16_t& KeyAscii)> onKeyPress;
    std::function<void(int Index)> onChange;
    std::function<void(int Index)> onScroll;
    std::function<void(int Index)> onSpinUp;
    std::function<void(int Index)> onSpinDown;
    std::function<void(int Index)> onTimer;

private:
    C& at(int index) {
        auto it = items_.find(index);
        if (it != items_.end()) return *it->second;
        scratch_.restoreDesign();
        return scratch_;
    }

    // Each element's events forward to the array's handler, bound or not yet bound.
    void bind(C& c, int i) {
        c.onClick = [this, i] {
            if (onClick) onClick(i);
        };
        c.onDblClick = [this, i] {
            if (onDblClick) onDblClick(i);
        };
        c.onMouseDown = [this, i](int b, int s, float x, float y) {
            if (onMouseDown) onMouseDown(i, b, s, x, y);
        };
        c.onMouseUp = [this, i](int b, int s, float x, float y) {
            if (onMouseUp) onMouseUp(i, b, s, x, y);
        };
        c.onMouseMove = [this, i](int b, int s, float x, float y) {
            if (onMouseMove) onMouseMove(i, b, s, x, y);
        };
        c.onKeyDown = [this, i](int16_t& k, int s) {
            if (onKeyDown) onKeyDown(i, k, s);
        };
        c.onKeyUp = [this, i](int16_t& k, int s) {
            if (onKeyUp) onKeyUp(i, k, s);
        };
        c.onKeyPress = [this, i](int16_t& k) {
            if (onKeyPress) onKeyPress(i, k);
        };
        if constexpr (requires { c.onChange; })
            c.onChange = [this, i] {
                if (onChange) onChange(i);
            };
        if constexpr (requires { c.onScroll; })
            c.onScroll = [this, i] {
                if (onScroll) onScroll(i);
            };
        if constexpr (requires { c.onSpinUp; })
            c.onSpinUp = [this, i] {
                if (onSpinUp) onSpinUp(i);
            };
        if constexpr (requires { c.onSpinDown; })
            c.onSpinDown = [this, i] {
                if (onSpinDown) onSpinDown(i);
            };
        if constexpr (requires { c.onTimer; })
            c.onTimer = [this, i] {
                if (onTimer) onTimer(i);
            };
    }

    Container& parent_;
    std::string name_;
    std::map<int, std::unique_ptr<C>> items_;
    C scratch_;
};

} // namespace plat
