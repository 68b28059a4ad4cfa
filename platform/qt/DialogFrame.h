// The frame a window manager draws around the program's dialog windows: the buttons it is asked for, and
// how wide a dialog has to be for that frame to show its whole title.
#pragma once

#include <Qt>

class QScreen;
class QString;

// A title and a close button, no minimise or maximise button: a dialog is answered or closed, not put away
// or enlarged. Window managers that honour these hints draw only the close button; openbox draws its
// minimise and maximise buttons on every window whatever it is asked (the latter does nothing on a window
// of fixed size), which the width below allows for.
inline constexpr Qt::WindowFlags kDialogFrameFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                                     Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                                     Qt::MSWindowsFixedSizeDialogHint;

// The least width of a dialog whose frame is to show title whole, frame included. The title is measured
// bold in the desktop's title font and in the program's font a third larger, the wider taken: where the
// platform gives no title font Qt answers with its own default, and window managers draw titles in fonts
// of their own, mostly larger than a program's. Many centre the title over the whole frame, so the side
// with the most frame elements (the icon and three buttons at most) is taken off on both sides, and a
// margin of two characters is added. Held to two thirds of the width of screen when there is one: half
// of a small screen is too little for the program's own title in a large title font.
int TitleFitWidth(const QString& title, const QScreen* screen);
