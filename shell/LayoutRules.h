// The geometry of the main window in twips (15 per pixel at 96 dpi), computed without a window: the split
// between tree and page area, the page panels, the frame lines, the splitter drag and the About box.
#pragma once

#include <array>
#include <cstdint>

#include "platform/qt/Twips.h"

// The window: initial size in pixels, least size in twips (outer size, borders included).
constexpr int kInitialWidthPx = 607;
constexpr int kInitialHeightPx = 480;
constexpr double kMinWindowWidth = 9105;
constexpr double kMinWindowHeight = 6660;
constexpr double kInitialSplit = 2500;
constexpr double kSplitterWidth = 150;

struct TwipRect {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TwipRect&) const = default;
};

struct TwipLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const TwipLine&) const = default;
};

struct FrameLines {
    TwipLine top, bottom, left, right;
    bool operator==(const FrameLines&) const = default;
};

// A rectangle as four 16-bit integers: left, top, right, bottom.
using Rect16 = std::array<int16_t, 4>;
// The frame around a control: 20 twips outside at the left and top, 10 at the right and bottom, each bound
// rounded to the nearest whole number (halves to even) and held within the 16-bit range.
Rect16 FrameRect(const TwipRect& r);
// Four lines along the edges of rect (left, top, right, bottom).
FrameLines PlaceFrameLines(const Rect16& rect);

// What the layout reads of the window: its outer width, the height of its client area below the menu bar
// (toolbar and status bar included) and the heights of those two bars.
struct WindowMetrics {
    double width = 0;
    double clientHeight = 0;
    double toolbarHeight = 0;
    double statusHeight = 0;
};

// Everything SizeControls places. Tree, splitter, page area and its frame are in the client area's
// coordinates; page panels in the page area's; the grid in its page's; the channel option area and its
// frame in the channel page's.
struct MainLayout {
    double split = 0;
    TwipRect tree, splitter, data;
    FrameLines dataFrame;
    TwipRect page;
    TwipRect grid;
    TwipRect channelOptions;
    FrameLines channelFrame;
};

// The split raised to leastTree (the width the tree needs to show its fixed nodes whole, 0 when none is
// asked for), then held between 2500 and W - 6000; the upper bound wins when any other applies, so the page
// area is never narrower than the 30 % rule leaves it at the least window width.
double ClampSplit(double x, double windowWidth, double leastTree = 0);
// The window's first outer width in pixels: kInitialWidthPx, or wider by what the tree needs (leastTree,
// twips) beyond the split of that width, so the page area keeps the width it has there.
int InitialWidthPx(double leastTree);
// The layout for a split position taken as it is (a window resize clamps it first, a splitter drag
// limits it while dragging).
MainLayout ComputeMainLayout(double split, const WindowMetrics& m);

// The bar shown while the splitter is dragged: at the handle, half its width, 20 twips shorter.
TwipRect SplitterBar(const TwipRect& handle);
// The bar's left edge for the mouse at p (handle left + X): held between 2500 and W - 2500.
double ClampSplitterDrag(double p, double windowWidth);

// The logo centred across its page, at 80 % of the centred offset from the top.
TwipRect PlaceLogo(double pageWidth, double pageHeight, double logoWidth, double logoHeight);

// The About box: 375 x 251 pixels; its frame 200 twips narrower than the box, the OK button centred 70
// twips below the frame.
constexpr int kAboutWidthPx = 375;
constexpr int kAboutHeightPx = 251;
struct AboutLayout {
    double frameWidth = 0;
    double okLeft = 0;
    double okTop = 0;
};
AboutLayout ComputeAboutLayout(double boxWidth, double frameHeight, double okWidth);
