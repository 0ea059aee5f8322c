// Test helper of the member-database tests: piece-bracket, welded-joint, bolted-joint, beam-hanger
// and U-bolt records filled with distinct values derived from a seed.
#pragma once

#include "Records/Connection/KsarDBBogeoli.h"
#include "Records/Connection/KsarDBJoint.h"
#include "Records/Connection/KsarDBPieceBracket.h"

#include "RecordSamples.h"

namespace ksar::test {

// Fills connection records in place with values worked out from a seed, so that records filled
// from different seeds hold different names and sizes. Each filler writes into parts the record
// already owns through its pointers, so the record must be constructed before the call. Nested
// beams, bolts and rows get shifted seeds such as seed + 1, which keeps their values apart from
// each other and from the fields around them. Kinds and flags stay fixed whatever the seed is.
inline void FillPieceBracket(CKsarDBPieceBracket& p, int seed)
{
  p.m_strName = SeedText("브라켓", seed);
  FillBeam(*p.m_pBeam, seed + 1);
  p.m_bPieceFlag = 0;
  p.m_dLength = seed + 400;
  FillBolt(*p.m_pBolt, seed + 2);
  p.m_nBoltRows = seed + 4;
  p.m_dBoltSpace = seed + 90;
  p.m_dEndPlateT = seed + 14;
  FillRows(p.m_arrBM1, 2, seed + 3);
  FillRows(p.m_arrBM2, 1, seed + 5);
  p.m_nPieceOpt1 = 1;
  p.m_nPieceOpt2 = seed + 13;
  p.m_nSpaceType = 1;
  p.m_dSpace = seed + 2.5;
}

inline void FillBoltingJoint(CKsarDBBoltingJoint& j, int seed)
{
  j.m_strName = SeedText("볼트이음", seed);
  j.m_nMemberKind = 1;
  j.m_sMemberSection = "H-300x300x10x15";
  int n = seed;
  // The counter goes up before it is multiplied: seed 1 gives 20 for the first field, 30 for the
  // second and 120 for the eleventh, so two swapped fields change the stored bytes.
  for (double* value : {&j.m_dFlangeL, &j.m_dFlangeW, &j.m_dFlangeT, &j.m_dEndL, &j.m_dEndW, &j.m_dEndT, &j.m_dStiffL,
                        &j.m_dStiffW, &j.m_dStiffT, &j.m_dBoltL, &j.m_dBoltDia})
    *value = ++n * 10.0;
  j.m_nReserved = 1;
  j.m_nBoltCount1 = 1;
  j.m_dBoltPitch1 = 60;
  j.m_nBoltCount2 = 2;
  j.m_dBoltPitch2 = 80;
  FillBolt(*j.m_pBolt, seed + 1);
  j.m_dJointLength = seed + 10;
  j.m_dStiffH = seed + 145;
}

inline void FillWeldingJoint(CKsarDBWeldingJoint& j, int seed)
{
  j.m_strName = SeedText("용접이음", seed);
  int n = seed;
  // The half makes each size a fraction, 20.5 to 70.5 for seed 1, which a field cut to a whole
  // number would lose.
  for (double* value : {&j.m_dFlangeW, &j.m_dFlangeL, &j.m_dFlangeT, &j.m_dWebW, &j.m_dWebL, &j.m_dWebT})
    *value = ++n * 10.0 + 0.5;
  j.m_nMemberKind = 2;
  j.m_sMemberSection = SeedText("H-300x300x10x15", seed);
  j.m_dJointLength = seed + 10.5;
}

inline void FillBogeoli(CKsarDBBogeoli& g, int seed)
{
  g.m_strName = SeedText("까치발 받침", seed);
  g.m_dWidth = seed + 300;
  g.m_dHeight = seed + 450;
  g.m_dDiagPos = seed + 120;
  g.m_nMaterial = 1;
  g.m_dRebarDia = seed + 22;
  FillBeam(*g.m_pBeam, seed + 1, 2);
  g.m_sMemberSection = SeedText("H-300x300x10x15", seed);
  g.m_dPerMetre = seed + 2.5;
  g.m_nMemberKind = 2;
  g.m_dMemberLength = seed + 0.75;
}

inline void FillUBolt(CKsarDBUBolt& u, int seed)
{
  u.m_strName = SeedText("U볼트", seed);
  FillBolt(*u.m_pBolt, seed + 1);
  u.m_nUBoltType = 1;
  FillBeam(*u.m_pAngle, seed + 2, 2);
}

} // namespace ksar::test
