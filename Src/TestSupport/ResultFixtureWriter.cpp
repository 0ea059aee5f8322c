// Result files written from tables for the reader tests; the column layout follows the positions
// the readers read (DAVOR node lines: node 0-3, depth 5-9, then 8, 9, 9, 9, 9, 12 and 11 wide).
#include "ResultFixtureWriter.h"

#include "Cp949.h"
#include "String.h"

#include <algorithm>

namespace ksar::test
{

namespace
{

// Builds result listings as text from tables, using printf widths to place each value in its
// column. The helpers return finished lines, and the three Make functions join them with headings
// and notes in the order of the listing. Text stays UTF-8 with bare "\n" throughout; each Make
// function passes it through ToFileBytes once, on return, so a helper must not convert anything
// itself.
std::string Fmt(const CString& s)
{
  return s.str();
}

std::string NodeLine(const NodeRow& n, bool withValues78)
{
  CString line;
  // Widths are minimums: a pressure of 12345.678 takes nine places instead of eight and shifts
  // every later column by one. Without the last two values the line is 4 + 1 + 5 + 8 + 4 x 9 = 54
  // characters long, with them 77. A shear of 12.5 prints as -12.500.
  line.Format("%4d %5.2f%8.3f%9.3f%9.3f%9.3f%9.3f", n.node, n.depth, n.pressure, n.displacement, n.value4,
              -n.shear, -n.moment);
  if (withValues78)
    line.AppendFormat("%12.3f%11.3f", n.value7, n.value8);
  return Fmt(line) + "\n";
}

std::string SettlementLines(const DavorStage& s)
{
  // Only the distances decide whether there is a table; values without distances are not written.
  if (s.settleDist.empty())
    return {};
  std::string out = "   Ground settlement (see FOUNDATION ANALYSIS)\n";
  CString dist;
  dist.Format("%-17s", "  Dist.( m )");
  for (double d : s.settleDist)
    dist.AppendFormat("%8.2f", d);
  CString value;
  // This label is one place narrower than the one above, so each value ends one column to the left
  // of its distance.
  value.Format("%-16s", " Settlement(mm)");
  for (double v : s.settleValue)
    value.AppendFormat("%8.2f", v);
  return out + Fmt(dist) + "\n" + Fmt(value) + "\n";
}

const char* const kExcavTitles[4] = {"   각 절점의 토압 집계표", "   각 절점의 변위 집계표",
                                     "   각 절점의 전단력 집계표", "   각 절점의 모멘트 집계표"};

} // namespace

std::string ToFileBytes(const std::string& utf8)
{
  const std::string bytes = Utf8ToCp949(utf8);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 16);
  for (char c : bytes)
  {
    // Inserted after the conversion to CP949, where no second byte of a character equals a line
    // feed, so no character is split. Text that already holds "\r\n" would get a second "\r".
    if (c == '\n')
      out += '\r';
    out += c;
  }
  return out;
}

std::string MakeDavorListing(const std::vector<DavorStage>& stages)
{
  std::string out = "  DAVOR - elasto-plastic analysis of retaining walls\n\n";
  const std::string header = "   Node Depth Pressure   Displ.  Value 4    Shear   Moment\n";
  for (const DavorStage& s : stages)
  {
    CString line;
    line.Format(" Step No.  %2d   %s\n", s.number, s.title.c_str());
    out += Fmt(line);
    line.Format("   EXCAVATION DEPTH%8.3f m\n\n", s.excavation);
    out += Fmt(line);
    out += header;
    for (std::size_t i = 0; i < s.nodes.size(); ++i)
    {
      out += NodeLine(s.nodes[i], s.withValues78);
      // Compares the row's index, not its node number: 4 repeats the fifth row after the new
      // heading, so that node stands in the file twice. The default of -1 matches no row.
      if (static_cast<int>(i) == s.pageBreakAfter)
        out += "\n  Page 2\n" + header + NodeLine(s.nodes[i], s.withValues78);
    }
    // Also leaves out all later stages and the solution time line, as in a listing cut off in
    // mid-run.
    if (!s.closed)
      return ToFileBytes(out); // the file ends inside this stage
    // Both branches write the settlement table, but at different places: after the moments when
    // there is a depth check, else before the closing note.
    if (s.depthCheck)
    {
      out += "\n Note : check of the embedment depth\n";
      line.Format("%-28s%12.3f\n", "   Active  moment", s.active);
      out += Fmt(line);
      line.Format("%-28s%12.3f\n", "   Passive moment", s.passive);
      out += Fmt(line);
      out += SettlementLines(s);
      out += "   Safety factor : 1.2 is recommended\n\n";
    }
    else
    {
      out += SettlementLines(s);
      out += "\n Note : forces per unit width\n\n";
    }
  }
  out += "  TOTAL SOLUTION TIME =   0.1 sec\n";
  return ToFileBytes(out);
}

std::string MakeDavorTotals(const DavorTotals& t)
{
  std::string out = "  DAVOR - summary of all stages\n\n Min and Max of Pile Force\n";
  out += " Step   Depth    Max M    at   Min M    at   Max S    at   Min S    at\n";
  out += " ---------------------------------------------------------------------\n";
  for (const std::vector<double>& r : t.pile)
  {
    CString line;
    // Each row must hold ten values, as they are indexed without a check. The stage number is
    // stored as a double and cast for %3d.
    line.Format("%3d %8.3f%9.3f%7.3f%9.3f%7.3f%9.3f%7.3f%9.3f%7.3f\n", static_cast<int>(r[0]), r[1], r[2],
                r[3], r[4], r[5], r[6], r[7], r[8], r[9]);
    out += Fmt(line);
  }
  // Without this note the pile table has no closing line, only the blank line that follows.
  if (t.pileClosed)
    out += " Note : forces per unit width\n";
  out += "\n";
  // Struts come first, then anchors; a kind without blocks gets neither heading nor note.
  for (int anchor = 0; anchor < 2; ++anchor)
  {
    const std::vector<TotBlock>& blocks = anchor ? t.anchorBlocks : t.strutBlocks;
    if (blocks.empty())
      continue;
    out += anchor ? " Anchor Force\n" : " Strut Force\n";
    for (const TotBlock& b : blocks)
    {
      CString heading;
      heading.Format(" Step   support numbers to %3s\n", b.highest.c_str());
      out += Fmt(heading);
      out += " Depth(m)\n";
      for (std::size_t r = 0; r < b.forces.size(); ++r)
      {
        CString line;
        // The stage number is the row's position counted from 1, and a row beyond stageDepth
        // prints depth 0.00. The prefix is 11 characters for struts and 12 for anchors, so anchor
        // forces stand one column further right.
        line.Format("%3d %6.2f%s", static_cast<int>(r + 1), r < t.stageDepth.size() ? t.stageDepth[r] : 0.0,
                    anchor ? "  " : " ");
        for (double f : b.forces[r])
          line.AppendFormat("%7.2f", f);
        out += Fmt(line) + "\n";
      }
    }
    out += " Note : per unit width\n\n";
  }
  return ToFileBytes(out);
}

std::string MakeExcavListing(const ExcavListing& l)
{
  std::string out =
      "  EXCAV  Ver 1.0\n Page No  1\n 각 굴착 단계별 각 절점의 변위,전단력,모멘트및 반력 집계표\n ======\n";
  // Tables beyond the fourth have no title and are ignored; an empty table is skipped without
  // shifting the titles of the others.
  for (int k = 0; k < static_cast<int>(l.kinds.size()) && k < 4; ++k)
  {
    const auto& table = l.kinds[static_cast<std::size_t>(k)];
    if (table.empty())
      continue;
    const std::string title =
        std::string(kExcavTitles[k]) + "\n -----------------------------\n  절점    깊이    단계별 값\n";
    out += title;
    for (std::size_t i = 0; i < table.size(); ++i)
    {
      // With 10 nodes per page the break comes before nodes 11 and 21. The test for i > 0 keeps
      // one from preceding the first node.
      if (l.nodesPerPage > 0 && i > 0 && i % static_cast<std::size_t>(l.nodesPerPage) == 0)
        out += "  Next Page\n" + title;
      CString line;
      // Needs a depth for each row of the table.
      line.Format("%4d %7.2f ", static_cast<int>(i + 1), l.depths[i]);
      double maximum = 0;
      for (double v : table[i])
      {
        line.AppendFormat("%8.3f", v);
        maximum = std::max(maximum, v);
      }
      line.AppendFormat("%8.3f", maximum);
      out += Fmt(line) + "\n";
    }
    out += "  Next Page\n";
  }
  if (!l.settleLines.empty())
  {
    out += " 굴착 주변의 지반침하 예측\n";
    for (const std::string& s : l.settleLines)
      out += s + "\n";
    out += "  벽면으로부터 거리 (m)\n";
  }
  if (!l.supportDepths.empty())
  {
    out += " 각 굴착 단계별 버팀대 지점의 반력 집계표\n  버팀대 번  호\n";
    CString line;
    // Thirteen blanks match the 4 + 9 characters that open each reaction row below, so the
    // eight-wide columns of both line up.
    line.Format("%13s", "");
    for (double d : l.supportDepths)
      line.AppendFormat("%8.2f", d);
    out += Fmt(line) + "\n";
    for (std::size_t s = 0; s < l.reactions.size(); ++s)
    {
      line.Format("%4d%9s", static_cast<int>(s + 1), "");
      for (double v : l.reactions[s])
        line.AppendFormat("%7.2f ", v);
      out += Fmt(line) + "\n";
    }
    out += "MAX.       \n";
  }
  // Left out, the listing simply stops after its last section.
  if (l.theEnd)
    out += " THE END\n";
  return ToFileBytes(out);
}

} // namespace ksar::test
