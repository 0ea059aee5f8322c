// The 3-D objects of an alignment file: groups of line and text entities under the alignment item.
#include "ProjectSetup/AlignmentObjects.h"

#include "Command/CmdEttLine.h"
#include "Command/CmdEttText.h"
#include "LineInfo.h"
#include "LineInfoApp.h"
#include "VxEntityObj.h"
#include "Units/LengthUnits.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{

constexpr double kTickHalf = 5.0;    // m, each side of the line
constexpr double kChainText = 3.0;   // m

// The point of the line at a station, at its design elevation, in metres.
CVector StationPoint(const CLineInfo& line, double dSta)
{
  const CDPoint xy = line.GetXyLine(dSta);
  return CVector(xy.x, xy.y, line.GetElevationPlanEl(dSta)) / kMmPerM;
}

// The chain stations start + i × step for i = 0 … n − 1 with n the whole steps to the end; none for a
// step that is not positive.
std::vector<double> ChainStations(const CLineInfo& line)
{
  std::vector<double> out;
  const double step = line.GetDrawStep();
  if (!(step > 0.0))
    return out;
  const double dStart = line.GetStationStt();
  const double n = std::floor((line.GetStationEpLine() - dStart) / step);
  for (int i = 0; i < n && i < 100000; ++i)
    out.push_back(dStart + i * step);
  return out;
}

CVxEntityObj* AddGroup(CVxLtEntityItem& parent, const CString& strName)
{
  return static_cast<CVxEntityObj*>(parent.TakeLtEtt(std::make_unique<CVxEntityObj>().release(), strName));
}

// Joins consecutive points by lines in the colour, named "1", "2", … under the group.
void AddPolygon(CVxEntityObj& group, const std::vector<CVector>& points, const CVector& colour)
{
  for (std::size_t i = 0; i + 1 < points.size(); ++i)
  {
    auto pLine = std::make_unique<CCmdEttLine>(points[i], points[i + 1]);
    pLine->SetDrawColor(colour);
    CString strName;
    strName.Format("%d", static_cast<int>(i + 1));
    group.TakeLtEtt(pLine.release(), strName);
  }
}

void AddMainLine(CVxEntityObj& group, const CLineInfo& line)
{
  std::vector<CVector> points;
  for (const double dSta : ChainStations(line))
    points.push_back(StationPoint(line, dSta));
  AddPolygon(group, points, CVector(1.0, 0.0, 0.0));
}

// BP, every intersection point and EP, each lifted to the design elevation at its foot on the line.
void AddIpPolygon(CVxEntityObj& group, const CLineInfo& line)
{
  std::vector<CDPoint> plan{line.GetPointStt()};
  for (int i = 0; i < line.GetIpsu(); ++i)
    plan.push_back(line.GetLineSplitByIp(i)->m_xyIp);
  plan.push_back(line.GetPointEnd());
  std::vector<CVector> points;
  for (const CDPoint& p : plan)
  {
    double dSta = line.GetStationStt();
    line.GetStationMatchVerticalByXy(p, dSta);
    points.push_back(CVector(p.x, p.y, line.GetElevationPlanEl(dSta)) / kMmPerM);
  }
  AddPolygon(group, points, CVector(0.0, 0.0, 0.0));
}

void AddChainTicks(CVxEntityObj& group, const CLineInfo& line)
{
  const double step = line.GetDrawStep();
  for (const double dSta : ChainStations(line))
  {
    const CVector P = StationPoint(line, dSta);
    const CVector Q = StationPoint(line, dSta + step);
    CVector along = Q - P;
    along.z = 0.0;
    const CVector side = along.Cross(CVector(0, 0, 1)).Normalized();
    const CVector d = side * kTickHalf;
    CString strLabel;
    strLabel.Format("%lf", dSta * kMPerMm);
    auto pTick = std::make_unique<CCmdEttLine>(P + d, P - d);
    pTick->SetDrawColor(1.0, 0.0, 0.0);
    group.TakeLtEtt(pTick.release(), strLabel);
    auto pText = std::make_unique<CCmdEttText>();
    pText->SetText(strLabel);
    pText->SetHeight(kChainText);
    pText->SetPosition(P);
    pText->SetDirections(side, side.Cross(CVector(0, 0, -1)));
    group.TakeLtEtt(pText.release(), strLabel);
  }
}

} // namespace

CVxEntityObj* MakeAlignmentLineObjects(CVxLtEntityItem& parent, const CLineInfo& line)
{
  CVxEntityObj* pGroup = AddGroup(parent, line.GetName());
  AddMainLine(*AddGroup(*pGroup, "본선형라인"), line);
  AddIpPolygon(*AddGroup(*pGroup, "IP"), line);
  AddChainTicks(*AddGroup(*pGroup, "단위체인"), line);
  return pGroup;
}

CVxEntityObj* MakeAlignmentObjects(CVxLtEntityItem& parent, const CLineInfoApp& file, const CString& strName)
{
  CVxEntityObj* pGroup = AddGroup(parent, strName);
  for (LONG i = 0; i < file.GetLinesu(); ++i)
    if (const CLineInfo* pLine = file.GetLine(i))
      MakeAlignmentLineObjects(*pGroup, *pLine);
  return pGroup;
}
