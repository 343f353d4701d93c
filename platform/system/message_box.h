#pragma once
// The modal message box. show() returns only when the user has dismissed it.
#include <string>

namespace plat {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void show(const std::string& title, const std::string& text) = 0;
};

} // namespace plat
