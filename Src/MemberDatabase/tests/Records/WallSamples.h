// Test helper of the member-database tests: wall records (concrete data, retaining and mixed
// walls, grouting types and grouting-method rows) filled with distinct values derived from a seed.
#pragma once

#include "Records/Wall/KsarDBGrouting.h"
#include "Records/Wall/KsarDBMixSoilWallDB.h"
#include "Records/Wall/KsarDBRetainingWall.h"

#include "RecordSamples.h"

namespace ksar::test {

inline void FillEarthWall(CKsarDBEarthWall& e, int seed)
{
  double v = seed * 100.0 + 1000.5;
  for (double* field : {&e.m_dFck, &e.m_dFy, &e.m_dThick, &e.m_dMainDia, &e.m_dCoverFront, &e.m_dCoverBack,
                        &e.m_dMainCtc, &e.m_dDistDia, &e.m_dCoverLeft, &e.m_dCoverRight, &e.m_dDistCtc})
    *field = (v += 1.25);
}

inline void FillSlurryWall(CKsarDBSlurryWall& s, int seed)
{
  double v = seed * 100.0 + 2000.5;
  // The value is raised before it is stored: seed 1 gives 2101.75 for the first field and 2114.25
  // for the eleventh.
  for (double* field : {&s.m_dFck, &s.m_dFy, &s.m_dThick, &s.m_dMainDia, &s.m_dCoverFront, &s.m_dCoverBack,
                        &s.m_dMainCtc, &s.m_dDistDia, &s.m_dCoverLeft, &s.m_dCoverRight, &s.m_dDistCtc})
    *field = (v += 1.25);
  s.m_nDivision = seed + 9;
  s.m_nValue = seed + 1;
  s.m_dEc = seed + 240000.0;
}

inline void FillCIP(CKsarDBCIP& c, int seed)
{
  c.m_nRebarType = 2;
  c.m_nRebarShape = 1;
  double v = seed * 100.0 + 3000.5;
  for (double* field :
       {&c.m_dFck, &c.m_dFy, &c.m_dMainDia, &c.m_dCover, &c.m_dTieDia, &c.m_dTieCtc, &c.m_dExtra})
    *field = (v += 1.25);
}

inline void FillWall(CKsarDBRetainingWall& w, int seed)
{
  w.m_strName = SeedText("토류벽", seed);
  FillBeam(*w.m_pBeam, seed + 1);
  FillPipe(*w.m_pPipe, seed + 2);
  FillSheetPile(*w.m_pSheetPile, seed + 3);
  FillSlurryWall(*w.m_pSlurryWall, seed + 4);
  FillEarthWall(*w.m_pEarthWall, seed + 5);
  FillCIP(*w.m_pCIP, seed + 6);
  FillBeam(*w.m_pStressBeam, seed + 4);
  // The kind codes are fixed and not seeded, since they select a case; a test that needs another
  // kind sets it after the fill.
  w.m_nWallKind = 3;
  w.m_nSectionKind = 1;
  w.m_dSpace = seed + 0.5;
  w.m_dThick = seed + 0.25;
  w.m_dGuideSpace = seed + 310;
  w.m_nSheetBoxType = 2;
  w.m_nWallNo = seed + 5;
  w.m_nDivision = seed + 6;
  w.m_nConvertType = 1;
  w.m_dEc = seed + 220000;
}

// Two component walls with one value each.
inline void FillMixSoilWall(CKsarDBMixSoilWallDB& m, int seed)
{
  // The walls must exist before they are filled. Seeds 20 and 1 apart keep their sections
  // distinct: seed 1 gives the walls 2 and 21.
  m.MakeTempSoilWall(2);
  FillWall(*m.GetRetainingWall(0), seed + 1);
  FillWall(*m.GetRetainingWall(1), seed + 20);
  m.m_strName = SeedText("혼합벽체", seed);
  // The values are appended in wall order, so the call expects a record without any.
  m.m_arrLayerValue.Add(seed + 500.5);
  m.m_arrLayerValue.Add(seed + 725.25);
  m.m_nLayerCount = 2;
  m.m_strLayer = "2층";
  m.m_nPlanWallIndex = seed + 1;
  m.m_nMixOpt2 = seed + 2;
  m.m_nMixOpt3 = seed + 3;
}

// Two walls in every per-wall map; every name list differs from the built-in one.
inline void FillGrouting(CKsarDBGrouting& g, int seed)
{
  for (CStringArray* names : {&g.m_sArrRowType, &g.m_sArrShape, &g.m_sArrOffsetType})
  {
    // The built-in names are removed first; otherwise the new ones would only be added behind
    // them.
    names->RemoveAll();
    names->Add(SeedText("1열", seed));
    names->Add(SeedText("접선배치", seed));
  }
  g.m_nMethod = 3;
  g.m_strSoilWall = SeedText("토류판", seed);
  g.m_strMethod = "C.C.P";
  g.m_strName = SeedText("그라우팅", seed);
  // The counter runs on across the maps, so no two entries share a number: seed 1 gives 2 and 3 in
  // the first map, 14 and 15 in the seventh.
  int n = seed;
  for (CMapStringToString* map : {&g.m_mapRowType, &g.m_mapOffsetType, &g.m_mapShape, &g.m_mapSpan, &g.m_mapOffset,
                                  &g.m_mapOffset1, &g.m_mapDia})
  {
    map->SetAt("토류판", SeedText("값", ++n));
    // The key uses the seed and not the counter, so the second wall has the same name in all seven
    // maps.
    map->SetAt(SeedText("벽체", seed), SeedText("0.8", ++n));
  }
}

inline void FillGroutingSystem(CDBGroutingSystem& s, int seed)
{
  s.m_strName = SeedText("S.G.R", seed);
  s.m_strMaterial = SeedText("시멘트계+규산", seed);
  s.m_strInjection = SeedText("2중관", seed);
  s.m_strPurpose = SeedText("차수 및 지반보강", seed);
  s.m_strStrength = SeedText("일축압축강도\n10~20", seed);
  s.m_strPermeability = SeedText("1×10^-5 ~ 1×10^-6", seed);
  s.m_strRemark = SeedText("교반혼합공법\n저압", seed);
  // This text is not part of the row's stream, so it comes back empty after a load.
  s.m_strDiaText = SeedText("φ 800~1200", seed);
  s.m_dSpace = seed + 800.5;
  s.m_dDia = seed + 1000.5;
  s.m_strCost1 = SeedText("118,000(원/㎡)", seed);
  s.m_strCost2 = SeedText("90,290(원/㎡)", seed);
  s.m_strCostTotal = SeedText("58.9억", seed);
  s.m_dValue = seed + 0.5;
}

} // namespace ksar::test
