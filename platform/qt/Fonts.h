// The typefaces the windows are laid out for, by role. They are asked for by exact family: a family that
// is only similar (another Arial look-alike, say) would measure differently, and the layout would then
// depend on which fonts a machine happens to have.
#pragma once

#include <QFont>
#include <QString>

// Metric-compatible with Arial and Courier New; both come with the same package.
inline constexpr char kDesignSansFamily[] = "Liberation Sans";
inline constexpr char kDesignMonoFamily[] = "Liberation Mono";
inline constexpr char kDesignFontPackage[] = "fonts-liberation2";

// The size of the application's default font, in points.
inline constexpr double kDefaultFontPointSize = 9.0;

QFont DesignSansFont(double pointSize, bool bold = false);
QFont DesignMonoFont(double pointSize);

// Makes the sans face at the default size the font of every widget that sets none of its own.
void UseDesignDefaultFont();

// Empty when both faces are there; otherwise says which one is missing, what it was replaced with, and
// which package brings it.
QString MissingDesignFonts();
