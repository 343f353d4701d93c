#pragma once
// The Image control: shows a picture. Without Stretch it takes the picture's size whenever one
// is assigned; with Stretch the picture is scaled to the control.
#include "platform/graphics/pictures.h"
#include "platform/toolkit/control.h"

namespace plat {

class Image : public Control {
public:
    using Control::Control;

    plat::Picture Picture() const { return i_.picture; }
    // nullptr clears the picture (the size stays).
    void setPicture(plat::Picture p);
    // LoadPicture: true and assigned when the file was there; a failure leaves the old picture.
    bool loadPicture(const std::string& dosPath);
    bool Stretch() const { return i_.stretch; }
    void setStretch(bool s);

    const Surface* look() const override;
    bool lookKeyed() const override { return false; }
    void saveDesign() override;
    void restoreDesign() override;

private:
    struct Props {
        plat::Picture picture;
        bool stretch = false;
    };
    Props i_, design_;
    mutable Surface scaled_;
    mutable plat::Picture scaledFrom_;
};

} // namespace plat
