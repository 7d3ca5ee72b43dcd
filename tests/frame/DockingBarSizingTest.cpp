// The rules of a docked bar's sizing strip, as tables: where the strip stands on each side, which
// way a drag sizes the bar, and the limits a drag is kept within.
#include "fw/CControlBar.h"
#include "kit/DockingBarSizing.h"

#include <gtest/gtest.h>

namespace {

constexpr int kLeft = CControlBar::dockLeft, kRight = CControlBar::dockRight, kTop = CControlBar::dockTop,
              kBottom = CControlBar::dockBottom, kFloat = CControlBar::dockFloat;

TEST(DockingBarSizing, TheStripLiesAlongTheEdgeThatFacesTheDocuments)
{
    const CRect client(0, 0, 200, 400);
    struct Case {
        int side;
        CRect strip;
        CRect inside;
        int hitCode;
    } cases[] = {
        {kLeft, CRect(195, 0, 200, 400), CRect(0, 0, 195, 400), HTRIGHT},
        {kRight, CRect(0, 0, 5, 400), CRect(5, 0, 200, 400), HTLEFT},
        {kTop, CRect(0, 395, 200, 400), CRect(0, 0, 200, 395), HTBOTTOM},
        {kBottom, CRect(0, 0, 200, 5), CRect(0, 5, 200, 400), HTTOP},
        // A floating bar is sized by its own window frame.
        {kFloat, CRect(), client, HTNOWHERE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        EXPECT_EQ(SizingStrip(c.side, client), c.strip);
        EXPECT_EQ(InsideSizingStrip(c.side, client), c.inside);
        EXPECT_EQ(SizingHitCode(c.side), c.hitCode);
    }
    // A bar thinner than the strip: the strip stays inside it and leaves nothing else.
    EXPECT_EQ(SizingStrip(kLeft, CRect(0, 0, 3, 50)), CRect(0, 0, 3, 50));
    EXPECT_TRUE(InsideSizingStrip(kLeft, CRect(0, 0, 3, 50)).IsRectEmpty());
}

TEST(DockingBarSizing, TheEdgeFollowsThePointer)
{
    const POINT from = {300, 300};
    struct Case {
        int side;
        POINT to;
        int size;
        const char* why;
    } cases[] = {
        {kLeft, {380, 290}, 280, "a bar on the left grows to the right; the other axis does not count"},
        {kLeft, {250, 300}, 150, "and shrinks to the left"},
        {kRight, {380, 300}, 120, "a bar on the right shrinks to the right"},
        {kRight, {150, 300}, 350, "and grows to the left"},
        {kTop, {320, 340}, 240, "a bar along the top grows downwards"},
        {kBottom, {300, 340}, 160, "a bar along the bottom grows upwards"},
        {kFloat, {500, 500}, 200, "a floating bar keeps its docked size"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DraggedDockedSize(c.side, 200, from, c.to), c.size) << c.why;
}

TEST(DockingBarSizing, ADragIsKeptBetweenTheBarsNeedsAndTheDocumentsRoom)
{
    struct Case {
        int wanted;
        int minimum;
        int room;
        int size;
        const char* why;
    } cases[] = {
        {300, 180, 1000, 300, "inside the limits the drag decides"},
        {120, 180, 1000, 180, "never narrower than the caption and toolbar need"},
        {-50, 180, 1000, 180, "a drag past the bar's far side too"},
        {900, 180, 1000, 1000 - kDocumentRoom, "the documents keep their room"},
        {800, 180, 1000, 800, "up to exactly that room"},
        {300, 180, 300, 180, "a frame too small for both: the bar stays usable"},
        {200, 180, 0, 180, "a frame not laid out yet"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClampDockedSize(c.wanted, c.minimum, c.room), c.size) << c.why;
}

} // namespace
