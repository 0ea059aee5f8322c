// A text dump of a canvas for tests and goldens.
#include "Dump/SkedraDump.h"

#include "Geometry/Explode.h"
#include "Geometry/Xform.h"
#include "Skedra/SkedraBase.h"
#include "Text/Rounding.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// Writes a canvas as text: one header line, then one line per entity. DumpSkedra picks the stored
// or the exploded entities, has EntityLine build each line, sorts the lines on request and joins
// them. EntityLine gets the geometry text from DumpVisitor and puts the attributes in after its
// first word, the kind. Coordinates and sizes go through DumpNumber, so differences that vanish in
// rounding don't show. Nothing is kept between calls, and the canvas is only read.
CString DumpNumber(double value)
{
  CString text;
  text.Format("%.3f", RoundHalfUp(value, 3));
  // A small negative value such as -0.0001 can round to negative zero, which prints with its sign.
  // Folding it into "0.000" keeps two equal drawings from differing in the text.
  if (text == "-0.000")
    text = "0.000";
  return text;
}

CString DumpQuoted(const CString& text)
{
  std::string out = "\"";
  for (char ch : text.str())
  {
    // The backslash goes out first and the character itself follows at the end of the loop, so a"b
    // becomes "a\"b".
    if (ch == '"' || ch == '\\')
      out += '\\';
    // Line breaks are replaced, not prefixed, hence the continue. A raw break would split one
    // entity over two lines, and sorting would then no longer compare whole entities.
    if (ch == '\n')
    {
      out += "\\n";
      continue;
    }
    if (ch == '\r')
    {
      out += "\\r";
      continue;
    }
    out += ch;
  }
  out += '"';
  return CString(out);
}

namespace
{

CString Pt(const CDPoint& p)
{
  return "(" + DumpNumber(p.x) + "," + DumpNumber(p.y) + ")";
}

CString Int(int v)
{
  CString t;
  t.Format("%d", v);
  return t;
}

const char* SideName(ESkedraSide side)
{
  switch (side)
  {
  case ESkedraSide::Bottom:
    return "BOTTOM";
  case ESkedraSide::Left:
    return "LEFT";
  case ESkedraSide::Right:
    return "RIGHT";
  // Top shares this branch with every value not listed above.
  default:
    return "TOP";
  }
}

// The nine values have no labels, so their position is their only meaning to a reader of the dump.
// Chains and leaders both print them, and a changed order changes the lines of both.
CString Place(const CSkPlacement& p)
{
  return "place=(" + DumpNumber(p.a) + "," + DumpNumber(p.b) + "," + DumpNumber(p.c) + "," + DumpNumber(p.d) +
         "," + DumpNumber(p.tx) + "," + DumpNumber(p.ty) + "," + Int(p.nTextSign) + "," +
         DumpNumber(p.dTextOffset) + "," + Int(p.bAlignSwap ? 1 : 0) + ")";
}

// Each byte is mixed in before the multiplication, which makes the result depend on byte order.
// The product wraps modulo 2^64, which is well defined for unsigned types.
std::uint64_t Fnv1a(const std::vector<BYTE>& bytes)
{
  std::uint64_t h = 1469598103934665603ULL;
  for (BYTE b : bytes)
  {
    h ^= b;
    h *= 1099511628211ULL;
  }
  return h;
}

// One overload per geometry type and no catch-all: a type added to the variant needs an overload
// here before std::visit will compile. Each result must start with a kind word followed by a
// space, because EntityLine splits there.
struct DumpVisitor
{
  CString operator()(const CSkLine& g) const { return "line " + Pt(g.p1) + " " + Pt(g.p2); }
  CString operator()(const CSkPolyline& g) const
  {
    CString s = g.bClosed ? "polyline closed" : "polyline open";
    for (const CSkPolyVertex& v : g.vertices)
    {
      s += " " + Pt(v.p);
      // Widths appear only when one of them is not zero. The test uses the unrounded values, so a
      // width of 0.0001 still prints as w0.000/0.000.
      if (v.dStartWidth != 0.0 || v.dEndWidth != 0.0)
        s += "w" + DumpNumber(v.dStartWidth) + "/" + DumpNumber(v.dEndWidth);
    }
    return s;
  }
  CString operator()(const CSkArc& g) const
  {
    double start = g.dStart, sweep = g.dSweep;
    // Normalizes copies, since the arc belongs to the canvas and a dump must leave it as it was.
    NormalizeArc(start, sweep);
    return "arc c=" + Pt(g.c) + " r=" + DumpNumber(g.r) + " start=" + DumpNumber(start) +
           " sweep=" + DumpNumber(sweep);
  }
  CString operator()(const CSkCircle& g) const
  {
    return CString(g.bFilled ? "circle filled" : "circle") + " c=" + Pt(g.c) + " r=" + DumpNumber(g.r);
  }
  CString operator()(const CSkEllipse& g) const
  {
    return "ellipse c=" + Pt(g.c) + " major=" + Pt(g.major) + " ratio=" + DumpNumber(g.dRatio) +
           " start=" + DumpNumber(g.dStart) + " sweep=" + DumpNumber(GetEllipseSweep(g));
  }
  CString operator()(const CSkSolid& g) const
  {
    return "solid " + Pt(g.p[0]) + " " + Pt(g.p[1]) + " " + Pt(g.p[2]) + " " + Pt(g.p[3]) +
           " a=" + DumpNumber(g.dParamA) + " b=" + DumpNumber(g.dParamB);
  }
  CString operator()(const CSkHatch& g) const
  {
    CString s = "hatch pattern=" + DumpQuoted(g.strPattern) + " scale=" + DumpNumber(g.dScale) +
                " s=" + DumpNumber(g.dDimScale) + (g.ownPattern ? " own" : "");
    for (const auto& loop : g.loops)
    {
      s += " [";
      for (std::size_t i = 0; i < loop.size(); ++i)
        s += (i ? " " : "") + Pt(loop[i]);
      s += "]";
    }
    return s;
  }
  CString operator()(const CSkPoint& g) const { return "point " + Pt(g.p); }
  CString operator()(const CSkText& g) const
  {
    return "text " + Pt(g.p) + " h=" + DumpNumber(g.dHeight) + " wf=" + DumpNumber(g.dWidthFactor) +
           " angle=" + DumpNumber(g.dAngle) + " align=" + Int(g.nAlignH) + "/" + Int(g.nAlignV) +
           " font=" + g.strFont + " " + DumpQuoted(g.strText);
  }
  CString operator()(const CSkTerminator& g) const
  {
    return "terminator " + Pt(g.p) + " angle=" + DumpNumber(g.dAngle) + " size=" + DumpNumber(g.dSize) +
           " kind=" + Int(static_cast<int>(g.eKind)) + " ref=" + Int(g.nChainId) + "/" + Int(g.nStep);
  }
  CString operator()(const CSkInsert& g) const
  {
    CString s = "insert " + DumpQuoted(g.strBlock) + " " + Pt(g.p) + " scale=" + DumpNumber(g.dScaleX) + "/" +
                DumpNumber(g.dScaleY) + " angle=" + DumpNumber(g.dAngle);
    for (const CSkAttribute& a : g.attributes)
      s += " " + a.strTag + "=" + DumpQuoted(a.strValue);
    return s;
  }
  CString operator()(const CSkChain& g) const
  {
    CString s = CString("chain side=") + SideName(g.eSide) + " start=" + Pt(g.start) + " " + Place(g.place) +
                " s=" + DumpNumber(g.style.dScale) + " row=" + Int(g.nRow) +
                " title=" + DumpQuoted(g.strTitle) + "/" + Int(g.nTitleFlag) + " steps=[";
    for (std::size_t i = 0; i < g.steps.size(); ++i)
    {
      const CSkChainStep& st = g.steps[i];
      // Fields are split by commas and steps by "; ", as in 900.000,0,0,"","",0;
      // 1200.000,0,0,"","",0.
      s += (i ? "; " : "") + DumpNumber(st.dLength) + "," + Int(st.nRow) + "," +
           Int(static_cast<int>(st.eKind)) + "," + DumpQuoted(st.strUpper) + "," + DumpQuoted(st.strLower) +
           "," + Int(st.nCode);
    }
    return s + "]";
  }
  CString operator()(const CSkLeader& g) const
  {
    return "leader code=" + Int(g.nCode) + " " + Pt(g.p) + " rise=" + DumpNumber(g.dRise) +
           " shelf=" + DumpNumber(g.dShelf) + " " + Place(g.place) + " s=" + DumpNumber(g.style.dScale) +
           " " + DumpQuoted(g.strUpper) + " " + DumpQuoted(g.strLower);
  }
  CString operator()(const CSkPicture& g) const
  {
    CString hash;
    // A picture without a byte vector prints sixteen zeros, while one with an empty vector prints
    // the start value of Fnv1a, so the two can be told apart.
    hash.Format("%016llx", static_cast<ULONGLONG>(g.bytes ? Fnv1a(*g.bytes) : 0));
    return "picture " + Int(g.nPixelWidth) + "x" + Int(g.nPixelHeight) + " origin=" + Pt(g.origin) +
           " u=" + Pt(g.u) + " v=" + Pt(g.v) + " bytes=" + hash;
  }
  CString operator()(const CSkTextCircle& g) const
  {
    return "textcircle kind=" + Int(g.nKind) + " c=" + Pt(g.c) + " r=" + DumpNumber(g.dRadius) +
           " h=" + DumpNumber(g.dTextHeight) + " angle=" + DumpNumber(g.dAngle) + " " + DumpQuoted(g.strText);
  }
  CString operator()(const CSkBreakMark& g) const
  {
    return "breakmark kind=" + Int(g.nKind) + " " + Pt(g.p1) + " " + Pt(g.p2) +
           " h=" + DumpNumber(g.dHalfHeight) + " sense=" + Int(g.nSense);
  }
};

CString EntityLine(const CSkedraEntity& e)
{
  const CSkedraAttr& a = e.attr;
  const CString geometry = std::visit(DumpVisitor{}, e.geom);
  // Splits at the first space, and Mid keeps that space as the separator: "polyline open (..."
  // becomes "polyline", the attributes, then " open (...".
  const int blank = geometry.Find(' ');
  return geometry.Left(blank) + " " + Int(a.nEnvCode) + " " + DumpQuoted(a.strLayer) + " " + Int(a.nColour) +
         " " + Int(a.nLineType) + " " + DumpNumber(a.dLineWeight) + geometry.Mid(blank);
}

} // namespace

CString DumpSkedra(const CSkedraBase& canvas, const CSkedraDumpOptions& options)
{
  // Declared outside the branch because entities may refer to it until the function ends.
  // ExplodeEntity passes inserts and terminators through, so an exploded dump can still hold lines
  // of both kinds.
  std::vector<CSkedraEntity> exploded;
  if (options.bExploded)
    for (const CSkedraEntity& e : canvas.GetEntities())
      ExplodeEntity(e, exploded);
  const std::vector<CSkedraEntity>& entities = options.bExploded ? exploded : canvas.GetEntities();

  std::vector<std::string> lines;
  lines.reserve(entities.size());
  for (const CSkedraEntity& e : entities)
    lines.push_back(EntityLine(e).str());
  // Whole lines are compared as text, so kinds group together but 10.000 sorts before 2.000. The
  // header is added afterwards and therefore stays first.
  if (options.bSorted)
    std::sort(lines.begin(), lines.end());

  CString out;
  // The count is that of the lines written, after any explosion. The string from DumpNumber is a
  // temporary that lives until the end of this statement, long enough for Format to read it.
  out.Format("skedra 1 scale=%s entities=%d\n", DumpNumber(canvas.GetScaleDim()).GetString(),
             static_cast<int>(entities.size()));
  std::string body = out.str();
  for (const std::string& line : lines)
  {
    body += line;
    body += '\n';
  }
  return CString(std::move(body));
}
