// Test helper of the member-database tests: strut-family records filled with distinct values.
#pragma once

#include "Records/Strut/KsarDBBracing.h"
#include "Records/Strut/KsarDBBracket.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBMidPile.h"
#include "Records/Strut/KsarDBStiffener.h"
#include "Records/Strut/KsarDBStrut.h"

#include "RecordSamples.h"

namespace ksar::test {

// Fills strut-family records in place: plain fields mostly get the seed plus a fixed offset, and
// nested records go to their own helper with a shifted seed. The widest path is FillStrut, which
// calls FillHwata, FillJack, FillBracket and FillConnectShear; FillBracket then fills a hwata and
// a shear connection of its own. Single nested objects are written through the record's pointers,
// so the record must already hold them when a helper is called.
inline void FillJack(CKsarDBJack& j, int seed)
{
  j.m_nValue = seed + 9;
  j.m_dValue = seed + 0.9;
}

// The stem keeps the two callers apart, "shear" from FillBracket and "joint" from FillStrut. With
// strut seed 1 the bracket gets 11 and its connection 17, while the strut's own connection gets
// 11.
inline void FillConnectShear(CKsarDBConnectShear& c, const char* stem, int seed)
{
  c.m_strName = SeedText(stem, seed);
  FillBeam(*c.m_pBeam, seed + 1);
  c.m_nUse = 1;
}

inline void FillHwata(CKsarDBHwata& h, int seed)
{
  h.m_strName = SeedText("hwata", seed);
  // The list is sized first because the fills below write through its element pointers. The same
  // order holds for the other object lists here and in FillStrut.
  ResizeObArray<CDBMatPlate>(h.m_arrPlate, 2);
  FillPlate(*h.m_arrPlate[0], seed + 1);
  FillPlate(*h.m_arrPlate[1], seed + 2);
  ResizeObArray<CDBMatPlate>(h.m_arrPlateMagam, 1);
  FillPlate(*h.m_arrPlateMagam[0], seed + 3);
  ResizeObArray<CDBMatBolt>(h.m_arrBolt, 1);
  FillBolt(*h.m_arrBolt[0], seed + 4);
  FillPlate(*h.m_pPlate, seed + 5);
  h.m_dAngleA = seed + 8;
  h.m_dAngleB = seed + 18;
  h.m_dLength = seed + 500;
  h.m_dChamfer = seed + 50;
  h.m_nBoltGroupCount = seed + 3;
  // These two lists are appended to, not resized, so filling the same record twice makes them
  // longer. Seed 1 gives the counts 1 and 5 and the spacing 71.
  h.m_arrBoltCount.Add(1);
  h.m_arrBoltCount.Add(4 + seed);
  h.m_arrBoltSpace.Add(70 + seed);
  h.m_dOmitAngle = seed + 60;
  h.m_dPartMiddle = seed + 100;
  h.m_dValue1 = seed + 0.1;
  h.m_dValue2 = seed + 0.2;
  h.m_dPartStart = seed + 71;
  h.m_dPartEnd = seed + 72;
  FillRows(h.m_arrBM, 2, seed + 6);
  h.m_nPlateIndex = seed + 1;
  h.m_nStiffType = 2;
  h.m_dDistLeft = seed + 142;
  h.m_dDistRight = seed + 100;
}

inline void FillBracket(CKsarDBBracket& b, int seed)
{
  b.m_strName = SeedText("L-100x100x10x10", seed);
  FillBeam(*b.m_pBeam, seed + 1, 2);
  FillPlate(*b.m_pPlate, seed + 2);
  // Strut seed 1 reaches this hwata as 1 + 10 + 3 = 14, while the strut's own hwata gets 6, so the
  // two differ.
  FillHwata(*b.m_pHwata, seed + 3);
  b.m_dBraceLength = seed + 1.5;
  b.m_dAngle = seed + 30;
  b.m_nHwataIndex = seed + 1;
  b.m_nPlateIndex = seed + 2;
  b.m_nValue2 = seed + 3;
  b.m_dValue2 = seed + 142;
  b.m_dValue3 = seed + 100;
  b.m_strNote = "changed note";
  b.m_bSameAsStrut = 0;
  b.m_bHwata = 0;
  b.m_nValue4 = seed + 4;
  b.m_bPipe = 1;
  FillPipe(*b.m_pPipe, seed + 5);
  FillBeam(*b.m_pBeam2, seed + 6);
  b.m_nValue6 = seed + 6;
  b.m_nValue7 = seed + 7;
  FillConnectShear(*b.m_pConnectShear, "shear", seed + 6);
}

inline void FillStrut(CKsarDBStrut& s, int seed)
{
  s.m_strName = SeedText("strut", seed);
  s.m_strRemark = SeedText("remark", seed);
  s.m_nValue = seed + 4;
  ResizeObArray<CDBMatBeam>(s.m_arrBeam, 2);
  FillBeam(*s.m_arrBeam[0], seed + 1);
  FillBeam(*s.m_arrBeam[1], seed + 2);
  ResizeObArray<CDBMatPlate>(s.m_arrPlate, 1);
  FillPlate(*s.m_arrPlate[0], seed + 3);
  ResizeObArray<CDBMatBolt>(s.m_arrBolt, 1);
  FillBolt(*s.m_arrBolt[0], seed + 4);
  ResizeObArray<CKsarDBHwata>(s.m_arrHwata, 1);
  FillHwata(*s.m_arrHwata[0], seed + 5);
  FillJack(*s.m_pJack, seed);
  FillBracket(*s.m_pBracket, seed + 10);
  FillConnectShear(*s.m_pConnectShear, "joint", seed + 10);
  FillPlate(*s.m_pEndPlate, seed + 12);
  s.m_dCtc = seed + 2.5;
  s.m_nHwataIndex = seed + 14;
  s.m_bBracket = 1;
  s.m_bHwata = 0;
  s.m_nPlateIndex = seed + 17;
  s.m_nStiffType = 2;
  s.m_dDistLeft = seed + 142;
  s.m_dDistRight = seed + 100;
  s.m_nJackType = 1;
  s.m_dJackCapacity = seed + 100;
  s.m_nJackCapacityIndex = 2;
  s.m_nStrutType = 1;
  s.m_dJackMinLength = seed + 2;
  s.m_dJackPosition = seed + 0.5;
  s.m_dJackLength = seed + 0.45;
  s.m_dStrutSpace = seed + 300;
  // The loop raises row before each call, so the six lists start from seed + 23, 26, 29, 32, 35
  // and 38, and a list stored in another's place changes the bytes.
  int row = seed + 20;
  for (CVolumnBMArray* items : {&s.m_arrBMMaking, &s.m_arrBM2, &s.m_arrBM3, &s.m_arrBM4, &s.m_arrBM5, &s.m_arrBMJack})
    FillRows(*items, 1, row += 3);
  s.m_bPipe = 1;
  FillPipe(*s.m_pPipe, seed + 30);
  s.m_nSetting1 = seed + 37;
  s.m_nSetting2 = seed + 38;
  s.m_nSetting3 = seed + 39;
  FillBeam(*s.m_pBeamSub, seed + 40);
  FillBeam(*s.m_pBeamPiece, seed + 41);
  s.m_bBeamPiece = 1;
  s.m_nValue2 = seed + 43;
  FillBeam(*s.m_pPushAngle, seed + 44, 2);
  s.m_bReinForce = 1;
}

inline void FillStiffener(CKsarDBStiffener& s, int seed)
{
  s.m_strName = SeedText("stiffener", seed);
  // One counter runs through all three loops and is raised before each use. Seed 1 gives the beams
  // 2 to 7, the integers 8 to 15 and the spacings 16.5 to 19.5; a field added in the middle shifts
  // the values after it.
  int n = seed;
  for (CDBMatBeam* beam : {s.m_pHorBig.get(), s.m_pHorSmall.get(), s.m_pAngleSub.get(), s.m_pVerBig.get(),
                           s.m_pVerSmall.get(), s.m_pAngleSubVer.get()})
    FillBeam(*beam, ++n);
  for (LONG* value : {&s.m_nHorSize, &s.m_nStiffOpt1, &s.m_nStiffOpt2, &s.m_nStiffOpt3, &s.m_nVerSize, &s.m_nVerOpt1,
                      &s.m_nVerOpt2, &s.m_nVerOpt3})
    *value = ++n;
  for (double* value : {&s.m_dHorSpaceBig, &s.m_dHorSpaceSmall, &s.m_dVerSpaceBig, &s.m_dVerSpaceSmall})
    *value = ++n + 0.5;
}

inline void FillMidPile(CKsarDBMidPile& m, int seed)
{
  m.m_strName = SeedText("midpile", seed);
  FillBeam(*m.m_pBeam, seed + 1);
  FillBeam(*m.m_pBeamSub, seed + 2, 2);
  m.m_nInstallType = 2;
  m.m_bSubBeam = 1;
  m.m_dSpace = seed + 3.5;
  FillRows(m.m_arrBM, 2, seed + 3);
  m.m_nDeckInstallType = 0;
}

inline void FillBracing(CKsarDBBracing& b, int seed)
{
  b.m_strName = SeedText("bracing", seed);
  b.m_nInstall = 2;
  int n = seed;
  // The pointers from get() are only borrowed for the loop; the record keeps its sections. They
  // are filled with seed + 1 to seed + 6.
  for (CDBMatBeam* beam : {b.m_pSection1.get(), b.m_pSection2.get(), b.m_pSection3.get(), b.m_pSection4.get(),
                           b.m_pSection5.get(), b.m_pSection6.get()})
    FillBeam(*beam, ++n, 2);
  b.m_nValue = seed + 9;
  b.m_dSpacing = seed + 2.25;
  b.m_dValue = seed + 2.5;
  b.m_dOffset = seed + 250;
}

} // namespace ksar::test
