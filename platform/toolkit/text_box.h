#pragma once
// The TextBox: one line of text. A typed character first goes to KeyPress (KeyAscii 0 swallows
// it; Enter arrives as 13 and inserts nothing), then is appended at the end; Backspace (8)
// removes the last character. Locked or MaxLength refuse the edit. Change fires whenever Text
// changes, by typing or from code.
#include <functional>

#include "platform/graphics/text.h"
#include "platform/toolkit/control.h"

namespace plat {

class TextBox : public Control {
public:
    using Control::Control;

    const std::string& Text() const { return t_.text; }
    void setText(std::string s);
    bool Locked() const { return t_.locked; }
    void setLocked(bool l) { t_.locked = l; }
    int MaxLength() const { return t_.maxLength; } // 0: no limit
    void setMaxLength(int n) { t_.maxLength = n < 0 ? 0 : n; }
    Pixel BackColor() const { return t_.backColor; }
    void setBackColor(Pixel c);
    Pixel ForeColor() const { return t_.foreColor; }
    void setForeColor(Pixel c);
    double FontSize() const { return t_.font.points; }
    void setFontSize(double points);
    bool FontBold() const { return t_.font.bold; }
    void setFontBold(bool b);
    void setEnabled(bool on) override;

    std::function<void()> onChange;

    bool takesFocus() const override { return true; }
    void charTyped(int16_t keyAscii) override;
    const Surface* look() const override;
    void saveDesign() override;
    void restoreDesign() override;

protected:
    void paintLook(Surface& look) const override;

private:
    struct Props {
        std::string text;
        bool locked = false;
        int maxLength = 0;
        Pixel backColor = 0xFFFFFFFFu;
        Pixel foreColor = 0xFF000000u;
        FontSpec font;
    };
    Props t_, design_;
    mutable bool caretShown_ = false;
};

} // namespace plat
