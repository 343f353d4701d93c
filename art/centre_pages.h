#pragma once
// The backgrounds of the CSM centre pages whose labels the systems fill: the name of each row
// printed beside its value, the headings over the columns, and the radar page's scope. The
// values themselves are the page's labels, drawn over these pictures by the form.
#include <span>
#include <string_view>
#include <vector>

#include "art/panel_types.h"
#include "platform/graphics/surface.h"

namespace art {

// The pages that have a drawn background: "spsdisplay", "ECSdisplay", "CSD", "gimbalAngles",
// "RadarScrn", "Update".
std::span<const std::string_view> drawnCentrePages();

// The picture of `page`, at the size of the centre screen; empty for a page not drawn here.
plat::Surface drawCentrePage(std::string_view page);

// A row name: printed left of label `index` of the page's label array, in the box (x, w) and
// the label's own height.
struct PageRowName {
    std::string_view page;
    std::string_view labels;
    int index;
    int x, w; // pixels on the page
    std::string_view text;
};
const std::vector<PageRowName>& centrePageRowNames();

// A heading over a column or a part of a page, from the left edge of (x, y, w), as the values
// under it are.
struct PageHeading {
    std::string_view page;
    int x, y, w;
    std::string_view text;
};
const std::vector<PageHeading>& centrePageHeadings();

// Where a row name or a heading is printed on its page, in pixels.
PixelRect rowNameBox(const PageRowName& name);
PixelRect headingBox(const PageHeading& heading);

// The colours of the pages: values in green (warnings red, from the systems), names and
// headings paler, so that a value reads apart from its name.
inline constexpr plat::Pixel kPageValue = 0xFF30E860;
inline constexpr plat::Pixel kPageWarning = 0xFFFF4040;
inline constexpr plat::Pixel kPageName = 0xFFB8CCBC;
inline constexpr plat::Pixel kPageHeading = 0xFFE8C860;

} // namespace art
