// The colours of the four themes.
#include "Frame/ColourThemes.h"

namespace
{

// clang-format off
const CColourTheme kThemes[] = {
  // ribbon primary, secondary, tertiary;  dock background, caption, caption text;  navigation background
  {0xC2D8F0, 0x6A9AD0, 0xF5D26A,  0xBFD5EE, 0x5B8CC7, 0xFFFFFF,  0xD5E4F5}, // blue
  {0xDDE1E6, 0x9AA4AE, 0xE7C36B,  0xD9DDE2, 0x8B96A1, 0xFFFFFF,  0xE6E9ED}, // scenic
  {0x4A4A4A, 0x8C8C8C, 0xE0A030,  0x535353, 0x2E2E2E, 0xF0F0F0,  0x5E5E5E}, // black
  {0xF4F4F4, 0xC8C8C8, 0xE7C36B,  0xF0F0F0, 0xD2D2D2, 0x202020,  0xFAFAFA}, // white
};
// clang-format on

} // namespace

const CColourTheme& GetColourTheme(int nIndex)
{
  return kThemes[nIndex >= 0 && nIndex < 4 ? nIndex : 0];
}
