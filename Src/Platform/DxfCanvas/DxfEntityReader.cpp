// The DXF reader's entities: attributes, checked numbers and texts, and the conversion of lines,
// points, circles, arcs, ellipses, polylines, solids, texts, inserts with attributes and arrays,
// dimensions, leaders and pictures. Splines and hatches are read in DxfShapeReader.cpp.
#include "DxfCanvasBuilder.h"

#include "Cp949.h"
#include "DxfException.h"
#include "DxfTextCodes.h"
#include "Geometry/Affine.h"
#include "Geometry/Xform.h"
#include "Model/ColourPalette.h"
#include "Model/LineTypes.h"
#include "Model/PictureHeader.h"
#include "Numbers.h"
#include "Units/AngleUnits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

// Largest coordinate or size accepted.
constexpr double kLargest = 1e12;

// Tells whether the entity's extrusion direction points down the Z axis; a missing code 230 means
// up. By the DXF rule for object coordinates, a normal of (0, 0, -1) reverses X and keeps Y, which
// is why callers negate x only.
bool Mirrored(const CDxfEntity& e)
{
  const CDxfGroup* z = e.Find(230);
  return z && _ttof(z->strValue) < 0.0;
}

} // namespace

double CDxfCanvasBuilder::NumOf(const CDxfGroup& g) const
{
  const double v = _ttof(g.strValue);
  // Written as a negated comparison so that NaN fails too, along with infinities. Text that is not
  // a number is read as 0 and passes.
  if (!(std::fabs(v) <= kLargest))
    Fail(g.nLine, "±1e12 이내의 수", "\"" + g.strValue + "\"", g.strValue);
  return v;
}

double CDxfCanvasBuilder::Num(const CDxfEntity& e, int code, double defaultValue) const
{
  const CDxfGroup* g = e.Find(code);
  return g ? NumOf(*g) : defaultValue;
}

// DXF stores Y under the X code plus 10, so code 11 reads the pair 11/21. A missing coordinate is
// 0, and Z is ignored.
CDPoint CDxfCanvasBuilder::Pt(const CDxfEntity& e, int code) const
{
  return CDPoint(Num(e, code), Num(e, code + 10));
}

CString CDxfCanvasBuilder::TextOf(const CDxfGroup& g) const
{
  if (!IsCleanDxfText(g.strValue))
    Fail(g.nLine, m_bCp949 ? "코드 페이지 949의 글자" : "UTF-8 글자", "해석할 수 없는 바이트", g.strValue);
  return g.strValue;
}

CString CDxfCanvasBuilder::Text(const CDxfEntity& e, int code) const
{
  const CDxfGroup* g = e.Find(code);
  return g ? TextOf(*g) : CString();
}

CString CDxfCanvasBuilder::FontKeyOf(const CString& style) const
{
  const auto found = m_styleFonts.find(DxfKey(style));
  return found != m_styleFonts.end() ? found->second : CString("gothic");
}

CSkedraAttr CDxfCanvasBuilder::Attr(const CDxfEntity& e) const
{
  CSkedraAttr attr;
  attr.nEnvCode = -1;
  const CString layer = Text(e, 8);
  attr.strLayer = layer.IsEmpty() ? CString("0") : layer;
  // A true colour takes precedence over the index in code 62. It is packed as 0xRRGGBB and mapped
  // to the nearest palette colour: 16711680 is 0xFF0000, so red 255, green 0, blue 0.
  if (const CDxfGroup* rgb = e.Find(420))
  {
    const int v = _ttoi(rgb->strValue);
    attr.nColour = GetNearestCadColour(RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF));
  }
  else
  {
    // 256 is DXF's value for "by layer" and stands in when the code is missing. 0 means "by
    // block"; negative or larger values also fall back to the layer.
    const int colour = e.GetInt(62, 256);
    attr.nColour =
        colour == 0 ? kSkedraColourByBlock : (colour >= 1 && colour <= 255 ? colour : kSkedraColourByLayer);
  }
  CString type = e.GetString(6);
  type.Trim();
  // BYBLOCK is treated like BYLAYER here, unlike the colour above, which keeps the two apart.
  if (type.IsEmpty() || type.CompareNoCase("BYLAYER") == 0 || type.CompareNoCase("BYBLOCK") == 0)
    attr.nLineType = kSkedraLineTypeByLayer;
  else
    attr.nLineType = std::max(FindSkedraLineType(type), 0);
  const int weight = e.GetInt(370, -1);
  // Hundredths of a millimetre, so 35 gives 0.35. All negative values, a missing code included,
  // take the layer's weight.
  attr.dLineWeight = weight >= 0 ? weight / 100.0 : kSkedraWeightByLayer;
  // The entity's own scale times the drawing's: 0.5 with $LTSCALE 10 gives 5.
  attr.dLTScale = Num(e, 48, 1.0) * m_dLTScale;
  return attr;
}

void CDxfCanvasBuilder::ReadList(const std::vector<CDxfEntity>& list, CSkedraBase& target, bool filter,
                                 std::vector<CSkedraAttributeDef>* attributeDefs)
{
  for (std::size_t i = 0; i < list.size(); ++i)
  {
    if (filter && !IsLayerKept(list[i].GetLayer()))
    {
      // The attributes of a skipped insert go with it.
      while (i + 1 < list.size() && list[i + 1].m_strType == "ATTRIB")
        ++i;
      continue;
    }
    // i is passed by reference: ReadInsert moves it to the last ATTRIB it has used, and the loop's
    // ++i then goes on with the next entity.
    ReadEntity(list, i, target, attributeDefs);
  }
}

CSkedraAttributeDef CDxfCanvasBuilder::ReadAttributeDef(const CDxfEntity& e)
{
  CSkedraAttributeDef a;
  a.strTag = Text(e, 2);
  a.strPrompt = DecodeDxfText(Text(e, 3));
  a.strDefault = DecodeDxfText(Text(e, 1));
  const int h = e.GetInt(72, 0), v = e.GetInt(74, 0);
  // Horizontal codes 1 and 2 are centre and right. Code 4, "middle", becomes centre here and
  // middle (2) in the vertical alignment below. Codes 3 and 5 (aligned, fit) stretch between two
  // points in DXF; here they are left-aligned.
  a.nAlignH = h == 1 || h == 2 ? h : (h == 4 ? 1 : 0);
  a.nAlignV = h == 4 ? 2 : std::clamp(v, 0, 3);
  // Code 10 holds the position of plain left, baseline text; other alignments are anchored at code
  // 11. Aligned and fit text starts at code 10, which also serves when code 11 is missing. So h =
  // 0 with v = 2 uses code 11.
  a.p = (h == 0 && v == 0) || h == 3 || h == 5 || !e.Find(11) ? Pt(e, 10) : Pt(e, 11);
  a.dHeight = Num(e, 40, 2.5);
  a.dWidthFactor = Num(e, 41, 1.0);
  a.dAngle = Num(e, 50);
  a.strFont = FontKeyOf(e.GetString(7));
  a.attr = Attr(e);
  return a;
}

void CDxfCanvasBuilder::ReadText(const CDxfEntity& e, CSkedraBase& target, bool mtext)
{
  CSkText t;
  t.dHeight = Num(e, 40, 0.0);
  t.strFont = FontKeyOf(e.GetString(7));
  if (!mtext)
  {
    t.strText = DecodeDxfText(Text(e, 1));
    // The same alignment rules as in ReadAttributeDef, except that TEXT keeps its vertical code in
    // 73 and ATTDEF in 74.
    const int h = e.GetInt(72, 0), v = e.GetInt(73, 0);
    t.nAlignH = h == 1 || h == 2 ? h : (h == 4 ? 1 : 0);
    t.nAlignV = h == 4 ? 2 : std::clamp(v, 0, 3);
    t.p = (h == 0 && v == 0) || h == 3 || h == 5 || !e.Find(11) ? Pt(e, 10) : Pt(e, 11);
    t.dAngle = Num(e, 50);
    t.dWidthFactor = Num(e, 41, 1.0);
    if (Mirrored(e))
    {
      // Reversing X turns a baseline at angle a into one at 180 - a: 30 degrees becomes 150.
      t.p.x = -t.p.x;
      t.dAngle = 180.0 - t.dAngle;
    }
  }
  else
  {
    // The chunks of code 3 come first, then the last one of code 1.
    CString raw;
    for (const CDxfGroup& g : e.m_groups)
      if (g.nCode == 3)
        raw += TextOf(g);
    raw += Text(e, 1);
    // A leading width factor "\W0.8;" of the whole text becomes the text's own.
    if (raw.Left(2) == "\\W" && raw.Find(';') > 2)
    {
      const double factor = _ttof(raw.Mid(2, raw.Find(';') - 2));
      if (factor > 0.0 && factor <= 100.0)
        t.dWidthFactor = factor;
      raw = raw.Mid(raw.Find(';') + 1);
    }
    t.strText = DecodeDxfMText(raw);
    // Attachment points run 1 to 9 row by row from the top left, so the remainder gives the column
    // and the quotient the row. 5 gives 4 % 3 = 1 (centre) and 3 - 4 / 3 = 2 (middle); 9 gives 2
    // (right) and 1 (bottom).
    const int attachment = std::clamp(e.GetInt(71, 1), 1, 9);
    t.nAlignH = (attachment - 1) % 3;
    t.nAlignV = 3 - (attachment - 1) / 3; // top 3, middle 2, bottom 1
    t.p = Pt(e, 10);
    // The direction vector, when present, takes precedence over the angle of code 50: (0, 1) gives
    // 90 degrees.
    if (e.Find(11))
    {
      const CDPoint direction = Pt(e, 11);
      t.dAngle = std::atan2(direction.y, direction.x) * kDegreesPerRadian;
    }
    else
      t.dAngle = Num(e, 50);
  }
  if (t.dWidthFactor <= 0.0)
    t.dWidthFactor = 1.0;
  target.AddEntity(CSkedraEntity(Attr(e), std::move(t)));
}

void CDxfCanvasBuilder::ReadInsert(const std::vector<CDxfEntity>& list, std::size_t& index,
                                   CSkedraBase& target)
{
  // The reference is taken before index moves, so e stays the insert itself while the loop below
  // walks over its attributes.
  const CDxfEntity& e = list[index];
  std::vector<CSkAttribute> attributes;
  // Attributes are collected before the block is looked up, so index passes them even when the
  // insert is then dropped.
  while (index + 1 < list.size() && list[index + 1].m_strType == "ATTRIB")
  {
    ++index;
    attributes.push_back({Text(list[index], 2), DecodeDxfText(Text(list[index], 1))});
  }
  const CString name = Text(e, 2);
  const CSkedraBlockDef* def = target.GetBlocks().Find(name);
  if (!def)
    return; // an insert of a block the file does not define
  CSkInsert insert;
  insert.strBlock = def->strName;
  insert.p = Pt(e, 10);
  insert.dScaleX = Num(e, 41, 1.0);
  insert.dScaleY = Num(e, 42, 1.0);
  insert.dAngle = Num(e, 50);
  insert.attributes = attributes;
  if (Mirrored(e))
  {
    // Mirroring after a turn by a equals turning by -a after mirroring. The reversed X therefore
    // shows as a negated position, a negated angle and a negated X scale: 30 degrees at scale 1
    // becomes -30 degrees at scale -1.
    insert.p.x = -insert.p.x;
    insert.dAngle = -insert.dAngle;
    insert.dScaleX = -insert.dScaleX;
  }
  const int columns = std::max(e.GetInt(70, 1), 1), rows = std::max(e.GetInt(71, 1), 1);
  const double dx = Num(e, 44), dy = Num(e, 45);
  const double r = ToRadian(insert.dAngle);
  const CSkedraAttr attr = Attr(e);
  // An array becomes separate inserts, each with its own copy of the attributes. CheckStructure
  // has already counted these cells against the entity limit.
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
    {
      CSkInsert cell = insert;
      const CDPoint offset(column * dx, row * dy);
      // The grid turns with the insert, while its spacing is not scaled. At an insert angle of 90
      // degrees and a column spacing of 10, the second column lies at (0, 10) from the insert
      // point.
      cell.p = insert.p + CDPoint(offset.x * std::cos(r) - offset.y * std::sin(r),
                                  offset.x * std::sin(r) + offset.y * std::cos(r));
      target.AddEntity(CSkedraEntity(attr, std::move(cell)));
    }
}

void CDxfCanvasBuilder::ReadImage(const CDxfEntity& e, CSkedraBase& target)
{
  if (!m_options.bReadPictures)
    return;
  // Code 340 holds the handle of the IMAGEDEF that names the file. An unknown handle skips the
  // picture without failing the read.
  const auto def = m_imageFiles.find(DxfKey(e.GetString(340)));
  if (def == m_imageFiles.end())
    return;
  CString file = def->second;
  file.Replace('\\', '/');
  const CString path = file.Left(1) == "/" ? file : m_strFolder + file;
  // A missing or oversized picture leaves the rest of the drawing.
  std::vector<BYTE> bytes;
  if (!ReadPictureFile(path, bytes))
    return;
  CSkedraPictureInfo info;
  // The header must be read before the bytes are moved into the picture below, because the vector
  // is given up there.
  if (!ReadPictureInfo(bytes, info))
    return;
  CSkPicture picture;
  picture.bytes = std::make_shared<const std::vector<BYTE>>(std::move(bytes));
  picture.nFormat = info.nFormat;
  picture.nPixelWidth = info.nWidth;
  picture.nPixelHeight = info.nHeight;
  picture.origin = Pt(e, 10);
  // Codes 11 and 12 give the size and direction of a single pixel, so the pixel counts turn them
  // into the full edges: 0.5 per pixel over 800 pixels gives 400. The counts come from the picture
  // file itself.
  picture.u = Pt(e, 11) * static_cast<double>(info.nWidth);
  picture.v = Pt(e, 12) * static_cast<double>(info.nHeight);
  target.AddEntity(CSkedraEntity(Attr(e), std::move(picture)));
}

// Converts list[index] by its type name. INSERT is the one type that moves index, past its
// attributes.
void CDxfCanvasBuilder::ReadEntity(const std::vector<CDxfEntity>& list, std::size_t& index,
                                   CSkedraBase& target, std::vector<CSkedraAttributeDef>* attributeDefs)
{
  const CDxfEntity& e = list[index];
  const CString& type = e.m_strType;
  const bool flip = Mirrored(e);
  const auto world = [flip](CDPoint p)
  {
    if (flip)
      p.x = -p.x;
    return p;
  };
  if (type == "LINE")
    target.AddEntity(CSkedraEntity(Attr(e), CSkLine{world(Pt(e, 10)), world(Pt(e, 11))}));
  else if (type == "POINT")
    target.AddEntity(CSkedraEntity(Attr(e), CSkPoint{world(Pt(e, 10))}));
  else if (type == "CIRCLE")
    target.AddEntity(CSkedraEntity(Attr(e), CSkCircle{world(Pt(e, 10)), std::fabs(Num(e, 40)), false}));
  else if (type == "ARC")
  {
    double start = Num(e, 50), end = Num(e, 51, 360.0);
    // Mirroring reverses the direction of travel, so the ends swap as well: 0 to 90 degrees
    // becomes 90 to 180, still counter-clockwise.
    if (flip)
    {
      const double s = start;
      start = 180.0 - end;
      end = 180.0 - s;
    }
    double sweep = end - start;
    // Arcs run counter-clockwise and may pass 0: 350 to 10 gives -340, then 20. Equal angles give
    // a full circle of 360.
    while (sweep <= 0.0)
      sweep += 360.0;
    CSkArc arc{world(Pt(e, 10)), std::fabs(Num(e, 40)), start, sweep};
    NormalizeArc(arc.dStart, arc.dSweep);
    target.AddEntity(CSkedraEntity(Attr(e), arc));
  }
  else if (type == "ELLIPSE")
  {
    const CDPoint major = Pt(e, 11);
    const double ratio = Num(e, 40, 1.0);
    // The ellipse's parameters are in radians, unlike the arc's angles, and default to a full
    // turn.
    const double t0 = Num(e, 41) * kDegreesPerRadian,
                 t1 = Num(e, 42, 2.0 * std::numbers::pi) * kDegreesPerRadian;
    double sweep = t1 - t0;
    while (sweep <= 0.0)
      sweep += 360.0;
    // The second half-axis is the major one turned 90 degrees and scaled by the ratio: (10, 0)
    // with 0.5 gives (0, 5). The sweep is capped at one turn.
    CSkEllipse ellipse = MakeEllipseFromConjugate(Pt(e, 10), major, CDPoint(-major.y, major.x) * ratio, t0,
                                                  t0 + std::min(sweep, 360.0));
    target.AddEntity(CSkedraEntity(Attr(e), ellipse));
  }
  else if (type == "LWPOLYLINE")
    ReadLwPolyline(e, target);
  else if (type == "POLYLINE")
    ReadPolyline(e, target);
  else if (type == "SPLINE")
    ReadSpline(e, target);
  else if (type == "SOLID" || type == "TRACE")
  {
    // DXF corners 1, 2, 4, 3 around the outline; a triangle repeats its third corner.
    CSkSolid solid;
    solid.p[0] = world(Pt(e, 10));
    solid.p[1] = world(Pt(e, 11));
    // Codes 12 and 13 swap places so that the corners run around the outline. A square given as
    // (0,0), (1,0), (0,1), (1,1) is stored as (0,0), (1,0), (1,1), (0,1); in file order its edges
    // would cross.
    solid.p[3] = world(Pt(e, 12));
    solid.p[2] = e.Find(13) ? world(Pt(e, 13)) : solid.p[3];
    target.AddEntity(CSkedraEntity(Attr(e), solid));
  }
  else if (type == "HATCH")
    ReadHatch(e, target);
  else if (type == "TEXT")
    ReadText(e, target, false);
  else if (type == "MTEXT")
    ReadText(e, target, true);
  else if (type == "INSERT")
    ReadInsert(list, index, target);
  else if (type == "DIMENSION")
  {
    // A dimension is drawn by its anonymous block, placed in world coordinates.
    if (const CSkedraBlockDef* def = target.GetBlocks().Find(Text(e, 2)))
    {
      CSkInsert insert;
      insert.strBlock = def->strName;
      target.AddEntity(CSkedraEntity(Attr(e), std::move(insert)));
    }
  }
  else if (type == "LEADER")
  {
    CSkPolyline poly;
    // Vertices repeat codes 10 and 20, so the groups are walked in file order instead of being
    // looked up by code. An X counts only when its Y follows at once, and fewer than two vertices
    // draw nothing.
    for (std::size_t k = 0; k < e.m_groups.size(); ++k)
      if (e.m_groups[k].nCode == 10 && k + 1 < e.m_groups.size() && e.m_groups[k + 1].nCode == 20)
        poly.vertices.push_back(
            CSkPolyVertex{world(CDPoint(NumOf(e.m_groups[k]), NumOf(e.m_groups[k + 1]))), 0.0, 0.0});
    if (poly.vertices.size() >= 2)
      target.AddEntity(CSkedraEntity(Attr(e), std::move(poly)));
  }
  else if (type == "ATTDEF")
  {
    // Null for the drawing's own entities, where attribute definitions are ignored; ReadBlocks
    // passes the list of the block being read.
    if (attributeDefs)
      attributeDefs->push_back(ReadAttributeDef(e));
  }
  else if (type == "IMAGE")
    ReadImage(e, target);
  // Anything else (and an ATTRIB without its insert) is skipped.
}
