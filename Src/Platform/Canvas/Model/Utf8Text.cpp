// Walking the code points of a UTF-8 text.
#include "Model/Utf8Text.h"

std::uint32_t NextCodePoint(std::string_view text, std::size_t& pos)
{
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(pos);
  int extra = 0;
  std::uint32_t cp = 0;
  if (lead < 0x80)
  {
    ++pos;
    return lead;
  }
  if ((lead & 0xE0) == 0xC0)
  {
    extra = 1;
    cp = lead & 0x1F;
  }
  else if ((lead & 0xF0) == 0xE0)
  {
    extra = 2;
    cp = lead & 0x0F;
  }
  else if ((lead & 0xF8) == 0xF0)
  {
    extra = 3;
    cp = lead & 0x07;
  }
  else
  {
    ++pos;
    return 0xFFFD;
  }
  if (pos + extra >= text.size())
  {
    ++pos;
    return 0xFFFD;
  }
  for (int i = 1; i <= extra; ++i)
  {
    const std::uint8_t b = byte(pos + i);
    if ((b & 0xC0) != 0x80)
    {
      ++pos;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  pos += extra + 1;
  return cp;
}

std::vector<std::uint32_t> DecodeUtf8(std::string_view text)
{
  std::vector<std::uint32_t> out;
  std::size_t pos = 0;
  while (pos < text.size())
    out.push_back(NextCodePoint(text, pos));
  return out;
}
