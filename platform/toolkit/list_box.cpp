/*
 * Keeps a list of text rows with one selection and a scroll position, and draws the rows that fit.
 * Mouse presses and arrow keys both end in setListIndex(), which scrolls the row into view,
 * repaints and fires Click. Adding, removing and clearing adjust the stored indices directly, so
 * they fire no Click.
 */
#include "platform/toolkit/list_box.h"

#include <algorithm>

#include "platform/graphics/draw.h"

namespace plat {

void ListBox::AddItem(const std::string& text, int index) {
    if (index < 0 || index > ListCount()) index = ListCount();
    b_.items.insert(b_.items.begin() + index, text);
    // Keeps the same item selected: with row 2 selected, an insert at 1 moves the selection to 3.
    // No selection (-1) stays as it is.
    if (b_.listIndex >= index) ++b_.listIndex;
    invalidate();
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) return;
    b_.items.erase(b_.items.begin() + index);
    if (b_.listIndex == index)
        b_.listIndex = -1;
    else if (b_.listIndex > index)
        --b_.listIndex;
    b_.topIndex = std::clamp(b_.topIndex, 0, std::max(0, ListCount() - 1));
    invalidate();
}

void ListBox::Clear() {
    b_.items.clear();
    b_.listIndex = -1;
    b_.topIndex = 0;
    invalidate();
}

std::string ListBox::List(int index) const {
    return index >= 0 && index < ListCount() ? b_.items[static_cast<size_t>(index)] : std::string();
}

void ListBox::setList(int index, std::string text) {
    if (index < 0 || index >= ListCount()) return;
    b_.items[static_cast<size_t>(index)] = std::move(text);
    invalidate();
}

void ListBox::setListIndex(int index) {
    // Selecting the current row again ends here, without a Click.
    if (index < -1 || index >= ListCount() || index == b_.listIndex) return;
    b_.listIndex = index;
    if (index >= 0) {
        if (index < b_.topIndex) b_.topIndex = index;
        // With 5 visible rows from row 0, choosing row 7 sets the top to 3, so rows 3 to 7 show.
        if (index >= b_.topIndex + visibleRows()) b_.topIndex = index - visibleRows() + 1;
    }
    invalidate();
    // Fired last, so that a handler reads the new selection and scroll position.
    fireClick();
}

void ListBox::setTopIndex(int index) {
    b_.topIndex = std::clamp(index, 0, std::max(0, ListCount() - 1));
    invalidate();
}

void ListBox::setBackColor(Pixel c) {
    b_.backColor = c;
    invalidate();
}
void ListBox::setForeColor(Pixel c) {
    b_.foreColor = c;
    invalidate();
}
void ListBox::setFontSize(double points) {
    b_.font.points = points;
    invalidate();
}

int ListBox::visibleRows() const {
    // Leaves 2 px at the top and bottom, as paintLook() does: 100 px with 13 px lines gives 96 /
    // 13 = 7 rows. The minimum of 1 keeps setListIndex() from scrolling past the selected row in a
    // very low box.
    return std::max(1, (heightPx() - 4) / lineHeight(b_.font));
}

void ListBox::pressed(int x, int y) {
    // Division truncates toward zero, so a press in the top 2 px still hits the first visible row.
    const int row = b_.topIndex + (y - 2) / lineHeight(b_.font);
    if (row >= 0 && row < ListCount()) setListIndex(row);
}

void ListBox::keyPressed(int16_t keyCode, int shift) {
    if (keyCode == 38 && b_.listIndex > 0) setListIndex(b_.listIndex - 1);
    // With nothing selected, Down picks row 0, while Up does nothing.
    if (keyCode == 40 && b_.listIndex + 1 < ListCount()) setListIndex(b_.listIndex + 1);
}

void ListBox::paintLook(Surface& look) const {
    look.fill(b_.backColor | 0xFF000000u);
    const int lh = lineHeight(b_.font);
    int y = 2;
    // Whole rows only, as a list box shows them: no sliver of a line under the last one.
    for (int i = b_.topIndex; i < ListCount() && y + lh <= look.height() - 2; ++i, y += lh) {
        Pixel ink = b_.foreColor | 0xFF000000u;
        if (i == b_.listIndex) {
            fillRect(look, 2, y, look.width() - 4, lh, 0xFF000080u);
            ink = 0xFFFFFFFFu;
        }
        drawText(look, 4, y, b_.items[static_cast<size_t>(i)], b_.font, ink);
    }
    drawFrame3d(look, 0, 0, look.width(), look.height(), true);
}

void ListBox::saveDesign() {
    Control::saveDesign();
    design_ = b_;
}

void ListBox::restoreDesign() {
    Control::restoreDesign();
    b_ = design_;
}

} // namespace plat
