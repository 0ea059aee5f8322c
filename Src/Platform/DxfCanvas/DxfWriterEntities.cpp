// The DXF writer's entities: lines, polylines (and donuts for filled circles), arcs, circles,
// ellipses, solids, hatches with their pattern lines, texts and multi-line texts, inserts with their
// attributes, and pictures.
#include "DxfWriterImpl.h"

#include "Geometry/Affine.h"
#include "Geometry/Xform.h"
#include "Model/LineTypes.h"
#include "Model/TextMetrics.h"
#include "Units/AngleUnits.h"

#include <algorithm>
#include <cmath>

namespace
{

// The lineweights a DXF file may name, in 1/100 mm.
int StandardWeight(double mm)
{
  // Picks the nearest entry: 0.27 mm is 27 hundredths and gives 25, and anything above 2.11 mm
  // gives 211. The table ascends and the comparison is strict, so a tie keeps the lighter weight:
  // 0.75 mm lies between 70 and 80 and gives 70.
  static constexpr int kWeights[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                     53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
  const double hundredths = mm * 100.0;
  int best = 0;
  for (int w : kWeights)
    if (std::fabs(w - hundredths) < std::fabs(best - hundredths))
      best = w;
  return best;
}

// Turns a vector counter-clockwise about the origin: (1, 0) by 90 degrees becomes (0, 1). Add the
// reference point afterwards.
CDPoint Rotated(const CDPoint& v, double degrees)
{
  const double r = ToRadian(degrees);
  return CDPoint(v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r));
}

// A multi-line text in MTEXT mark-up: "\P" breaks, the width factor as "\W", braces and backslashes
// escaped.
CString MTextContent(const CSkText& t)
{
  // The text "a{b", a line feed and "c" become "a\{b\Pc". Carriage returns are dropped, so a CR LF
  // pair gives a single break. Escaping is needed because MTEXT would otherwise read braces as
  // grouping and a backslash as the start of a command.
  std::string out;
  if (t.dWidthFactor != 1.0)
    out += "\\W" + CDxfOutput::Number(t.dWidthFactor) + ";";
  for (char c : t.strText.str())
  {
    if (c == '\n')
      out += "\\P";
    else if (c == '\\' || c == '{' || c == '}')
    {
      out += '\\';
      out += c;
    }
    else if (c != '\r')
      out += c;
  }
  return CString(out);
}

} // namespace

// Writes what all entities share and takes exactly one handle. WriteInsert and WritePicture rely
// on that: they read the entity's handle as the seed minus one straight after this call, so no
// other handle may be taken in here after it.
void CDxfCanvasWriter::EntityStart(const char* type, const CSkedraEntity& e, unsigned owner)
{
  m_out.Group(0, type);
  m_out.NewHandle();
  m_out.Handle(330, owner);
  m_out.Group(100, "AcDbEntity");
  m_out.Text(8, LayerName(e.attr.strLayer));
  // Properties outside their range are left out, which in DXF means "by layer". A negative line
  // type is such a case, while one beyond the table is written as continuous, so that the name
  // always exists in the LTYPE table.
  if (e.attr.nLineType >= 0)
    m_out.Group(6, e.attr.nLineType == 0 || e.attr.nLineType >= kSkedraLineTypeCount
                       ? "Continuous"
                       : GetSkedraLineType(e.attr.nLineType).pszName);
  if (e.attr.nColour >= 0 && e.attr.nColour <= 255)
    m_out.Int(62, e.attr.nColour);
  if (e.attr.dLineWeight >= 0.0)
    m_out.Int(370, StandardWeight(e.attr.dLineWeight));
  if (e.attr.dLTScale != 1.0 && e.attr.dLTScale > 0.0)
    m_out.Real(48, e.attr.dLTScale);
}

// Serves TEXT, ATTDEF and ATTRIB: without a definition it writes a text, with one a definition,
// and with the last flag set too an attribute of an insert. Attributes stay single texts even with
// a line break; only plain texts go on to WriteMText.
void CDxfCanvasWriter::WriteText(const CSkedraEntity& e, const CSkText& t, unsigned owner, const char* type,
                                 const CSkedraAttributeDef* def, bool attribute)
{
  if (t.strText.Find('\n') >= 0 && !def)
  {
    WriteMText(e, t, owner);
    return;
  }
  const std::vector<CSkedraTextLine> lines =
      CSkedraTextMetrics().Layout(t.strText, t.dHeight, t.dWidthFactor, t.nAlignH, t.nAlignV);
  // Code 10 is the left end of the baseline; code 11 the alignment point when one is set.
  const CDPoint first = t.p + Rotated(CDPoint(lines.front().dLeft, lines.front().dBaseline), t.dAngle);
  const int horizontal = t.nAlignH, vertical = t.nAlignV;
  EntityStart(type, e, owner);
  m_out.Group(100, "AcDbText");
  // With left and baseline alignment the insertion point is itself the start of the baseline, and
  // code 11 is not needed. Any other alignment makes readers place the text by code 11, so that
  // has to carry the true insertion point.
  m_out.Point(10, horizontal == 0 && vertical == 0 ? t.p : first);
  m_out.Real(40, t.dHeight);
  m_out.Text(1, t.strText);
  if (t.dAngle != 0.0)
    m_out.Real(50, t.dAngle);
  if (t.dWidthFactor != 1.0)
    m_out.Real(41, t.dWidthFactor);
  // Write registered attribute styles with the definition's width factor. Placing an attribute in
  // an insert may change the factor of the text, so the lookup goes by the definition; the text's
  // own factor is written under code 41 above.
  m_out.Text(7, FindStyle(t.strFont, def ? def->dWidthFactor : t.dWidthFactor));
  if (horizontal != 0)
    m_out.Int(72, horizontal);
  if (horizontal != 0 || vertical != 0)
    m_out.Point(11, t.p);
  if (def && !attribute)
  {
    m_out.Group(100, "AcDbAttributeDefinition");
    m_out.Text(3, def->strPrompt);
    m_out.Text(2, def->strTag);
    m_out.Int(70, 0);
    // Attributes and their definitions hold the vertical alignment under code 74, since 73 is
    // their field length; a plain text holds it under 73.
    if (vertical != 0)
      m_out.Int(74, vertical);
    return;
  }
  if (def)
  {
    m_out.Group(100, "AcDbAttribute");
    m_out.Text(2, def->strTag);
    m_out.Int(70, 0);
    if (vertical != 0)
      m_out.Int(74, vertical);
    return;
  }
  // TEXT carries its subclass marker twice, and the vertical alignment belongs after the second
  // one.
  m_out.Group(100, "AcDbText");
  if (vertical != 0)
    m_out.Int(73, vertical);
}

void CDxfCanvasWriter::WriteMText(const CSkedraEntity& e, const CSkText& t, unsigned owner)
{
  // The baseline of the first line has no attachment of its own: the top of that line serves.
  int row = 0;
  // Alignment 1 is the bottom row, 2 the middle and 3 the top. Baseline, the default case, uses
  // the top row, with the point moved up by one text height along the turned vertical.
  CDPoint at = t.p;
  switch (t.nAlignV)
  {
  case 1:
    row = 2;
    break;
  case 2:
    row = 1;
    break;
  case 3:
    row = 0;
    break;
  default:
    at = t.p + Rotated(CDPoint(0.0, t.dHeight), t.dAngle);
    break;
  }
  EntityStart("MTEXT", e, owner);
  m_out.Group(100, "AcDbMText");
  m_out.Point(10, at);
  m_out.Real(40, t.dHeight);
  m_out.Real(41, 0.0);
  // The attachment points run from 1 at top left to 9 at bottom right, row by row. Bottom centre
  // has row 2 and horizontal 1, so 2 * 3 + 1 + 1 = 8. The clamp keeps other horizontal values from
  // slipping into the next row.
  m_out.Int(71, row * 3 + std::clamp(t.nAlignH, 0, 2) + 1);
  m_out.Int(72, 1);
  // Chunks of at most 250 bytes, cut between characters and never inside an escape.
  const std::string content = MTextContent(t).str();
  std::size_t start = 0;
  // The loop runs only while more than 250 bytes remain, so content[cut] exists. Every piece but
  // the last goes out under code 3 and the last under code 1; a text of exactly 250 bytes needs
  // code 1 alone.
  while (content.size() - start > 250)
  {
    std::size_t cut = start + 250;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to the byte
    // that begins it.
    while (cut > start && (static_cast<unsigned char>(content[cut]) & 0xC0) == 0x80)
      --cut;
    // If the piece would end in a backslash, as when "\P" straddles the limit, the cut moves in
    // front of it and the pair opens the next piece. The bound leaves at least one byte in the
    // piece, so the loop always advances.
    while (cut > start + 1 && content[cut - 1] == '\\')
      --cut;
    m_out.Text(3, CString(content.substr(start, cut - start)));
    start = cut;
  }
  m_out.Text(1, CString(content.substr(start)));
  m_out.Text(7, FindStyle(t.strFont, 1.0));
  const double r = ToRadian(t.dAngle);
  m_out.Point(11, CDPoint(std::cos(r), std::sin(r)));
  m_out.Int(73, 2);
  // DXF counts line spacing in units of 5/3 of the text height, so the pitch used by the text
  // layout is divided by that to get the same distance between lines.
  m_out.Real(44, CSkedraTextMetrics::kLinePitch / (5.0 / 3.0));
}

void CDxfCanvasWriter::WriteHatch(const CSkedraEntity& e, const CSkHatch& h, unsigned owner)
{
  const CSkedraHatchPatternTable& table =
      m_options.pHatchPatterns ? *m_options.pHatchPatterns : m_defaultPatterns;
  // A pattern carried by the hatch itself goes before the named one in the table.
  const CSkedraHatchPattern& pattern = h.ownPattern ? *h.ownPattern : table.Resolve(h.strPattern);
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  for (const auto& loop : h.loops)
    for (const CDPoint& p : loop)
    {
      minX = std::min(minX, p.x);
      minY = std::min(minY, p.y);
      maxX = std::max(maxX, p.x);
      maxY = std::max(maxY, p.y);
    }
  // The factor depends on the size of the area as well as on the scales, hence the bounding box
  // over all loops. A factor that is zero, negative or NaN cannot scale a pattern; the negated
  // comparison catches all three and the area is filled solid.
  const double factor = EffectiveHatchFactor(pattern, h.dDimScale, h.dScale, maxX - minX, maxY - minY);
  const bool solid = pattern.bSolid || !(factor > 0.0);
  EntityStart("HATCH", e, owner);
  m_out.Group(100, "AcDbHatch");
  m_out.Point(10, CDPoint());
  m_out.Real(210, 0.0);
  m_out.Real(220, 0.0);
  m_out.Real(230, 1.0);
  m_out.Text(2, solid ? CString("SOLID") : h.strPattern);
  m_out.Int(70, solid ? 1 : 0);
  m_out.Int(71, 0);
  m_out.Int(91, static_cast<int>(h.loops.size()));
  for (std::size_t i = 0; i < h.loops.size(); ++i)
  {
    m_out.Int(92, i == 0 ? 3 : 2); // a polyline boundary; the first is external
    m_out.Int(72, 0);
    m_out.Int(73, 1);
    m_out.Int(93, static_cast<int>(h.loops[i].size()));
    for (const CDPoint& p : h.loops[i])
    {
      m_out.Real(10, p.x);
      m_out.Real(20, p.y);
    }
    m_out.Int(97, 0);
  }
  m_out.Int(75, 0);
  m_out.Int(76, solid ? 1 : 2);
  if (!solid)
  {
    m_out.Real(52, 0.0);
    m_out.Real(41, factor);
    m_out.Int(77, 0);
    m_out.Int(78, static_cast<int>(pattern.lines.size()));
    for (const CSkedraHatchLine& line : pattern.lines)
    {
      // The offset of the next line in drawing coordinates: (shift, spacing) turned by the angle.
      const CDPoint offset = Rotated(CDPoint(line.dShift, line.dSpacing), line.dAngle) * factor;
      m_out.Real(53, line.dAngle);
      m_out.Real(43, line.dOriginX * factor);
      m_out.Real(44, line.dOriginY * factor);
      m_out.Real(45, offset.x);
      m_out.Real(46, offset.y);
      m_out.Int(79, static_cast<int>(line.dashes.size()));
      for (double d : line.dashes)
        m_out.Real(49, d * factor);
    }
  }
  m_out.Int(98, 1);
  m_out.Real(10, h.loops.front().front().x);
  m_out.Real(20, h.loops.front().front().y);
}

void CDxfCanvasWriter::WriteInsert(const CSkedraEntity& e, const CSkInsert& i, unsigned owner)
{
  const CSkedraBlockDef* def = m_canvas.GetBlocks().Find(i.strBlock);
  if (!def)
    return; // an insert of a block the file would not hold
  // The attributes of an external reference are not written with its block, so its inserts get
  // none either. The same flag governs code 66 and the closing SEQEND, which must occur together.
  const bool attributes = !def->attributes.empty() && !def->IsXref();
  EntityStart("INSERT", e, owner);
  // Must be read before any further handle is taken: the seed is the next free handle, so the one
  // before it is this insert's. The SEQEND below names it as owner.
  const unsigned insertHandle = m_out.GetHandleSeed() - 1;
  m_out.Group(100, "AcDbBlockReference");
  if (attributes)
    m_out.Int(66, 1);
  m_out.Text(2, BlockName(def->strName));
  m_out.Point(10, i.p);
  m_out.Real(41, i.dScaleX);
  m_out.Real(42, i.dScaleY);
  m_out.Real(43, 1.0);
  if (i.dAngle != 0.0)
    m_out.Real(50, i.dAngle);
  if (!attributes)
    return;
  // Attribute texts are defined in block coordinates, so each goes through the insert's own
  // mapping with the block's base point. The value comes from the insert, and layer, colour and
  // the other attributes from the insert entity.
  const CSkAffine map = CSkAffine::ForInsert(i, def->base);
  for (const CSkedraAttributeDef& a : def->attributes)
  {
    CSkedraEntity placed(e.attr, MakeAttributeText(a, GetAttributeValue(a, i.attributes)));
    TransformPrimitiveAffine(placed, map);
    WriteText(placed, *placed.As<CSkText>(), owner, "ATTRIB", &a, true);
  }
  m_out.Group(0, "SEQEND");
  m_out.NewHandle();
  m_out.Handle(330, insertHandle);
  m_out.Group(100, "AcDbEntity");
  m_out.Text(8, LayerName(e.attr.strLayer));
}

void CDxfCanvasWriter::WritePicture(const CSkedraEntity& e, const CSkPicture& p, unsigned owner)
{
  if (!p.bytes || p.nPixelWidth <= 0 || p.nPixelHeight <= 0)
    return;
  // One definition (and one file) per picture, shared by the entities showing it.
  Picture* picture = nullptr;
  // Pictures count as the same when they share one byte buffer; equal bytes in two buffers give
  // two files. The entity met first settles the file name, format and pixel size.
  for (Picture& known : m_pictures)
    if (known.pBytes == p.bytes.get())
      picture = &known;
  if (!picture)
  {
    Picture added;
    added.pBytes = p.bytes.get();
    // Only reserved here: the IMAGEDEF object with this handle is written later by WriteObjects,
    // from the entry added below.
    added.nDefHandle = m_out.ReserveHandle();
    added.strFile.Format("%s_%d.%s", m_strBaseName.GetString(), static_cast<int>(++m_nNextPicture),
                         p.nFormat == kSkedraPictureJpeg ? "jpg" : "png");
    added.nWidth = p.nPixelWidth;
    added.nHeight = p.nPixelHeight;
    m_pictures.push_back(added);
    m_sidecars.push_back({added.strFile, *p.bytes});
    // The pointer leads into m_pictures and stays valid only because nothing is added to the list
    // before this method ends.
    picture = &m_pictures.back();
  }
  EntityStart("IMAGE", e, owner);
  // The image handle has to be read before the reactor's is reserved, or it would be one too high.
  // The pair is kept for WriteObjects, which writes the reactor object.
  const unsigned image = m_out.GetHandleSeed() - 1;
  const unsigned reactor = m_out.ReserveHandle();
  picture->reactors.emplace_back(reactor, image);
  m_out.Group(100, "AcDbRasterImage");
  m_out.Int(90, 0);
  m_out.Point(10, p.origin);
  // DXF wants the vectors of a single pixel, while u and v span the whole picture: a side of 200
  // units over 100 pixels gives 2 per pixel. The pixel counts were checked above, so neither
  // division is by zero.
  m_out.Point(11, p.u / static_cast<double>(p.nPixelWidth));
  m_out.Point(12, p.v / static_cast<double>(p.nPixelHeight));
  m_out.Real(13, p.nPixelWidth);
  m_out.Real(23, p.nPixelHeight);
  m_out.Handle(340, picture->nDefHandle);
  m_out.Int(70, 3);
  m_out.Int(280, 0);
  m_out.Int(281, 50);
  m_out.Int(282, 50);
  m_out.Int(283, 0);
  m_out.Handle(360, reactor);
  m_out.Int(71, 1);
  m_out.Int(91, 2);
  // The clip rectangle runs through pixel centres at whole numbers, so it starts half a pixel
  // before the first: for 640 pixels it goes from -0.5 to 639.5.
  m_out.Real(14, -0.5);
  m_out.Real(24, -0.5);
  m_out.Real(14, p.nPixelWidth - 0.5);
  m_out.Real(24, p.nPixelHeight - 0.5);
}

// Expects entities that went through Primitives. Kinds without a branch here are passed over
// silently, so a new primitive kind needs a branch or it will be missing from the file.
void CDxfCanvasWriter::WriteEntity(const CSkedraEntity& e, unsigned owner)
{
  if (const CSkLine* g = e.As<CSkLine>())
  {
    EntityStart("LINE", e, owner);
    m_out.Group(100, "AcDbLine");
    m_out.Point(10, g->p1);
    m_out.Point(11, g->p2);
  }
  else if (const CSkPolyline* g = e.As<CSkPolyline>())
  {
    if (g->vertices.empty())
      return;
    EntityStart("LWPOLYLINE", e, owner);
    m_out.Group(100, "AcDbPolyline");
    m_out.Int(90, static_cast<int>(g->vertices.size()));
    m_out.Int(70, g->bClosed ? 1 : 0);
    for (const CSkPolyVertex& v : g->vertices)
    {
      m_out.Real(10, v.p.x);
      m_out.Real(20, v.p.y);
      if (v.dStartWidth != 0.0 || v.dEndWidth != 0.0)
      {
        m_out.Real(40, v.dStartWidth);
        m_out.Real(41, v.dEndWidth);
      }
    }
  }
  else if (const CSkArc* g = e.As<CSkArc>())
  {
    // An arc of a full turn would have equal start and end angles and lose its meaning, so it is
    // written as a circle.
    if (g->dSweep >= 360.0)
    {
      EntityStart("CIRCLE", e, owner);
      m_out.Group(100, "AcDbCircle");
      m_out.Point(10, g->c);
      m_out.Real(40, g->r);
      return;
    }
    EntityStart("ARC", e, owner);
    m_out.Group(100, "AcDbCircle");
    m_out.Point(10, g->c);
    m_out.Real(40, g->r);
    m_out.Group(100, "AcDbArc");
    m_out.Real(50, g->dStart);
    // The end angle is brought back below 360: a start of 350 with a sweep of 20 ends at 10.
    m_out.Real(51, std::fmod(g->dStart + g->dSweep, 360.0));
  }
  else if (const CSkCircle* g = e.As<CSkCircle>())
  {
    if (g->bFilled)
    {
      // A donut of inner radius 0: two half-circle segments as wide as the radius.
      EntityStart("LWPOLYLINE", e, owner);
      m_out.Group(100, "AcDbPolyline");
      m_out.Int(90, 2);
      m_out.Int(70, 1);
      // The vertices lie half a radius to either side of the centre and bulge 1 makes each segment
      // a half circle. With r = 4 the path has radius 2 and width 4, so it covers everything from
      // the centre out to 4.
      m_out.Real(43, g->r);
      for (double side : {-1.0, 1.0})
      {
        m_out.Real(10, g->c.x + side * g->r / 2.0);
        m_out.Real(20, g->c.y);
        m_out.Real(42, 1.0);
      }
      return;
    }
    EntityStart("CIRCLE", e, owner);
    m_out.Group(100, "AcDbCircle");
    m_out.Point(10, g->c);
    m_out.Real(40, g->r);
  }
  else if (const CSkEllipse* g = e.As<CSkEllipse>())
  {
    if (g->major.GetLength() == 0.0 || !(g->dRatio > 0.0))
      return; // no ellipse to write
    EntityStart("ELLIPSE", e, owner);
    m_out.Group(100, "AcDbEllipse");
    m_out.Point(10, g->c);
    m_out.Point(11, g->major);
    m_out.Real(210, 0.0);
    m_out.Real(220, 0.0);
    m_out.Real(230, 1.0);
    m_out.Real(40, std::min(g->dRatio, 1.0));
    const double sweep = GetEllipseSweep(*g);
    // fmod keeps the sign, so -30 stays -30 and is lifted to 330. The end is start plus sweep
    // without wrapping: a sweep of 60 ends at 390, which keeps the end above the start. A full
    // ellipse is written as 0 to 360 degrees, both turned into radians.
    double start = std::fmod(g->dStart, 360.0);
    if (start < 0.0)
      start += 360.0;
    m_out.Real(41, ToRadian(sweep >= 360.0 ? 0.0 : start));
    m_out.Real(42, ToRadian(sweep >= 360.0 ? 360.0 : start + sweep));
  }
  else if (const CSkSolid* g = e.As<CSkSolid>())
  {
    // DXF fills a solid through its corners 1, 2, 4, 3.
    EntityStart("SOLID", e, owner);
    m_out.Group(100, "AcDbTrace");
    m_out.Point(10, g->p[0]);
    m_out.Point(11, g->p[1]);
    // The corners are held in order around the outline, so the last two change places; written in
    // sequence they would give a bow-tie.
    m_out.Point(12, g->p[3]);
    m_out.Point(13, g->p[2]);
  }
  else if (const CSkHatch* g = e.As<CSkHatch>())
  {
    // WriteHatch takes its seed point from the first loop, so a hatch without loops must not reach
    // it.
    if (!g->loops.empty())
      WriteHatch(e, *g, owner);
  }
  else if (const CSkPoint* g = e.As<CSkPoint>())
  {
    EntityStart("POINT", e, owner);
    m_out.Group(100, "AcDbPoint");
    m_out.Point(10, g->p);
  }
  else if (const CSkText* g = e.As<CSkText>())
    WriteText(e, *g, owner);
  else if (const CSkInsert* g = e.As<CSkInsert>())
    WriteInsert(e, *g, owner);
  else if (const CSkPicture* g = e.As<CSkPicture>())
    WritePicture(e, *g, owner);
}
