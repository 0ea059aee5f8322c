// Writing the totals: the per-stage extremes of the wall and the support force tables.
#include "Output/TotalsWriter.h"

#include "Analysis/WallUnits.h"
#include "Output/OutputText.h"
#include "String.h"
#include "Units/LengthUnits.h"

#include <algorithm>

namespace
{

void WritePileForce(std::string& out, const std::vector<CWallStageResult>& results)
{
  AppendOutputLine(out, " Min and Max of Pile Force");
  AppendOutputLine(out, " Step  Disp(mm)    Max.M    at     Min.M    at     Max.S    at     Min.S    at");
  AppendOutputLine(out, " -----------------------------------------------------------------------------");
  for (const CWallStageResult& r : results)
  {
    CString number;
    number.Format("%3d", r.m_nIndex);
    std::string row = number.str();
    const int stage = r.m_nIndex;
    AppendOutputField(row, r.m_maxDisplacement.m_dValue * kMmPerM, 9, 3, stage, "displacement (mm)",
                      r.m_maxDisplacement.m_dDepth);
    const CWallExtreme* extremes[] = {&r.m_maxMoment, &r.m_minMoment, &r.m_maxShear, &r.m_minShear};
    const char* names[] = {"largest moment", "smallest moment", "largest shear", "smallest shear"};
    for (int k = 0; k < 4; ++k)
    {
      AppendOutputField(row, extremes[k]->m_dValue, 9, 3, stage, names[k], extremes[k]->m_dDepth);
      AppendOutputField(row, extremes[k]->m_dDepth, 7, 2, stage, "depth", extremes[k]->m_dDepth);
    }
    AppendOutputLine(out, row);
  }
  AppendOutputLine(
      out, " Note : displacement of largest magnitude (mm); moments and shears per metre of wall, the moment "
           "positive with the excavation face in tension, the shear its derivative downward");
  AppendOutputLine(out, "");
}

void WriteForces(std::string& out, const CWallAnalysis& analysis,
                 const std::vector<CWallStageResult>& results, WallMemberKind kind)
{
  const std::size_t count = analysis.GetSupports(kind).size();
  if (count == 0)
    return;
  const bool anchor = kind == WallMemberKind::Anchor;
  AppendOutputLine(out, anchor ? " Anchor Force" : " Strut Force");
  for (std::size_t first = 0; first < count; first += WALL_FORCES_PER_BLOCK)
  {
    const std::size_t last = std::min(count, first + WALL_FORCES_PER_BLOCK);
    // The heading's prefix is as wide as the row's stage and depth fields.
    CString heading(anchor ? " Step   Exc." : " Step  Exc.");
    for (std::size_t k = first; k < last; ++k)
      heading.AppendFormat("%7d", static_cast<int>(k) + 1);
    AppendOutputLine(out, heading.str());
    AppendOutputLine(out, std::string(heading.GetLength(), '-'));
    for (const CWallStageResult& r : results)
    {
      CString number;
      number.Format("%3d", r.m_nIndex);
      std::string row = number.str();
      AppendOutputField(row, r.m_dExcavation, anchor ? 9 : 8, 3, r.m_nIndex, "excavation depth",
                        r.m_dExcavation);
      const std::vector<CWallSupportResult>& list = anchor ? r.m_arrAnchor : r.m_arrStrut;
      for (std::size_t k = first; k < last; ++k)
        AppendOutputField(row, list[k].m_bActive ? list[k].m_dMemberForce : 0.0, 7, 2, r.m_nIndex,
                          anchor ? "anchor force" : "strut force", analysis.GetSupports(kind)[k].m_dDepth);
      AppendOutputLine(out, row);
    }
  }
  CString note;
  note.Format(" Note : force along each member (%s), positive in %s; 0 when not installed or removed",
              GetForceUnitName(analysis.GetDeck().m_nUnit), anchor ? "tension" : "compression");
  AppendOutputLine(out, note.str());
  AppendOutputLine(out, "");
}

} // namespace

std::string WriteWallTotals(const CWallAnalysis& analysis, const std::vector<CWallStageResult>& results)
{
  std::string out;
  AppendOutputLine(out, "  SXR - summary of all stages");
  AppendOutputLine(out, GetOutputUnitLine(analysis.GetDeck().m_nUnit));
  AppendOutputLine(out, "");
  WritePileForce(out, results);
  WriteForces(out, analysis, results, WallMemberKind::Strut);
  WriteForces(out, analysis, results, WallMemberKind::Anchor);
  return out;
}
