/*
 * Checks the front-to-back order of forms on the desktop, which falls into two bands: topmost
 * forms above normal ones. A table of short scripts drives three forms through showing, hiding,
 * changing band and reordering, and the visible order is compared once at the end of each script.
 * A separate case covers finding the front form and finding a form by name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/headless/harness.h"
#include "platform/toolkit/controls.h"

namespace plat {
namespace {

// One step of a stacking script: form index and what is done to it.
struct Step {
    // Index into the forms the test creates: 0 is A, 1 is B, 2 is C.
    int form;
    enum Op { Show, Hide, TopOn, TopOff, Front, Back } op;
};

struct OrderCase {
    const char* what;
    std::vector<Step> steps;
    std::vector<std::string> front; // visibleOrder(), front first
};

class DesktopOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DesktopOrderTest, VisibleOrder) {
    // Must stay above the forms, which are built from its application and have to be destroyed
    // first.
    Harness h;
    std::vector<std::unique_ptr<Form>> forms;
    // The forms exist from the start but are not shown, so one that no step shows stays out of the
    // visible order.
    for (const char* n : {"A", "B", "C"}) forms.push_back(std::make_unique<Form>(h.app(), n));
    for (const Step& s : GetParam().steps) {
        Form& f = *forms[static_cast<size_t>(s.form)];
        switch (s.op) {
        case Step::Show:
            f.Show();
            break;
        case Step::Hide:
            f.Hide();
            break;
        case Step::TopOn:
            f.setTopmost(true);
            break;
        case Step::TopOff:
            f.setTopmost(false);
            break;
        case Step::Front:
            // Moves the form to the front of its own band; ZOrder(1) below moves it to the back of
            // that band. Neither changes the band.
            f.ZOrder(0);
            break;
        case Step::Back:
            f.ZOrder(1);
            break;
        }
    }
    EXPECT_EQ(h.app().desktop().visibleOrder(), GetParam().front) << GetParam().what;
}

using S = Step;
// The lists can be traced by hand. In the setTopmost(false) case the shows give C B A, raising A
// gives A C B, raising B gives B A C, and releasing A puts it at the head of the normal band,
// above C, so the order stays B A C. In the last case C is topmost and sent back: it drops below B
// but stays above the normal form A.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DesktopOrderTest,
    ::testing::Values(
        OrderCase{"each Show comes to the front",
                  {{0, S::Show}, {1, S::Show}, {2, S::Show}},
                  {"C", "B", "A"}},
        OrderCase{"a topmost form stays above later shows",
                  {{0, S::Show}, {0, S::TopOn}, {1, S::Show}, {2, S::Show}},
                  {"A", "C", "B"}},
        OrderCase{"setTopmost(true) goes to the top of the topmost band",
                  {{0, S::Show}, {1, S::Show}, {0, S::TopOn}, {1, S::TopOn}, {2, S::Show}},
                  {"B", "A", "C"}},
        OrderCase{"setTopmost(false) goes to the top of the normal band",
                  {{0, S::Show},
                   {1, S::Show},
                   {2, S::Show},
                   {0, S::TopOn},
                   {1, S::TopOn},
                   {0, S::TopOff}},
                  {"B", "A", "C"}},
        OrderCase{"ZOrder 1 sends to the back of the band",
                  {{0, S::Show}, {1, S::Show}, {2, S::Show}, {2, S::Back}},
                  {"B", "A", "C"}},
        OrderCase{"ZOrder 0 of a normal form stays under the topmost band",
                  {{0, S::Show}, {1, S::Show}, {1, S::TopOn}, {0, S::Front}},
                  {"B", "A"}},
        OrderCase{"the topmost flag survives a hide",
                  {{0, S::Show}, {0, S::TopOn}, {0, S::Hide}, {1, S::Show}, {0, S::Show}},
                  {"A", "B"}},
        OrderCase{"a hidden topmost form is not shown",
                  {{0, S::Show}, {1, S::Show}, {1, S::TopOn}, {1, S::Hide}},
                  {"A"}},
        OrderCase{
            "a topmost form sent back stays above the normal band",
            {{0, S::Show}, {1, S::Show}, {2, S::Show}, {1, S::TopOn}, {2, S::TopOn}, {2, S::Back}},
            {"B", "C", "A"}}));

TEST(Desktop, TheFrontFormIsTheTopVisibleOne) {
    Harness h;
    Form a{h.app(), "A"}, b{h.app(), "B"};
    // Both forms exist but neither has been shown, so there is no front form yet.
    EXPECT_EQ(h.app().desktop().front(), nullptr);
    a.Show();
    b.Show();
    a.setTopmost(true);
    EXPECT_EQ(h.app().desktop().front(), &a);
    a.Hide();
    // A keeps its topmost flag while hidden, but a hidden form does not count, so the normal form
    // B is in front.
    EXPECT_EQ(h.app().desktop().front(), &b);
    EXPECT_EQ(h.app().desktop().findForm("B"), &b);
    EXPECT_EQ(h.app().desktop().findForm("Z"), nullptr);
}

} // namespace
} // namespace plat
