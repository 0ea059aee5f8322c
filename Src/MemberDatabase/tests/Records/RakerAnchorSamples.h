// Test helper of the member-database tests: raker, raker-pile, anchor, tie-cable, rock-bolt,
// soil-nail and PS-wale records filled with distinct values derived from a seed.
#pragma once

#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Anchor/KsarDBPS2Wale.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Records/Anchor/KsarDBTieRod.h"
#include "Records/Raker/KsarDBRaker.h"

#include "RecordSamples.h"

namespace ksar::test {

// The raker must already own its beam, plate and bolt records, because they are dereferenced
// without a null check. Each nested record gets its own seed, so data written into the wrong one
// shows up as a difference.
inline void FillRaker(CKsarDBRaker& r, int seed)
{
  FillBeam(*r.m_pBeam, seed + 1);
  r.m_strName = SeedText("레이커", seed);
  r.m_bBeam = 0;
  r.m_dRakerLen = seed + 4.5;
  r.m_dAngle = seed + 40;
  // The type, index and flag fields take fixed numbers, so rakers filled with different seeds
  // still agree in them.
  r.m_nRakerType = 1;
  r.m_dJackPosition = seed + 1.25;
  r.m_dSpace = seed + 3.5;
  r.m_nRakerOpt = seed + 9;
  FillPlate(*r.m_pPlate, seed + 2);
  r.m_nPlateIndex = seed + 11;
  r.m_dJackMinLength = seed + 2.5;
  FillBolt(*r.m_pBolt, seed + 3);
  r.m_nJackType = 1;
  r.m_dJackCapacity = seed + 150;
  r.m_nJackCapacityIndex = 2;
  r.m_dJackLength = seed + 0.5;
  FillRows(r.m_arrBM, 2, seed + 4);
}

inline void FillRakerPile(CKsarDBRakerPile& p, int seed)
{
  FillBeam(*p.m_pBeam, seed + 1);
  p.m_strName = SeedText("받침말뚝", seed);
  p.m_bBeam = 0;
  p.m_nBlockType = 1;
  int n = seed;
  // The eleven doubles are filled in list order, with n raised before each use: seed 1 gives
  // m_dProtrude 2.5, m_dEmbed 3.5 and, at the end, m_dChamferHeight 12.5. Halves are exact in
  // binary, so tests can compare them with plain equality.
  for (double* value : {&p.m_dProtrude, &p.m_dEmbed, &p.m_dPosition, &p.m_dBlockWidth, &p.m_dBlockHeight,
                        &p.m_dBlockLength, &p.m_dFck, &p.m_dAggregate, &p.m_dSlump, &p.m_dChamferWidth,
                        &p.m_dChamferHeight})
    *value = ++n + 0.5;
  p.m_nSpaceType = 1;
  // Offset 20 lies beyond the offsets 1 to 11 used by the loop above.
  FillRows(p.m_arrBM, 1, seed + 20);
}

// The caller chooses the row count, unlike the other fillers here, which fix it or fill no rows.
inline void FillAnchor(CKsarDBAnchor& a, int seed, int rows)
{
  a.m_strName = SeedText("앵커", seed);
  FillWire(*a.m_pWire, seed + 1);
  a.m_dAngle = seed + 30;
  a.m_nSpaceType = 1;
  a.m_dSpace = seed + 2.5;
  a.m_nWaleType = 1;
  a.m_nStrandIdx = seed + 2;
  FillBeam(*a.m_pWale, seed + 2);
  FillRows(a.m_arrBM, rows, seed + 3);
  a.m_dFpy = seed + 15804;
  a.m_dFpu = seed + 18539;
}

inline void FillTieRod(CKsarDBTieRod& t, int seed)
{
  t.m_strComposition = SeedText("15.2mm×", seed);
  int n = seed;
  // Ten doubles in list order: seed 1 gives m_dDia 2.25 and m_dTieSpace 11.25.
  for (double* value : {&t.m_dDia, &t.m_dArea, &t.m_dCableWeight, &t.m_dTu, &t.m_dTy, &t.m_dAllowLoad, &t.m_dTieValue,
                        &t.m_dPlateC, &t.m_dPlateD, &t.m_dTieSpace})
    *value = ++n + 0.25;
  // Add appends, so filling the same record twice leaves these loads in it twice. They do not
  // depend on the seed.
  t.m_arrLoads.Add(41.8);
  t.m_arrLoads.Add(62.6);
  t.m_arrLoads.Add(67.9);
  FillPlate(*t.m_pPlateH, seed + 1);
  FillBeam(*t.m_pWaleH, seed + 2);
  FillPlate(*t.m_pPlateC, seed + 3);
  FillBeam(*t.m_pWaleC, seed + 4, 4);
  t.m_nWaleKind = 1;
  t.m_nTieValue = seed + 5;
  // m_strName and m_sName are separate fields, and their different prefixes reveal a mix-up.
  t.m_strName = SeedText("F100T", seed);
  t.m_sName = SeedText("타이케이블", seed);
  t.m_strWaleH = SeedText("2H", seed);
  t.m_strPlateH = SeedText("PLH", seed);
  t.m_strWaleC = SeedText("2C", seed);
  t.m_strPlateC = SeedText("PLC", seed);
  t.m_nPlateHIdx = seed + 6;
  t.m_nPlateCIdx = seed + 7;
}

inline void FillRockBolt(CKsarDBRockBolt& r, int seed)
{
  r.m_nGrade = 0;
  r.m_dDiameter = seed + 25;
  r.m_dLength = seed + 5.5;
  r.m_nSpaceType = 1;
  r.m_dSpace = seed + 2.25;
  r.m_dEffectiveDia = seed + 105;
  r.m_dUnitWeight = seed + 2.5;
  r.m_dAngle = seed + 10;
  FillPlate(*r.m_pPlate, seed + 1);
  r.m_nPlateIndex = seed + 2;
  r.m_strName = SeedText("록볼트", seed);
  FillRows(r.m_arrBM, 1, seed + 3);
}

inline void FillSoilNail(CKsarDBSoilNail& s, int seed)
{
  s.m_nGrade = 0;
  s.m_dDiameter = seed + 25;
  s.m_dAngle = seed + 15.5;
  s.m_nSpaceType = 1;
  s.m_dSpace = seed + 2.25;
  FillPlate(*s.m_pPlate, seed + 1);
  s.m_nPlateIndex = seed + 2;
  s.m_strName = SeedText("쏘일네일", seed);
}

// Only the length follows the seed, so wales filled with different seeds differ in that field
// alone.
inline void FillPS2Wale(CKsarDBPS2Wale& w, int seed)
{
  w.m_bInclude = 0;
  w.m_nWaleKind = 2;
  w.m_nLengthType = 1;
  w.m_dLength = seed + 9.5;
}

} // namespace ksar::test
