#pragma once
// Push buttons. CommandButton: a caption; Click on release over it, on Enter or Space while it
// has the focus, and on Enter anywhere on the form when it is the Default button (unless another
// button has the focus). SSCommand: the captionless bevelled 3-D button, with Click only.
#include "platform/graphics/pictures.h"
#include "platform/graphics/text.h"
#include "platform/toolkit/control.h"

namespace plat {

class CommandButton : public Control {
public:
    using Control::Control;

    const std::string& Caption() const { return c_.caption; }
    void setCaption(std::string c);
    bool Default() const { return c_.isDefault; }
    void setDefault(bool d) { c_.isDefault = d; }
    double FontSize() const { return c_.font.points; }
    void setFontSize(double points);
    bool FontBold() const { return c_.font.bold; }
    void setFontBold(bool b);
    void setEnabled(bool on) override;

    bool takesFocus() const override { return true; }
    bool doubleClicks() const override { return false; }
    bool isButton() const override { return true; }
    bool isDefaultButton() const override { return c_.isDefault; }
    void pressed(int x, int y) override;
    void released(int x, int y, bool inside) override;
    void charTyped(int16_t keyAscii) override;
    void saveDesign() override;
    void restoreDesign() override;

protected:
    void paintLook(Surface& look) const override;
    bool down() const { return down_; }

private:
    struct Props {
        std::string caption;
        bool isDefault = false;
        FontSpec font;
    };
    Props c_, design_;
    bool down_ = false;
};

class SSCommand : public CommandButton {
public:
    using CommandButton::CommandButton;
    plat::Picture Picture() const { return picture_; }
    void setPicture(plat::Picture p);

protected:
    void paintLook(Surface& look) const override;

private:
    plat::Picture picture_;
};

} // namespace plat
