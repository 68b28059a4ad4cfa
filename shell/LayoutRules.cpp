#include "shell/LayoutRules.h"

#include <algorithm>
#include <cmath>

namespace {

// Clamped before the cast, because converting an out-of-range double to int16_t is undefined.
int16_t ToInt16(double v) {
    const double r = std::nearbyint(v);
    return static_cast<int16_t>(std::clamp(r, -32768.0, 32767.0));
}

}  // namespace

Rect16 FrameRect(const TwipRect& r) {
    return {ToInt16(r.left - 20), ToInt16(r.top - 20), ToInt16(r.left + r.width + 10),
            ToInt16(r.top + r.height + 10)};
}

FrameLines PlaceFrameLines(const Rect16& rect) {
    const double x1 = rect[0], y1 = rect[1], x2 = rect[2], y2 = rect[3];
    return {{x1, y1, x2, y1}, {x1, y2, x2, y2}, {x1, y1, x1, y2}, {x2, y1, x2, y2}};
}

double ClampSplit(double x, double windowWidth, double leastTree) {
    if (x < leastTree) x = leastTree;
    if (x < kInitialSplit) x = kInitialSplit;
    if (x > windowWidth - 6000) x = windowWidth - 6000;
    return x;
}

int InitialWidthPx(double leastTree) {
    const double width = PixelsToTwips(kInitialWidthPx);
    const double missing = leastTree - ClampSplit(0.3 * width, width);
    if (missing <= 0) return kInitialWidthPx;
    return kInitialWidthPx + static_cast<int>(std::ceil(missing / kTwipsPerPixel));
}

MainLayout ComputeMainLayout(double split, const WindowMetrics& m) {
    MainLayout l;
    l.split = split;
    const double top = m.toolbarHeight + 50;
    const double height = m.clientHeight - (m.statusHeight + 600);
    l.tree = {0, top, split, height};
    l.splitter = {split, top, kSplitterWidth, height};
    // With split 2500 and width 9105 the area starts at 2630 and is 6205 wide, ending 270 short of
    // the window's width at any split.
    l.data = {split + 130, top, m.width - (split + 400), height};
    l.dataFrame = PlaceFrameLines(FrameRect(l.data));
    l.page = {100, 100, l.data.width - 200, l.data.height - 200};
    l.grid = {0, 0, l.page.width, l.page.height};
    l.channelOptions = {100, 1450, l.page.width - 200, 3350};
    l.channelFrame = PlaceFrameLines(FrameRect(l.channelOptions));
    return l;
}

TwipRect SplitterBar(const TwipRect& handle) {
    return {handle.left, handle.top, std::floor(std::nearbyint(handle.width) / 2), handle.height - 20};
}

double ClampSplitterDrag(double p, double windowWidth) {
    // Here the lower bound is tested first: p = 2000 gives 2500 even in a window 4000 wide.
    if (p < kInitialSplit) return kInitialSplit;
    if (p > windowWidth - 2500) return windowWidth - 2500;
    return p;
}

TwipRect PlaceLogo(double pageWidth, double pageHeight, double logoWidth, double logoHeight) {
    return {(pageWidth - logoWidth) / 2, ((pageHeight - logoHeight) / 2) * 0.8, logoWidth, logoHeight};
}

AboutLayout ComputeAboutLayout(double boxWidth, double frameHeight, double okWidth) {
    return {boxWidth - 200, (boxWidth - okWidth) / 2, frameHeight + 70};
}
