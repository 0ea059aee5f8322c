#include "Deck/InfluenceLineData.h"

#include <cmath>
#include <vector>

namespace
{

// One load standing on the span.
struct CStandingLoad
{
  double dPos = 0;
  double dLoad = 0;
  bool bLeftOfStation = false; // stands left of the load placed at the station
};

// The loads on the span with load i of the train at station x (left of it nearest first, then load
// i and the loads right of it). Loads that fall off either end are left out, and every load beyond
// them. The list is refilled in place: the envelope calls this for every station and load.
void PlaceTrain(const CDPointArray& arrAxle, INT_PTR i, double x, double dLength,
                std::vector<CStandingLoad>& loads)
{
  loads.clear();
  double d = 0;
  for (INT_PTR k = i - 1; k >= 0; --k)
  {
    d += arrAxle[k + 1].x;
    if (d > x)
      break;
    loads.push_back({x - d, arrAxle[k].y, true});
  }
  double p = x;
  for (INT_PTR k = i; k < arrAxle.GetSize(); ++k)
  {
    if (k > i)
      p += arrAxle[k].x;
    if (p > dLength)
      break;
    loads.push_back({p, arrAxle[k].y, false});
  }
}

// Index of the point of largest |y|, a later equal one replacing the kept one.
INT_PTR GoverningIndex(const CDPointArray& arrPoint)
{
  INT_PTR nKept = 0;
  for (INT_PTR k = 0; k < arrPoint.GetSize(); ++k)
    if (std::fabs(arrPoint[k].y) >= std::fabs(arrPoint[nKept].y))
      nKept = k;
  return nKept;
}

} // namespace

double CInfluenceLineData::GetSmaxAtPos(double x)
{
  const double L = m_dLength;
  double dBest = 0;
  INT_PTR nBest = 0;
  std::vector<CStandingLoad> loads;
  for (INT_PTR i = 0; i < m_arrAxle.GetSize(); ++i)
  {
    double dLeft = 0;
    double dRight = 0;
    double dAtStation = 0;
    PlaceTrain(m_arrAxle, i, x, L, loads);
    for (const CStandingLoad& load : loads)
    {
      if (load.bLeftOfStation)
        dLeft += load.dPos / L * load.dLoad;
      else if (load.dPos > x)
        dRight += (1.0 - load.dPos / L) * load.dLoad;
      else // the load at the station: the right branch up to mid-span, the left one beyond
        dAtStation = x <= 0.5 * L ? (1.0 - x / L) * load.dLoad : -(x / L) * load.dLoad;
    }
    const double v = dRight + dAtStation - dLeft;
    if (std::fabs(v) >= std::fabs(dBest))
    {
      dBest = v;
      nBest = i;
    }
  }
  m_arrShearAxle.Add(static_cast<double>(nBest));
  return dBest;
}

double CInfluenceLineData::GetMmaxAtPos(double x)
{
  const double L = m_dLength;
  double dBest = 0;
  INT_PTR nBest = 0;
  std::vector<CStandingLoad> loads;
  for (INT_PTR i = 0; i < m_arrAxle.GetSize(); ++i)
  {
    PlaceTrain(m_arrAxle, i, x, L, loads);
    double dReaction = 0;
    for (const CStandingLoad& load : loads)
      dReaction += load.dLoad * (L - load.dPos) / L;
    double m = dReaction * x;
    for (const CStandingLoad& load : loads)
      if (load.bLeftOfStation)
        m -= load.dLoad * (x - load.dPos);
    if (std::fabs(m) >= std::fabs(dBest))
    {
      dBest = m;
      nBest = i;
    }
  }
  m_arrMomentAxle.Add(static_cast<double>(nBest));
  return dBest;
}

void CInfluenceLineData::CalculateAll()
{
  m_arrMoment.RemoveAll();
  m_arrShear.RemoveAll();
  m_arrMomentAxle.RemoveAll();
  m_arrShearAxle.RemoveAll();
  const double L = m_dLength;

  // Longer spans are no deck members; they would only make the station list endless.
  const bool bDefined = std::isfinite(L) && L > 0 && L <= 1000.0;
  std::vector<double> stations;
  if (bDefined)
  {
    const auto nLast = static_cast<int>(std::floor(10.0 * L + 1e-9));
    for (int k = 0; k <= nLast; ++k)
      stations.push_back(static_cast<double>(k) / 10.0);
    if (std::fabs(stations.back() - L) > 1e-9)
      stations.push_back(L);
    else
      stations.back() = L;
  }
  for (double x : stations)
  {
    m_arrShear.Add(CDPoint(x, GetSmaxAtPos(x)));
    if (x == 0.0 || x == L)
    {
      m_arrMoment.Add(CDPoint(x, 0.0));
      m_arrMomentAxle.Add(0.0);
    }
    else
      m_arrMoment.Add(CDPoint(x, GetMmaxAtPos(x)));
  }

  m_ptSmax = CDPoint();
  m_nSmaxAxle = 0;
  if (m_arrShear.GetSize() > 0)
  {
    const INT_PTR k = GoverningIndex(m_arrShear);
    m_ptSmax = m_arrShear[k];
    m_nSmaxAxle = static_cast<LONG>(m_arrShearAxle[k]);
  }
  m_dSmaxLive = m_ptSmax.y;

  m_dSd = bDefined ? m_dDeadLoad * L * 0.5 : 0.0;
  m_dMd = bDefined ? m_dDeadLoad * L * L * 0.125 : 0.0;

  m_ptMmax = CDPoint();
  m_nMmaxAxle = 0;
  if (m_arrMoment.GetSize() > 0)
  {
    const INT_PTR k = GoverningIndex(m_arrMoment);
    m_ptMmax = m_arrMoment[k];
    m_nMmaxAxle = static_cast<LONG>(m_arrMomentAxle[k]);
  }
  m_dMmaxLive = m_ptMmax.y;
}
