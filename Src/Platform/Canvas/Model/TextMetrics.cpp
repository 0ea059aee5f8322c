// The text metric model of the canvas.
#include "Model/TextMetrics.h"

#include "Model/Utf8Text.h"

#include <algorithm>

namespace
{

// clang-format off
// Advances of U+0020 to U+007E in text heights (the shape of a gothic drawing font).
constexpr double kAscii[95] = {
  0.298, 0.447, 0.457, 0.649, 0.649, 1.160, 0.777, 0.319, 0.383, 0.383, 0.649, 0.691, 0.319, 0.383, 0.319, 0.404, // ' ' - '/'
  0.649, 0.649, 0.649, 0.649, 0.649, 0.649, 0.649, 0.649, 0.649, 0.649,                                           // 0 - 9
  0.319, 0.319, 0.585, 0.691, 0.585, 0.585, 0.926,                                                                 // : - @
  0.777, 0.649, 0.713, 0.777, 0.617, 0.532, 0.851, 0.777, 0.255, 0.383, 0.681, 0.511, 1.032,                       // A - M
  0.777, 0.840, 0.617, 0.840, 0.660, 0.585, 0.585, 0.777, 0.713, 1.096, 0.713, 0.713, 0.585,                       // N - Z
  0.383, 1.032, 0.383, 0.691, 0.585, 0.255,                                                                        // [ - `
  0.585, 0.649, 0.511, 0.649, 0.585, 0.383, 0.649, 0.649, 0.255, 0.287, 0.553, 0.255, 0.968,                       // a - m
  0.649, 0.649, 0.649, 0.649, 0.383, 0.447, 0.383, 0.649, 0.511, 0.904, 0.543, 0.489, 0.511,                       // n - z
  0.319, 0.255, 0.319, 0.691};                                                                                     // { - ~

struct SymbolAdvance { std::uint32_t codePoint; double advance; };
// The symbols the drawings print beside Latin text.
constexpr SymbolAdvance kSymbols[] = {
  {0x00B0, 0.479}, // degree
  {0x00B1, 0.606}, // plus-minus
  {0x00B2, 0.436}, // superscript two
  {0x00B3, 0.457}, // superscript three
  {0x00B4, 0.340}, // acute
  {0x00B7, 0.309}, // middle dot
  {0x00D7, 0.628}, // multiplication
  {0x02DA, 0.340}, // ring above
  {0x02DD, 0.500}, // double acute
  {0x03A6, 0.798}, // capital phi
  {0x03C6, 0.479}, // phi
  {0x2113, 0.574}, // script l
  {0x2211, 0.702}, // n-ary summation
};
// clang-format on

bool IsWide(std::uint32_t cp)
{
  return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2460 && cp <= 0x24FF) || (cp >= 0x2E80 && cp <= 0x9FFF) ||
         (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

std::vector<std::string_view> SplitLines(const std::string& text)
{
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (true)
  {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos)
    {
      lines.emplace_back(text.data() + start, text.size() - start);
      return lines;
    }
    lines.emplace_back(text.data() + start, end - start);
    start = end + 1;
  }
}

// The shift of every baseline that makes the chosen edge of a text of count lines meet the anchor.
double BaselineShift(std::size_t count, double height, int alignV)
{
  const double lastBaseline = -(CSkedraTextMetrics::kLinePitch * height) * static_cast<double>(count - 1);
  switch (alignV)
  {
  case 1:
    return -lastBaseline;
  case 2:
    return -(lastBaseline + height) / 2.0;
  case 3:
    return -height;
  default:
    return 0.0;
  }
}

} // namespace

double CSkedraTextMetrics::GetAdvance(std::uint32_t codePoint) const
{
  if (codePoint >= 0x20 && codePoint <= 0x7E)
    return kAscii[codePoint - 0x20];
  if (IsWide(codePoint))
    return 1.0;
  for (const SymbolAdvance& s : kSymbols)
    if (s.codePoint == codePoint)
      return s.advance;
  return 1.0;
}

double CSkedraTextMetrics::GetLineWidth(std::string_view line, double height, double widthFactor) const
{
  double units = 0.0;
  std::size_t pos = 0;
  while (pos < line.size())
  {
    // Printable ASCII, most of a drawing's text, straight from the table.
    const auto byte = static_cast<unsigned char>(line[pos]);
    if (byte >= 0x20 && byte <= 0x7E)
    {
      units += kAscii[byte - 0x20];
      ++pos;
      continue;
    }
    const std::uint32_t cp = NextCodePoint(line, pos);
    if (cp != '\r')
      units += GetAdvance(cp);
  }
  return units * height * widthFactor;
}

double CSkedraTextMetrics::GetWidth(const CString& text, double height, double widthFactor) const
{
  if (height == 0.0)
    return 0.0;
  double widest = 0.0;
  for (std::string_view line : SplitLines(text.str()))
    widest = std::max(widest, GetLineWidth(line, height, widthFactor));
  return widest;
}

int CSkedraTextMetrics::GetLineCount(const CString& text) const
{
  return static_cast<int>(std::count(text.str().begin(), text.str().end(), '\n')) + 1;
}

double CSkedraTextMetrics::GetBoxHeight(const CString& text, double height) const
{
  return height * (1.0 + kLinePitch * (GetLineCount(text) - 1));
}

std::vector<CSkedraTextLine> CSkedraTextMetrics::Layout(const CString& text, double height,
                                                        double widthFactor, int alignH, int alignV) const
{
  const std::vector<std::string_view> lines = SplitLines(text.str());
  const double pitch = kLinePitch * height;
  const double shift = BaselineShift(lines.size(), height, alignV);
  std::vector<CSkedraTextLine> out;
  out.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
  {
    CSkedraTextLine line;
    line.strText = CString(lines[i]);
    line.dWidth = height == 0.0 ? 0.0 : GetLineWidth(lines[i], height, widthFactor);
    line.dLeft = alignH == 1 ? -line.dWidth / 2.0 : (alignH == 2 ? -line.dWidth : 0.0);
    line.dBaseline = shift - pitch * static_cast<double>(i);
    out.push_back(line);
  }
  return out;
}

CSkedraTextBox CSkedraTextMetrics::GetBox(const CString& text, double height, double widthFactor, int alignH,
                                          int alignV) const
{
  // Layout's lines without copying them: the extents of every canvas measure their texts.
  const std::string& str = text.str();
  const std::size_t count = static_cast<std::size_t>(std::count(str.begin(), str.end(), '\n')) + 1;
  const double pitch = kLinePitch * height;
  const double shift = BaselineShift(count, height, alignV);
  CSkedraTextBox box;
  box.dMaxY = shift + height;
  box.dMinY = shift - pitch * static_cast<double>(count - 1);
  bool first = true;
  for (std::size_t start = 0;;)
  {
    const std::size_t end = std::min(str.find('\n', start), str.size());
    const double width =
        height == 0.0 ? 0.0
                      : GetLineWidth(std::string_view(str).substr(start, end - start), height, widthFactor);
    const double left = alignH == 1 ? -width / 2.0 : (alignH == 2 ? -width : 0.0);
    box.dMinX = first ? left : std::min(box.dMinX, left);
    box.dMaxX = first ? left + width : std::max(box.dMaxX, left + width);
    first = false;
    if (end == str.size())
      break;
    start = end + 1;
  }
  return box;
}
