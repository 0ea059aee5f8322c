// Font descriptions of the program's screen fonts.
#include "Screen/FontDescription.h"

#include "Cp949.h"

#include <string_view>

namespace {

// Bytes of the UTF-8 character that starts with lead (1 for a stray continuation byte).
int Utf8CharLength(unsigned char lead)
{
  if (lead >= 0xF0 && lead < 0xF8)
    return 4;
  if (lead >= 0xE0)
    return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0)
    return 2;
  return 1;
}

// The longest run of whole characters from the start whose CP949 form fits in maxBytes.
CString CutToCp949Bytes(const CString& text, int maxBytes)
{
  const std::string_view all(text.GetString(), static_cast<std::size_t>(text.GetLength()));
  std::size_t end = 0;
  while (end < all.size())
  {
    std::size_t next = end + static_cast<std::size_t>(Utf8CharLength(static_cast<unsigned char>(all[end])));
    if (next > all.size())
      next = all.size();
    if (Cp949ByteCount(all.substr(0, next)) > static_cast<std::size_t>(maxBytes))
      break;
    end = next;
  }
  return CString(all.substr(0, end));
}

} // namespace

CFontDescription CreateFontByFace(const CString& face, int height, int width, int weight)
{
  CFontDescription font;
  font.m_strFaceName = CutToCp949Bytes(face, kFontFaceBytes);
  font.m_nHeight = height;
  font.m_nWidth = width;
  font.m_nWeight = weight;
  font.m_eOutputPrecision = FontOutputPrecision::Device;
  font.m_eClipPrecision = FontClipPrecision::LeftHandAngles;
  return font;
}

CFontDescription CreateFontHalfWidth(const CString& face, int height)
{
  return CreateFontByFace(face, height, height / 2, 100);
}
