// The pictures of the program, drawn in code: the logo of the General page, the program's icon and the
// toolbar's button images.
#pragma once

#include <QIcon>
#include <QPixmap>

// 260 x 100 pixels.
QPixmap DrawLogo();
QSize LogoSize();
// 32 x 32 pixels: a handheld radio.
QPixmap DrawAppIcon();
// The toolbar's image list, by its 1-based index: 1 New, 2 Open, 3 Save, 5 Print, 6 and 8 Program to
// Radio, 7 and 9 Read from Radio; 16 x 16 pixels. Any other index gives an empty icon.
QIcon ToolbarImage(int index);
