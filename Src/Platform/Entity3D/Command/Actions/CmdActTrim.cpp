// Trim of plain lines and polylines: the piece between the cuts on either side of the click goes.
#include "Command/Actions/CmdActExtend.h"

#include "Command/Actions/CmdActHelpers.h"
#include "Command/Actions/CmdActStretch.h"
#include "Command/CmdEttPolyline.h"
#include "Command/CmdManage.h"

#include "VxEttLines.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// Cuts closer than this along the path (in segment parameters) are one cut.
constexpr double kSameCut = 1e-9;

// The point at the path parameter s (segment i at s = i … i + 1).
CVector PointAt(const CVectorArray& path, double s)
{
  const INT_PTR n = path.GetSize() - 1;
  const INT_PTR i = std::clamp(static_cast<INT_PTR>(std::floor(s)), INT_PTR{0}, n - 1);
  return path[i] + (path[i + 1] - path[i]) * (s - static_cast<double>(i));
}

// The path from parameter s0 to s1 (s0 < s1): its ends and the vertices strictly between.
CVectorArray SubPath(const CVectorArray& path, double s0, double s1)
{
  CVectorArray pts;
  pts.Add(PointAt(path, s0));
  for (INT_PTR i = 0; i < path.GetSize(); ++i)
    if (static_cast<double>(i) > s0 + kSameCut && static_cast<double>(i) < s1 - kSameCut)
      pts.Add(path[i]);
  pts.Add(PointAt(path, s1));
  return pts;
}

double PathLength(const CVectorArray& pts)
{
  double d = 0.0;
  for (INT_PTR i = 0; i + 1 < pts.GetSize(); ++i)
    d += (pts[i + 1] - pts[i]).GetLength();
  return d;
}

// The path parameter of the path's point nearest p.
double NearestParameter(const CVectorArray& path, const CVector& p)
{
  double sBest = 0.0, dBest = -1.0;
  for (INT_PTR i = 0; i + 1 < path.GetSize(); ++i)
  {
    const CVector d = path[i + 1] - path[i];
    const double len2 = d.Dot(d);
    const double t = len2 > 0.0 ? std::clamp((p - path[i]).Dot(d) / len2, 0.0, 1.0) : 0.0;
    const double dist = (path[i] + d * t - p).GetLength();
    if (dBest < 0.0 || dist < dBest)
    {
      dBest = dist;
      sBest = static_cast<double>(i) + t;
    }
  }
  return sBest;
}

// Gives the line or polyline the points (a line its two ends).
void SetPath(CVxEntityObj& ett, const CVectorArray& pts)
{
  if (auto* pEdge = dynamic_cast<CVxEttEdge*>(&ett))
    pEdge->SetPoints(pts[0], pts[pts.GetSize() - 1]);
  else if (auto* pWire = dynamic_cast<CVxEttWire*>(&ett))
    pWire->SetVectorArray(pts);
  if (auto* pPoly = dynamic_cast<CCmdEttPolyline*>(&ett))
    pPoly->SetClosed(FALSE);
  ett.RecreateCallList();
}
} // namespace

void CCmdActExtend::TrimPlain(CVxEntityObj& ett)
{
  const CVectorArray path = LinePoints(ett);
  const auto* pPoly = dynamic_cast<const CCmdEttPolyline*>(&ett);
  const BOOL bClosed = pPoly && pPoly->IsClosed() && pPoly->GetVectorArray().GetSize() > 2;
  const INT_PTR n = path.GetSize() - 1;
  if (n < 1)
    return;
  // The cuts along the path, in order; on an open path a cut at an end removes nothing.
  std::vector<double> cuts;
  for (INT_PTR i = 0; i < n; ++i)
    for (double t : Meetings(ett, path[i], path[i + 1]))
      if (t >= 0.0 && t <= 1.0)
        cuts.push_back(static_cast<double>(i) + t);
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double a, double b) { return b - a <= kSameCut; }),
             cuts.end());
  const double dEnd = static_cast<double>(n);
  if (!bClosed)
    std::erase_if(cuts, [dEnd](double s) { return s <= kSameCut || s >= dEnd - kSameCut; });
  else if (cuts.size() > 1 && cuts.front() <= kSameCut && cuts.back() >= dEnd - kSameCut)
    cuts.pop_back(); // the first vertex of a ring is also its last
  const double sClick = NearestParameter(path, m_vClick);
  auto itHi = std::upper_bound(cuts.begin(), cuts.end(), sClick);
  const BOOL bHi = itHi != cuts.end(), bLo = itHi != cuts.begin();
  // The pieces that stay: before the cut below the click and after the cut above it; a closed
  // polyline opens into the one piece from the cut above round to the cut below.
  std::vector<CVectorArray> pieces;
  if (bClosed)
  {
    if (cuts.size() >= 2)
    {
      const double lo = bLo ? *(itHi - 1) : cuts.back(), hi = bHi ? *itHi : cuts.front();
      CVectorArray kept = SubPath(path, hi, hi < lo ? lo : dEnd);
      if (hi > lo)
      {
        const CVectorArray rest = SubPath(path, 0.0, lo);
        for (INT_PTR i = 1; i < rest.GetSize(); ++i)
          kept.Add(rest[i]);
      }
      pieces.push_back(kept);
    }
  }
  else
  {
    if (bLo)
      pieces.push_back(SubPath(path, 0.0, *(itHi - 1)));
    if (bHi)
      pieces.push_back(SubPath(path, *itHi, dEnd));
  }
  if (pieces.empty())
  {
    ShowStatusText(kExtendNoMeeting);
    return;
  }
  for (const CVectorArray& piece : pieces)
    if (PathLength(piece) < kMinMemberLength)
    {
      ShowStatusText(kZeroLengthRefused);
      return;
    }
  // A line cut on both sides of the click is split in two: a copy takes the second piece.
  std::unique_ptr<CVxEntityObj> pSecond = pieces.size() > 1 ? CloneEntity(ett) : nullptr;
  if ((pieces.size() > 1 && !pSecond) || !KeepEntityState(GetStep(), ett))
  {
    ShowStatusText(kStretchRefused);
    return;
  }
  SetPath(ett, pieces[0]);
  if (pSecond)
  {
    SetPath(*pSecond, pieces[1]);
    AddEntityToStep(*this, ett.GetParentItem(), std::move(pSecond));
  }
}
