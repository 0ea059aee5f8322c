// Writing the EXCAV listing: per quantity one table of nodes by stages, then the settlement and
// the support reactions.
#include "Output/ExcavListingWriter.h"

#include "Output/ListingWriter.h"
#include "Output/OutputText.h"
#include "WallEngineErrors.h"

#include "Cp949.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace
{

// One node table of the listing. Adding a quantity means adding a row to kTables, because
// WriteNodeTable works from these three members alone.
struct NodeTable
{
  const char* m_pTitle; // UTF-8
  // Names the quantity when a value does not fit its field; it is not printed in the table itself.
  const char* m_pWhat;
  // A plain function pointer, so the lambdas in kTables must capture nothing. Conversions belong
  // here too: displacements are turned from m into mm before the largest one is sought.
  double (*m_value)(const CWallNodeResult&);
};

// clang-format off
const NodeTable kTables[] = {
  {" 각 절점의 토압 집계표", "earth pressure", [](const CWallNodeResult& n) { return n.m_dEarthPressure; }},
  {" 각 절점의 변위 집계표", "displacement (mm)", [](const CWallNodeResult& n) { return n.m_dDisplacement * kMmPerM; }},
  {" 각 절점의 전단력 집계표", "shear force", [](const CWallNodeResult& n) { return n.m_dShear; }},
  {" 각 절점의 모멘트 집계표", "bending moment", [](const CWallNodeResult& n) { return n.m_dMoment; }},
};
// Texts the readers look for; a title carrying one is not printed.
const char* const kMarkers[] = {
  "THE END", "각 굴착 단계별", "굴착 주변의 지반침하 예측", "벽면으로부터 거리", "버팀대",
};
// clang-format on

void Line(std::string& out, const char* utf8)
{
  // For the UTF-8 literals of this source only. Deck texts are CP949 already and go straight to
  // AppendOutputLine; passing them through here would convert them twice.
  AppendOutputLine(out, Utf8ToCp949(utf8));
}

// Expects CP949 bytes; the markers are converted first so that both sides are compared in one
// encoding.
bool HasMarker(const std::string& cp949)
{
  for (const char* marker : kMarkers)
    if (cp949.find(Utf8ToCp949(marker)) != std::string::npos)
      return true;
  return false;
}

// The value of largest magnitude (the first of equal ones).
double Largest(double a, double b)
{
  // The sign survives: of 12, -15 and 15 the result is -15, since the strict comparison does not
  // let the later 15 replace it.
  return std::fabs(b) > std::fabs(a) ? b : a;
}

void WriteHeading(std::string& out, const CWallAnalysis& analysis)
{
  const CWallDeck& deck = analysis.GetDeck();
  AppendOutputLine(out, "  SXR wall analysis of an EXCAV deck (elasto-plastic beam on soil springs)");
  if (!HasMarker(deck.m_strTitle))
    AppendOutputLine(out, "  Title : " + DefuseListingText(deck.m_strTitle));
  AppendOutputLine(out,
                   "  Units : forces tonf, moments tonf-m, pressures tonf/m2, depths m (negative downward), "
                   "displacements mm");
  for (const WallDeckWarning& w : deck.m_arrWarning)
  {
    const std::string text = w.GetText().str();
    if (!HasMarker(text))
      AppendOutputLine(out, "  Warning : " + text);
  }
  AppendOutputLine(out, "");
}

// Needs at least one stage, and every stage must hold at least as many nodes as the first, because
// the first stage's node count and depths serve all columns.
void WriteNodeTable(std::string& out, const NodeTable& table, const std::vector<CWallStageResult>& results)
{
  Line(out, table.m_pTitle);
  std::string heading = Utf8ToCp949(" 절점 번호   깊이(m)");
  for (const CWallStageResult& r : results)
  {
    // Two blanks, two digits and two Korean characters of two bytes each in CP949 make 8 bytes,
    // the width of the value fields below.
    CString field;
    field.Format("  %2d단계", r.m_nIndex);
    heading += Utf8ToCp949(field.str());
  }
  heading += "     MAX";
  AppendOutputLine(out, heading);
  const std::size_t nodes = results.front().m_arrNode.size();
  for (std::size_t i = 0; i < nodes; ++i)
  {
    const double depth = results.front().m_arrNode[i].m_dDepth;
    CString number;
    number.Format("%5d", static_cast<int>(i) + 1);
    std::string row = number.str();
    // Subtracting from 0.0 gives a plain zero at the wall top, where a unary minus would give
    // -0.0. Depth belongs to no stage, so stage 1 is passed.
    AppendOutputField(row, 0.0 - depth, 8, 3, 1, "depth", depth);
    double largest = 0;
    for (const CWallStageResult& r : results)
    {
      const double value = table.m_value(r.m_arrNode[i]);
      AppendOutputField(row, value, 8, 3, r.m_nIndex, table.m_pWhat, depth);
      largest = Largest(largest, value);
    }
    AppendOutputField(row, largest, 8, 3, results.back().m_nIndex, table.m_pWhat, depth);
    AppendOutputLine(out, row);
  }
  AppendOutputLine(out, "  Next Page");
}

// Both heading lines are written even when the last stage has no settlement; only the values
// between them are left out.
void WriteSettlementSection(std::string& out, const CWallStageResult& last)
{
  Line(out, "굴착 주변의 지반침하 예측");
  if (last.m_bSettlement)
    WriteWallSettlement(out, last);
  Line(out, "   벽면으로부터 거리 (m)");
  AppendOutputLine(out, "");
}

// The supports in the order of the deck's reaction table: the anchors, then the struts.
struct SupportColumn
{
  WallMemberKind m_nKind;
  std::size_t m_nIndex;
};

// The column list is built once and drives the depth line, the stage rows and the closing row, so
// the three cannot differ in order. Each stage's result lists must run parallel to the deck's
// support lists.
void WriteReactions(std::string& out, const CWallAnalysis& analysis,
                    const std::vector<CWallStageResult>& results)
{
  const CWallDeck& deck = analysis.GetDeck();
  std::vector<SupportColumn> columns;
  for (WallMemberKind kind : {WallMemberKind::Anchor, WallMemberKind::Strut})
    for (std::size_t i = 0; i < deck.GetSupports(kind).size(); ++i)
      columns.push_back({kind, i});
  Line(out, "각 굴착 단계별 버팀대 지점의 반력 집계표");
  Line(out, "  단계   버팀대 축력 (tonf, 앵커 다음 버팀대)");
  // As wide as the stage number (4) and the 9 blanks that begin each row below.
  std::string depths(13, ' ');
  for (const SupportColumn& c : columns)
  {
    const double depth = deck.GetSupports(c.m_nKind)[c.m_nIndex].m_dDepth;
    AppendOutputField(depths, 0.0 - depth, 8, 3, 1, "support depth", depth);
  }
  AppendOutputLine(out, depths);
  std::vector<double> largest(columns.size(), 0.0);
  for (const CWallStageResult& r : results)
  {
    CString number;
    number.Format("%4d", r.m_nIndex);
    std::string row = number.str() + std::string(9, ' ');
    for (std::size_t k = 0; k < columns.size(); ++k)
    {
      const CWallSupportResult& s = r.Of(columns[k].m_nKind)[columns[k].m_nIndex];
      // A support not in place prints as 0, which keeps the later columns in their positions.
      const double force = s.m_bActive ? s.m_dMemberForce : 0.0;
      const double depth = deck.GetSupports(columns[k].m_nKind)[columns[k].m_nIndex].m_dDepth;
      // Width 7 plus the blank added next equals the 8 bytes of a depth field, so the columns keep
      // step with the depth line.
      AppendOutputField(row, force, 7, 2, r.m_nIndex, "support force", depth);
      row += ' ';
      if (std::fabs(force) > std::fabs(largest[k]))
        largest[k] = force;
    }
    AppendOutputLine(out, row);
  }
  std::string row = "MAX.       " + std::string(2, ' ');
  for (std::size_t k = 0; k < columns.size(); ++k)
  {
    // The closing row gives magnitudes: forces of 20 and -35 over the stages print as 35.
    AppendOutputField(row, std::fabs(largest[k]), 7, 2, results.back().m_nIndex, "support force", 0.0);
    row += ' ';
  }
  AppendOutputLine(out, row);
  AppendOutputLine(out, "");
}

} // namespace

// Builds the whole text in memory, so an exception leaves the caller no partial listing. The check
// for empty results must stay ahead of the tables, which call front() and back() without looking.
std::string WriteExcavListing(const CWallAnalysis& analysis, const std::vector<CWallStageResult>& results,
                              const std::function<bool()>& isCancelled)
{
  std::string out;
  WriteHeading(out, analysis);
  if (results.empty() || results.front().m_arrNode.empty())
    throw CWallAnalysisException(0, "no stage results to list");
  Line(out, "각 굴착 단계별 각 절점의 변위,전단력,모멘트및 반력 집계표");
  for (const NodeTable& table : kTables)
  {
    // Asked before each of the four tables; the settlement and reaction parts run without a
    // further check.
    if (isCancelled && isCancelled())
      throw CWallCancelledException();
    WriteNodeTable(out, table, results);
  }
  WriteSettlementSection(out, results.back());
  WriteReactions(out, analysis, results);
  AppendOutputLine(out, "THE END");
  return out;
}
