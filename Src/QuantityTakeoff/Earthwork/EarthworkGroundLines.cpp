// The ground lines of an earthwork section sampled from the ground model along its plan segment.
#include "Earthwork/EarthworkGroundLines.h"

#include "Site/GroundColumn.h"

#include "Earthwork/KsarTogongDanmyun.h"
#include "Ground/KsarGeologicColSec.h"
#include "Ground/Services/SectionSurfaces.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Units/LengthUnits.h"

#include "BoringData.h"
#include "TwinVector.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
// clang-format off
constexpr double kStep = 0.1;         // m between samples
constexpr double kBeside = 0.001;     // m either side of a wall, so that its step falls on its face
constexpr double kCollinear = 1e-6;   // mm², twice the triangle area below which a point is no corner
constexpr int kClassLines = 4;        // lines 0..3: the bottoms of the four rock classes
constexpr int kGroundLine = 4;
constexpr int kDesignedLine = 5;
constexpr int kWaterLine = 6;
// clang-format on

using CPoints = std::vector<std::optional<CVector>>; // per sample, in section mm (x, elevation)

// The distances (m) sampled over [0, dLength]: the regular steps, both ends, and each break with
// both sides of it, sorted.
std::vector<double> SampleDistances(double dLength, const std::vector<double>& breaks)
{
  std::vector<double> out;
  for (double s = 0.0; s < dLength; s += kStep)
    out.push_back(s);
  out.push_back(dLength);
  for (double b : breaks)
    for (double s : {b - kBeside, b, b + kBeside})
      if (s > 0.0 && s < dLength)
        out.push_back(s);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end(), [](double a, double b) { return b - a < kBeside / 2.0; }),
            out.end());
  return out;
}

bool IsCorner(const CVector& a, const CVector& b, const CVector& c)
{
  return std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) > kCollinear * kMmPerM * kMmPerM;
}

// The runs of consecutive samples that have a value, each as segments between its corners.
void StoreLine(CTwinVectorArray& line, const CPoints& points)
{
  line.RemoveAll();
  std::size_t i = 0;
  while (i < points.size())
  {
    if (!points[i])
    {
      ++i;
      continue;
    }
    std::vector<CVector> run;
    for (; i < points.size() && points[i]; ++i)
    {
      if (run.size() >= 2 && !IsCorner(run[run.size() - 2], run.back(), *points[i]))
        run.back() = *points[i];
      else
        run.push_back(*points[i]);
    }
    for (std::size_t k = 1; k < run.size(); ++k)
      line.Add(CTwinVector(run[k - 1], run[k]));
  }
}
} // namespace

void MakeEarthWorkGroundLines(CKsarTogongDanmyun& section, const CKsarDataStd& data)
{
  const CVector a = section.m_vTop[0];
  const CVector b = section.m_vTop[1];
  const double dLength = std::hypot(b.x - a.x, b.y - a.y);
  if (!(dLength > 0.0))
    return;
  const CSectionSurfaces ground(&data, TRUE);
  const CSectionSurfaces designed(&data, FALSE);
  // The pile faces of the walls the side records cross (m along the section); the excavation line
  // runs between the inner faces of the outermost two.
  std::vector<double> faces;
  double dCutFrom = 0.0;
  double dCutTo = dLength;
  double xFirst = 0.0;
  double xLast = 0.0;
  const LONG nSides = static_cast<LONG>(section.GetAnalysisSoilInfoSize());
  // The section's points are measured from the first wall crossed (from side 0 without one).
  const CVector origin = nSides > 0 ? section.GetAnalysisSoilInfo(0)->m_vPos : a;
  const double dOrigin = std::hypot(origin.x - a.x, origin.y - a.y);
  for (LONG i = 0; i < nSides; ++i)
  {
    const CKsarAnalysisSoilInfo* pSide = section.GetAnalysisSoilInfo(i);
    const double dHalf = section.GetDiaSidePileforSection(pSide, CString()) / 2.0 * kMPerMm;
    const double x = dOrigin + pSide->m_ptWallTop.x * kMPerMm;
    faces.push_back(x - dHalf);
    faces.push_back(x + dHalf);
    if (i == 0 || x < xFirst)
    {
      xFirst = x;
      dCutFrom = x + dHalf;
    }
    if (i == 0 || x > xLast)
    {
      xLast = x;
      dCutTo = x - dHalf;
    }
  }
  if (nSides == 1)
  {
    // A one-sided pit: from the pile face on the wall's excavation side to the segment's end there.
    const CKsarAnalysisSoilInfo* pSide = section.GetAnalysisSoilInfo(0);
    const CKsarObj* pSite = section.GetTempObj();
    const CKsarRetainingWall* pWall = pSite ? pSite->GetRetainingWall(pSide->GetGUID()) : nullptr;
    const CDPoint e = pWall ? pWall->GetExcavateDir() : CDPoint(0.0, 0.0);
    const bool bAhead = e.x * (b.x - a.x) + e.y * (b.y - a.y) > 0.0;
    dCutFrom = bAhead ? dCutFrom : 0.0;
    dCutTo = bAhead ? dLength : dCutTo;
  }
  else if (nSides == 0)
  {
    dCutFrom = 0.0;
    dCutTo = dLength;
  }
  const std::vector<double> distances = SampleDistances(dLength, faces);
  CPoints lines[kWaterLine + 1];
  for (CPoints& line : lines)
    line.resize(distances.size());
  const CVector down(0.0, 0.0, -1.0);
  for (std::size_t i = 0; i < distances.size(); ++i)
  {
    const double s = distances[i];
    const CVector q(a.x + (b.x - a.x) * s / dLength, a.y + (b.y - a.y) * s / dLength, 0.0);
    const auto at = [&](double dEL) { return CVector((s - dOrigin) * kMmPerM, dEL * kMmPerM, 0.0); };
    CVector cross;
    if (s > dCutFrom - kBeside / 2.0 && s < dCutTo + kBeside / 2.0 && designed.FirstCrossing(q, down, cross))
      lines[kDesignedLine][i] = at(cross.z);
    if (!ground.FirstCrossing(q, down, cross))
      continue;
    lines[kGroundLine][i] = at(cross.z);
    const auto pColumn = bm::GroundColumnAt(data, cross, 1, std::nullopt);
    const CBoringDataEx* pLog = pColumn ? pColumn->GetBoringDataEx() : nullptr;
    if (pLog && pLog->m_bWater)
      lines[kWaterLine][i] = at(pLog->m_dELWater);
    for (INT_PTR k = 0; pLog && k < pLog->GetBoringSize(); ++k)
    {
      const CBoringData* pLayer = pLog->GetBoringByIndex(k);
      const CBoringData* pNext = k + 1 < pLog->GetBoringSize() ? pLog->GetBoringByIndex(k + 1) : nullptr;
      const LONG nClass = pLayer ? CKsarDataStd::GetBoringType(pLayer->m_nSoilCode) : -1;
      if (nClass < 0 || nClass >= kClassLines ||
          (pNext && CKsarDataStd::GetBoringType(pNext->m_nSoilCode) == nClass))
        continue;
      lines[nClass][i] = at(pLog->m_dELTop - pLayer->m_dDepth);
    }
  }
  for (int k = 0; k <= kWaterLine; ++k)
    StoreLine(*section.GetTvArrGroundInfo(k), lines[k]);
}
