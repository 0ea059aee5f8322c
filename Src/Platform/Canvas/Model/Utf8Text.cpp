// Walking the code points of a UTF-8 text.
#include "Model/Utf8Text.h"

#include "Cp949.h"

std::uint32_t NextCodePoint(std::string_view text, std::size_t& pos)
{
  std::uint32_t cp = 0;
  const std::size_t length = DecodeUtf8At(text, pos, cp);
  if (length == 0)
  {
    ++pos;
    return 0xFFFD;
  }
  pos += length;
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
