#pragma once
// The Label: a caption broken at CR, LF or CRLF and, unless AutoSize, word-wrapped inside its
// width. AutoSize fits the label to its text. Its DblClick stays with it (never the form's).
#include "platform/graphics/text.h"
#include "platform/toolkit/control.h"

namespace plat {

constexpr int kAlignLeft = 0;
constexpr int kAlignRight = 1;
constexpr int kAlignCenter = 2;
constexpr int kBackTransparent = 0;
constexpr int kBackOpaque = 1;

class Label : public Control {
public:
    using Control::Control;

    const std::string& Caption() const { return l_.caption; }
    void setCaption(std::string c);
    int Alignment() const { return l_.alignment; }
    void setAlignment(int a);
    bool AutoSize() const { return l_.autoSize; }
    void setAutoSize(bool a);
    Pixel ForeColor() const { return l_.foreColor; }
    void setForeColor(Pixel c);
    Pixel BackColor() const { return l_.backColor; }
    void setBackColor(Pixel c);
    int BackStyle() const { return l_.backStyle; }
    void setBackStyle(int s);
    double FontSize() const { return l_.font.points; }
    void setFontSize(double points);
    bool FontBold() const { return l_.font.bold; }
    void setFontBold(bool b);
    const FontSpec& font() const { return l_.font; }

    // The lines as drawn (after breaks and wrapping).
    std::vector<std::string> layoutLines() const;

    void saveDesign() override;
    void restoreDesign() override;

protected:
    void paintLook(Surface& look) const override;

private:
    void changed();
    struct Props {
        std::string caption;
        int alignment = kAlignLeft;
        bool autoSize = false;
        Pixel foreColor = 0xFF000000u;
        Pixel backColor = 0xFFC0C0C0u;
        int backStyle = kBackOpaque;
        FontSpec font;
    };
    Props l_, design_;
};

} // namespace plat
