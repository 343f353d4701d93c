// The master form's picture stores, drawn once: the other forms copy their digits, ball frames,
// gauge faces and capsule pictures from these cells.
#include <memory>
#include <vector>

#include "art/picture_stores.h"
#include "frame/frmTime.h"

namespace {

void fill(plat::ControlArray<plat::Image>& store, std::vector<plat::Surface> pictures) {
    for (int i = 0; i < static_cast<int>(pictures.size()); ++i)
        store.add(i).setPicture(std::make_shared<const plat::Surface>(std::move(pictures[i])));
}

} // namespace

void frmTimeForm::fillPictureStores() {
    fill(imgdnum, art::drawDigitStore());
    fill(gimble, art::drawGimbleFrames());
    fill(gradients, art::drawGradients());
    fill(CSMbaby, art::drawCsmBaby());
}
