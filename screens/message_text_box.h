#pragma once
// A text box that carries a message over the view. No mode gives it a message, and
// an empty one draws nothing and takes no click or focus, so it never covers the view it lies on.
#include "platform/toolkit/controls.h"

class MessageTextBox : public plat::TextBox {
public:
    using plat::TextBox::TextBox;

    const plat::Surface* look() const override {
        return Text().empty() ? nullptr : plat::TextBox::look();
    }
    bool takesMouse() const override { return !Text().empty(); }
    bool takesFocus() const override { return false; }
};
