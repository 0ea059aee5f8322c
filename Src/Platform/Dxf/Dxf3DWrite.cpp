// The 3-D DXF writer: the groups of the drawing, then their text or binary form.
#include "Dxf3DWrite.h"

#include "SaveFile.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <set>

namespace
{

// One group as written: the code and either its text or its number.
struct CGroup
{
  // The code decides, through KindOf, which of the two values is written; the other one is
  // ignored.
  int nCode;
  std::string strText;
  double dValue = 0.0;
};

// The two integer kinds differ only in binary form, where they take 2 and 4 bytes. The text form
// writes both as plain digits.
enum class ValueKind
{
  Text,
  Real,
  Int16,
  Int32,
};

// Both output forms take the value type from here, so a group must be added with the matching
// call: Num for the ranges below, Text for the rest. A number stored under a text code such as 8
// would come out as an empty string.
ValueKind KindOf(int nCode)
{
  if ((nCode >= 10 && nCode <= 59) || (nCode >= 110 && nCode <= 149) || (nCode >= 210 && nCode <= 239))
    return ValueKind::Real;
  if ((nCode >= 60 && nCode <= 79) || (nCode >= 170 && nCode <= 179) || (nCode >= 270 && nCode <= 289))
    return ValueKind::Int16;
  if ((nCode >= 90 && nCode <= 99) || (nCode >= 420 && nCode <= 429))
    return ValueKind::Int32;
  return ValueKind::Text;
}

std::string Integer(long long n)
{
  char buf[32];
  // to_chars writes no terminating zero, so the string is cut at the end pointer it returns.
  return std::string(buf, std::to_chars(buf, buf + sizeof(buf), n).ptr);
}

std::string Hex(unsigned n)
{
  char buf[16];
  std::string s(buf, std::to_chars(buf, buf + sizeof(buf), n, 16).ptr);
  // to_chars gives lower-case hex digits; handles are written in capitals, so 0x3a becomes "3A".
  std::transform(s.begin(), s.end(), s.begin(),
                 [](char c) { return c >= 'a' && c <= 'f' ? char(c - 'a' + 'A') : c; });
  return s;
}

// A group code right-aligned in three characters, as DXF writers lay them out.
std::string CodeLine(int nCode)
{
  std::string s = Integer(nCode);
  return std::string(s.size() < 3 ? 3 - s.size() : 0, ' ') + s + "\n";
}

std::string Number(double d)
{
  // This also catches negative zero, which would otherwise be written as "-0".
  if (d == 0.0)
    return "0";
  char buf[64];
  // Without a precision, to_chars gives the shortest text that reads back as the same double, with
  // a point as decimal sign whatever the locale.
  const auto res = std::to_chars(buf, buf + sizeof(buf), d);
  return std::string(buf, res.ptr);
}

// Collects groups in file order and hands out the handles. Tables, table records and entities draw
// on the same counter, so no handle occurs twice in a drawing.
class CGroups
{
public:
  void Text(int nCode, const std::string& s) { m_groups.push_back({nCode, s}); }
  void Num(int nCode, double d) { m_groups.push_back({nCode, {}, d}); }
  // The three coordinates lie 10 codes apart: base 11 gives 11, 21 and 31.
  void Point(int nBase, const CDxfPoint& p)
  {
    Num(nBase, p.x);
    Num(nBase + 10, p.y);
    Num(nBase + 20, p.z);
  }
  void Handle() { Text(5, Hex(m_nHandle++)); }
  // Code 0 has to come first, because it ends the previous entity and starts this one. With a null
  // pLooks no colour is written, as for the vertices and the end mark of a polyline.
  void Common(const char* pszType, const std::string& strLayer, const CDxf3DEntity* pLooks)
  {
    Text(0, pszType);
    Handle();
    Text(100, "AcDbEntity");
    Text(8, strLayer);
    if (pLooks)
    {
      Num(62, pLooks->nColourIndex);
      // The mask keeps the 24 colour bits; a value of that size is held exactly by the double.
      Num(420, static_cast<double>(pLooks->nTrueColour & 0xFFFFFF));
    }
  }
  unsigned GetHandleSeed() const { return m_nHandle; }
  std::vector<CGroup> m_groups;

private:
  unsigned m_nHandle = 0x30;
};

void WriteEntity(CGroups& g, const CDxf3DEntity& e, const std::string& strLayer)
{
  for (const auto& t : e.triangles)
  {
    g.Common("3DFACE", strLayer, &e);
    g.Text(100, "AcDbFace");
    g.Point(10, t[0]);
    g.Point(11, t[1]);
    g.Point(12, t[2]);
    // A 3DFACE has four corners, so a triangle repeats its third one.
    g.Point(13, t[2]);
  }
  for (const auto& strip : e.strips)
  {
    // A strip with no point or a single point has nothing to draw.
    if (strip.size() < 2)
      continue;
    if (strip.size() == 2)
    {
      g.Common("LINE", strLayer, &e);
      g.Text(100, "AcDbLine");
      g.Point(10, strip[0]);
      g.Point(11, strip[1]);
      continue;
    }
    g.Common("POLYLINE", strLayer, &e);
    g.Text(100, "AcDb3dPolyline");
    // Code 66 announces that VERTEX entities follow, and the SEQEND after the loop closes them.
    // Flags 8 and 32 mark the polyline and its vertices as three-dimensional.
    g.Num(66, 1);
    // The polyline's own point is only a zero placeholder; the real coordinates are in the
    // vertices.
    g.Point(10, CDxfPoint());
    g.Num(70, 8);
    for (const CDxfPoint& p : strip)
    {
      g.Common("VERTEX", strLayer, nullptr);
      g.Text(100, "AcDbVertex");
      g.Text(100, "AcDb3dPolylineVertex");
      g.Point(10, p);
      g.Num(70, 32);
    }
    g.Common("SEQEND", strLayer, nullptr);
  }
}

// The tables and entities are built first and the header afterwards, because $HANDSEED needs the
// counter's final value. The header is then placed in front.
std::vector<CGroup> MakeGroups(const CDxf3DScene& scene)
{
  std::vector<std::string> layers;
  // Layer "0" is entered up front and is the name an empty one turns into. Names are compared
  // after cleaning, so "a/b" and "a:b" share the single entry "a_b". WriteEntity is given the same
  // cleaned name, which keeps each entity on a listed layer.
  std::set<std::string> seen{"0"};
  layers.push_back("0");
  for (const CDxf3DEntity& e : scene.entities)
    if (const std::string name = MakeDxfLayerName(e.strLayer).GetString(); seen.insert(name).second)
      layers.push_back(name);

  CGroups body;
  body.Text(0, "SECTION");
  body.Text(2, "TABLES");
  body.Text(0, "TABLE");
  body.Text(2, "LTYPE");
  body.Handle();
  body.Text(100, "AcDbSymbolTable");
  body.Num(70, 1);
  body.Text(0, "LTYPE");
  body.Handle();
  body.Text(100, "AcDbSymbolTableRecord");
  body.Text(100, "AcDbLinetypeTableRecord");
  body.Text(2, "CONTINUOUS");
  body.Num(70, 0);
  body.Text(3, "Solid line");
  body.Num(72, 65);
  body.Num(73, 0);
  body.Num(40, 0.0);
  body.Text(0, "ENDTAB");
  body.Text(0, "TABLE");
  body.Text(2, "LAYER");
  body.Handle();
  body.Text(100, "AcDbSymbolTable");
  body.Num(70, static_cast<double>(layers.size()));
  for (const std::string& name : layers)
  {
    body.Text(0, "LAYER");
    body.Handle();
    body.Text(100, "AcDbSymbolTableRecord");
    body.Text(100, "AcDbLayerTableRecord");
    body.Text(2, name);
    body.Num(70, 0);
    body.Num(62, 7);
    body.Text(6, "CONTINUOUS");
  }
  body.Text(0, "ENDTAB");
  body.Text(0, "ENDSEC");
  body.Text(0, "SECTION");
  body.Text(2, "ENTITIES");
  for (const CDxf3DEntity& e : scene.entities)
    WriteEntity(body, e, MakeDxfLayerName(e.strLayer).GetString());
  body.Text(0, "ENDSEC");
  body.Text(0, "EOF");

  CGroups all;
  all.Text(0, "SECTION");
  all.Text(2, "HEADER");
  all.Text(9, "$ACADVER");
  all.Text(1, "AC1021");
  all.Text(9, "$DWGCODEPAGE");
  all.Text(3, "ANSI_949");
  all.Text(9, "$HANDSEED");
  // The seed is the next free handle. An empty scene uses 30 to 33 for two tables, the line type
  // and layer "0", so the seed is 34.
  all.Text(5, Hex(body.GetHandleSeed()));
  all.Text(0, "ENDSEC");
  all.m_groups.insert(all.m_groups.end(), body.m_groups.begin(), body.m_groups.end());
  return all.m_groups;
}

// Each group becomes two lines, the code and the value: code 62 with 7 gives " 62" and then "7".
void AppendText(std::string& out, const std::vector<CGroup>& groups)
{
  for (const CGroup& g : groups)
  {
    out += CodeLine(g.nCode);
    switch (KindOf(g.nCode))
    {
    case ValueKind::Text:
      out += g.strText;
      break;
    case ValueKind::Real:
      out += Number(g.dValue);
      break;
    default:
      out += Integer(static_cast<long long>(g.dValue));
      break;
    }
    out += '\n';
  }
}

template <class T> void AppendLittleEndian(std::string& out, T value)
{
  unsigned char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  // The bytes are in the machine's order after the copy, so they are turned round only on a
  // big-endian one.
  if constexpr (std::endian::native == std::endian::big)
    std::reverse(std::begin(bytes), std::end(bytes));
  out.append(reinterpret_cast<const char*>(bytes), sizeof(T));
}

// After the sentinel each group is a 2-byte code and a value without separators, so a reader finds
// the next group only by knowing the value's width. Code 62 with 7 gives the bytes 3E 00 07 00;
// text ends with a zero byte.
void AppendBinary(std::string& out, const std::vector<CGroup>& groups)
{
  out.append(kDxfBinarySentinel, kDxfBinarySentinelSize);
  for (const CGroup& g : groups)
  {
    AppendLittleEndian(out, static_cast<std::uint16_t>(g.nCode));
    switch (KindOf(g.nCode))
    {
    case ValueKind::Text:
      out += g.strText;
      out += '\0';
      break;
    case ValueKind::Real:
      AppendLittleEndian(out, g.dValue);
      break;
    case ValueKind::Int16:
      AppendLittleEndian(out, static_cast<std::int16_t>(g.dValue));
      break;
    case ValueKind::Int32:
      AppendLittleEndian(out, static_cast<std::int32_t>(static_cast<long long>(g.dValue)));
      break;
    }
  }
}

} // namespace

CString MakeDxfLayerName(const CString& strName)
{
  std::string s = strName.GetString();
  for (char& c : s)
    if (std::strchr("<>/\\\":;?*|=`", c) && c != '\0')
      c = '_';
  return s.empty() ? CString("0") : CString(s.c_str());
}

std::string Dxf3DWriteToString(const CDxf3DScene& scene, const CDxf3DOptions& options)
{
  const std::vector<CGroup> groups = MakeGroups(scene);
  std::string out;
  if (options.bBinary)
    AppendBinary(out, groups);
  else
    AppendText(out, groups);
  return out;
}

void Dxf3DWrite(const CDxf3DScene& scene, const CString& strPath, const CDxf3DOptions& options)
{
  // The bytes are complete before the save object is created, so running out of memory while
  // building them does not touch the file. Commit comes last, after the whole content is written.
  const std::string bytes = Dxf3DWriteToString(scene, options);
  CSaveFile file(strPath);
  file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  file.Commit();
}
