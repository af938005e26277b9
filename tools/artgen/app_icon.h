#pragma once
// The program's icon for the desktop: a blue tile with a white board on which a cross, a ring
// and a cross stand in a diagonal line, drawn at any size.

#include <string>

namespace art {

// Draws the icon `size` pixels square into a PNG file; false when it cannot be written.
bool writeAppIcon(int size, const std::string& path);

} // namespace art
