// Closed forms of simple-beam statics under trains of concentrated loads, shared by the deck tests.
#pragma once

#include "Deck/InfluenceLineData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ksar::test
{

struct CLoad
{
  double dGap; // distance from the previous load
  double dLoad;
};

inline void Fill(CInfluenceLineData& data, double dLength, const std::vector<CLoad>& train, double dDead = 0)
{
  data.m_dLength = dLength;
  data.m_dDeadLoad = dDead;
  data.m_arrAxle.RemoveAll();
  for (const CLoad& load : train)
    data.m_arrAxle.Add(CDPoint(load.dGap, load.dLoad));
  data.CalculateAll();
}

// The envelope value at station x (the station must exist).
inline double MomentAt(const CInfluenceLineData& data, double x)
{
  for (INT_PTR k = 0; k < data.m_arrMoment.GetSize(); ++k)
    if (std::fabs(data.m_arrMoment[k].x - x) < 1e-12)
      return data.m_arrMoment[k].y;
  ADD_FAILURE() << "no station at " << x;
  return 0;
}

// Absolute maximum moment of a train on a span by the resultant rule: for every critical load and
// every run of loads that may stand on the span with it, mid-span halves the distance between the
// critical load and the run's resultant; a candidate counts when exactly that run is on the span.
struct CAbsoluteMax
{
  double dMoment = 0;
  double dStation = 0;
};

inline CAbsoluteMax ResultantRule(double L, const std::vector<CLoad>& train)
{
  std::vector<double> u;
  double dSum = 0;
  for (const CLoad& load : train)
    u.push_back(dSum += load.dGap);
  u[0] = 0;
  CAbsoluteMax best;
  const int n = static_cast<int>(train.size());
  for (int c = 0; c < n; ++c)
    for (int a = 0; a <= c; ++a)
      for (int b = c; b < n; ++b)
      {
        double dR = 0;
        double dMomentR = 0;
        for (int j = a; j <= b; ++j)
        {
          dR += train[j].dLoad;
          dMomentR += train[j].dLoad * u[j];
        }
        const double xc = L / 2 - (dMomentR / dR - u[c]) / 2;
        const double t = xc - u[c];
        if (xc <= 0 || xc >= L || u[a] + t < 0 || u[b] + t > L)
          continue;
        if ((a > 0 && u[a - 1] + t >= 0) || (b + 1 < n && u[b + 1] + t <= L))
          continue;
        double dReaction = 0;
        for (int j = a; j <= b; ++j)
          dReaction += train[j].dLoad * (L - (u[j] + t)) / L;
        double m = dReaction * xc;
        for (int j = a; j < c; ++j)
          m -= train[j].dLoad * (xc - (u[j] + t));
        if (m > best.dMoment)
          best = {m, xc};
      }
  return best;
}

} // namespace ksar::test
