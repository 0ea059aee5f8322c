// Internal writer of DXF groups.
#include "DxfOutput.h"

#include "Cp949.h"
#include "Model/Utf8Text.h"

#include <charconv>
#include <cmath>

// Builds DXF output in one growing string, as pairs of CRLF-ended lines: the code, then the value.
// Int, Real, Text and Handle turn their value into text and hand it to Group, which appends it;
// Point goes through Real three times. Groups land in call order, so callers must write them in
// the order the record needs. NewHandle and ReserveHandle draw on the same counter.
std::string CDxfOutput::Number(double value)
{
  if (value == 0.0 || !std::isfinite(value))
    return "0";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  std::string text(buffer, result.ptr);
  // A whole number keeps a decimal point, as CAD programs expect of real groups.
  if (text.find_first_of(".e") == std::string::npos)
    text += ".0";
  return text;
}

std::string CDxfOutput::Hex(unsigned handle)
{
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), handle, 16);
  std::string text(buffer, result.ptr);
  for (char& c : text)
    if (c >= 'a' && c <= 'f')
      c = static_cast<char>(c - 'a' + 'A');
  return text;
}

void CDxfOutput::Group(int code, const char* value)
{
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), code);
  // Pads the code to three columns: 5 becomes "  5", 62 becomes " 62" and 330 stays as it is.
  if (code < 10)
    m_out += "  ";
  else if (code < 100)
    m_out += " ";
  m_out.append(buffer, result.ptr);
  m_out += "\r\n";
  m_out += value;
  m_out += "\r\n";
}

void CDxfOutput::Int(int code, LONGLONG value)
{
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  Group(code, std::string(buffer, result.ptr).c_str());
}

void CDxfOutput::Real(int code, double value)
{
  Group(code, Number(value).c_str());
}

void CDxfOutput::Point(int code, const CDPoint& p, double z)
{
  // The codes of one point lie 10 apart: code 11 writes x under 11, y under 21 and z under 31.
  Real(code, p.x);
  Real(code + 10, p.y);
  Real(code + 20, z);
}

unsigned CDxfOutput::NewHandle(int code)
{
  const unsigned h = m_nNextHandle++;
  Handle(code, h);
  return h;
}

void CDxfOutput::Handle(int code, unsigned handle)
{
  Group(code, Hex(handle).c_str());
}

std::string CDxfOutput::EncodeText(const CString& text) const
{
  // Line breaks cannot appear inside a group value.
  std::string clean;
  // Replaced one for one, so "\r\n" becomes two spaces.
  for (char c : text.str())
    clean += (c == '\r' || c == '\n') ? ' ' : c;
  if (m_bUtf8)
    return clean;
  // CP949, with the characters it lacks as \U+XXXX.
  std::string out;
  std::size_t pos = 0;
  while (pos < clean.size())
  {
    const std::size_t start = pos;
    const std::uint32_t cp = NextCodePoint(clean, pos);
    const std::string one = clean.substr(start, pos - start);
    const std::string encoded = Utf8ToCp949(one);
    // A lone "?" from a character that is not itself a question mark is taken to mean CP949 has no
    // such character.
    if (encoded == "?" && cp != '?')
    {
      char buffer[16];
      const auto result = std::to_chars(buffer, buffer + sizeof(buffer), cp, 16);
      std::string hex(buffer, result.ptr);
      for (char& c : hex)
        if (c >= 'a' && c <= 'f')
          c = static_cast<char>(c - 'a' + 'A');
      // Pads short codes to four digits, so U+E9 is written \U+00E9.
      while (hex.size() < 4)
        hex.insert(hex.begin(), '0');
      out += "\\U+" + hex;
    }
    else
      out += encoded;
  }
  return out;
}

void CDxfOutput::Text(int code, const CString& text)
{
  Group(code, EncodeText(text).c_str());
}
