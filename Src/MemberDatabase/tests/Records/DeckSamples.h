// Test helper of the member-database tests: main-girder, bearing-beam and deck-plate records
// filled with distinct values derived from a seed.
#pragma once

#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"

#include "RecordSamples.h"

namespace ksar::test {

// Fills deck records from a seed, handing a different offset to each nested beam and row list so
// that their contents can be told apart. The girder's three lists also differ in length. Its last
// two fields are the ones a girder assignment leaves alone, so tests work out their expected
// values from seed + 2.0 and seed + 0.5.
inline void FillGirder(CKsarDBMainGirder& g, int seed)
{
  FillBeam(*g.m_pBeam, seed + 1, 1);
  FillBeam(*g.m_pAngleBracing, seed + 2, 2);
  FillBeam(*g.m_pAngle, seed + 3, 2);
  g.m_strName = SeedText("주형보", seed);
  g.m_dStiffSpace = seed + 2300;
  g.m_dStiffThick = seed + 14;
  g.m_dGirderSpace = seed + 2000;
  FillRows(g.m_arrBM1, 2, seed + 4);
  FillRows(g.m_arrBM2, 1, seed + 6);
  FillRows(g.m_arrBM3, 3, seed + 7);
  g.m_dGirderOpt = seed + 2.0;
  g.m_dValue = seed + 0.5;
}

inline void FillBearingBeam(CKsarDBBearingBeam& b, int seed)
{
  FillBeam(*b.m_pBeam, seed + 1);
  b.m_strName = SeedText("받침보", seed);
  FillRows(b.m_arrBMOut, 2, seed + 2);
  FillRows(b.m_arrBMIn, 1, seed + 4);
  FillBeam(*b.m_pAngle, seed + 5, 2);
}

inline void FillBokgong(CKsarDBBokgong& d, int seed)
{
  d.m_strName = SeedText("복공판", seed);
  d.m_strType = SeedText("B-1-750", seed);
  d.m_strNote = SeedText("B 2000x750x200 (비고)", seed);
  d.m_nValue = seed + 2;
  double v = seed * 100.0;
  for (double& dim : d.m_dDim)
    dim = (v += 12.5);
}

} // namespace ksar::test
