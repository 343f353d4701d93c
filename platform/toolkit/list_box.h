#pragma once
// The ListBox: a list of lines, one selected (ListIndex, -1 for none). Click fires whenever the
// selection changes, by the mouse, the arrow keys or code.
#include <vector>

#include "platform/graphics/text.h"
#include "platform/toolkit/control.h"

namespace plat {

class ListBox : public Control {
public:
    using Control::Control;

    // Inserts at `index` (-1 or past the end: appends).
    void AddItem(const std::string& text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    // "" outside the list.
    std::string List(int index) const;
    void setList(int index, std::string text);
    int ListCount() const { return static_cast<int>(b_.items.size()); }
    int ListIndex() const { return b_.listIndex; }
    void setListIndex(int index);
    int TopIndex() const { return b_.topIndex; }
    void setTopIndex(int index);
    Pixel BackColor() const { return b_.backColor; }
    void setBackColor(Pixel c);
    Pixel ForeColor() const { return b_.foreColor; }
    void setForeColor(Pixel c);
    double FontSize() const { return b_.font.points; }
    void setFontSize(double points);
    int visibleRows() const;

    bool takesFocus() const override { return true; }
    bool clicksOnRelease() const override { return false; }
    void pressed(int x, int y) override;
    void keyPressed(int16_t keyCode, int shift) override;
    void saveDesign() override;
    void restoreDesign() override;

protected:
    void paintLook(Surface& look) const override;

private:
    struct Props {
        std::vector<std::string> items;
        int listIndex = -1;
        int topIndex = 0;
        Pixel backColor = 0xFFFFFFFFu;
        Pixel foreColor = 0xFF000000u;
        FontSpec font;
    };
    Props b_, design_;
};

} // namespace plat
