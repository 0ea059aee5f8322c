// CP949 <-> UTF-8 through iconv, one character at a time so that invalid bytes can be kept.
#include "Cp949.h"

#include <cerrno>
#include <cstdint>
#include <iconv.h>
#include <stdexcept>

namespace {

constexpr std::uint32_t kEscapeBase = 0x10FF00; // reserved code points for bytes that are not CP949

class Converter
{
public:
  Converter(const char* to, const char* from) : m_cd(iconv_open(to, from))
  {
    if (m_cd == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error("the CP949 code page is not available");
  }
  ~Converter() { iconv_close(m_cd); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts one whole character; false when the bytes are not one valid character.
  bool Convert(const char* in, std::size_t inLen, std::string& out)
  {
    iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    char buffer[16];
    char* src = const_cast<char*>(in);
    char* dst = buffer;
    std::size_t left = inLen, room = sizeof buffer;
    if (iconv(m_cd, &src, &left, &dst, &room) == static_cast<std::size_t>(-1) || left != 0)
      return false;
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    return true;
  }

private:
  iconv_t m_cd;
};

Converter& Decoder()
{
  thread_local Converter c("UTF-8", "CP949");
  return c;
}

Converter& Encoder()
{
  thread_local Converter c("CP949", "UTF-8");
  return c;
}

} // namespace

void AppendUtf8(std::string& out, std::uint32_t cp)
{
  if (cp < 0x80)
    out += static_cast<char>(cp);
  else if (cp < 0x800)
  {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  else if (cp < 0x10000)
  {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  else
  {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::size_t DecodeUtf8At(std::string_view s, std::size_t i, std::uint32_t& cp)
{
  const auto b0 = static_cast<unsigned char>(s[i]);
  std::size_t len;
  std::uint32_t min;
  if (b0 < 0x80) { cp = b0; return 1; }
  else if ((b0 & 0xE0) == 0xC0) { len = 2; cp = b0 & 0x1F; min = 0x80; }
  else if ((b0 & 0xF0) == 0xE0) { len = 3; cp = b0 & 0x0F; min = 0x800; }
  else if ((b0 & 0xF8) == 0xF0) { len = 4; cp = b0 & 0x07; min = 0x10000; }
  else return 0;
  if (i + len > s.size())
    return 0;
  for (std::size_t k = 1; k < len; ++k)
  {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80)
      return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return len;
}

std::string Cp949ToUtf8(std::string_view cp949)
{
  std::string out;
  out.reserve(cp949.size() + cp949.size() / 2);
  std::size_t i = 0;
  while (i < cp949.size())
  {
    const auto b = static_cast<unsigned char>(cp949[i]);
    if (b < 0x80)
    {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    if (i + 1 < cp949.size() && Decoder().Convert(cp949.data() + i, 2, out))
    {
      i += 2;
      continue;
    }
    AppendUtf8(out, kEscapeBase + b);
    ++i;
  }
  return out;
}

std::string Utf8ToCp949(std::string_view utf8)
{
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size())
  {
    std::uint32_t cp = 0;
    const std::size_t len = DecodeUtf8At(utf8, i, cp);
    if (len == 0)
    {
      out += utf8[i++]; // not UTF-8: keep the byte as it is
      continue;
    }
    if (cp < 0x80)
      out += static_cast<char>(cp);
    else if (cp >= kEscapeBase)
      out += static_cast<char>(cp - kEscapeBase);
    else if (!Encoder().Convert(utf8.data() + i, len, out))
      out += '?';
    i += len;
  }
  return out;
}

std::string FirstUnstorableCharacter(std::string_view utf8)
{
  std::size_t i = 0;
  while (i < utf8.size())
  {
    std::uint32_t cp = 0;
    std::size_t len = DecodeUtf8At(utf8, i, cp);
    if (len == 0)
      return std::string(utf8.substr(i, 1)); // raw bytes load back as escapes, not as themselves
    const std::string_view one = utf8.substr(i, len);
    if (cp >= 0x80 && Cp949ToUtf8(Utf8ToCp949(one)) != one)
      return std::string(one);
    i += len;
  }
  return {};
}

std::size_t Cp949ByteCount(std::string_view utf8)
{
  return Utf8ToCp949(utf8).size();
}
