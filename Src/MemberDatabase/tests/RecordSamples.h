// Test helper of the member-database tests: section records and fabrication rows filled with
// distinct values derived from a seed, so that a stream or a copy that mixes fields up shows.
#pragma once

#include "Catalogue/OwnedObArray.h"
#include "Fabrication/VolumnBM.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatBolt.h"
#include "Sections/DBMatOBeam.h"
#include "Sections/DBMatPlate.h"
#include "Sections/DBMatSheetPile.h"
#include "Sections/DBMatWire.h"

#include "String.h"

namespace ksar::test {

// Fills records with values computed from a seed, so two seeds give records that can be told apart
// and one seed always gives the same record. Within a record the number fields take steps of a
// running value, so a stream or copy that swaps two of them changes the result. Each filler writes
// into a record the caller owns, and the text fields use the stem-seed form made here, such as
// "H-3".
inline CString SeedText(const char* stem, int seed)
{
  CString text;
  text.Format("%s-%d", stem, seed);
  return text;
}

inline void FillBeam(CDBMatBeam& b, int seed, LONG type = 0)
{
  b.m_nID = seed;
  b.m_nType = type;
  double v = seed * 100.0;
  // The order of this list decides which field gets which value; adding a field in the middle
  // shifts all later ones.
  for (double* field : {&b.m_dH, &b.m_dB, &b.m_dR1, &b.m_dR2, &b.m_dT1, &b.m_dT2, &b.m_dArea, &b.m_dWeight, &b.m_dIx,
                        &b.m_dIy, &b.m_dRx, &b.m_dRy, &b.m_dZx, &b.m_dZy})
    *field = (v += 1.5);
  // The angle tables give one thickness: a stored angle reads back with t2 = t1.
  if (type == 2 || type == 3)
    b.m_dT2 = b.m_dT1;
  b.m_strName = SeedText("H", seed);
  b.m_nWeldingIndex = seed + 1;
  b.m_nBoltingIndex = seed + 2;
  b.m_nBogeoliIndex = seed + 3;
}

// Steps of 0.25 from ten times the seed: seed 2 gives 20.25 to 22.25.
inline void FillPipe(CDBMatOBeam& p, int seed)
{
  p.m_nID = seed;
  double v = seed * 10.0;
  for (double* field : {&p.m_dDia, &p.m_dThick, &p.m_dArea, &p.m_dWeight, &p.m_dI, &p.m_dI2, &p.m_dZ, &p.m_dZ2, &p.m_dR})
    *field = (v += 0.25);
  p.m_strName = SeedText("O", seed);
}

// Nine steps of 0.5 stay within the 7 between two seeds: seed 3 gives 21.5 to 25.5.
inline void FillPlate(CDBMatPlate& p, int seed)
{
  p.m_nID = seed;
  double v = seed * 7.0;
  for (double* field : {&p.m_dH, &p.m_dB, &p.m_dT, &p.m_dArea, &p.m_dWeight, &p.m_dIx, &p.m_dIy, &p.m_dZx, &p.m_dZy})
    *field = (v += 0.5);
  p.m_strName = SeedText("PL", seed);
}

// The name is only a label and does not follow the diameter: seed 2 gives "F8T M-2" with 22. A
// test that needs the two to agree sets them itself.
inline void FillBolt(CDBMatBolt& b, int seed)
{
  b.m_nID = seed;
  b.m_nKind = seed + 1;
  b.m_dDia = 20.0 + seed;
  b.m_strName = SeedText("F8T M", seed);
  b.m_dAllowShear = 1000.0 + seed;
}

// Neighbouring seeds share some numbers, but in different fields: 6.75 is the fifth value of seed
// 1 and the first of seed 2. Field by field the seeds still differ by 3.
inline void FillSheetPile(CDBMatSheetPile& s, int seed)
{
  s.m_nID = seed;
  // The remainder keeps the type within 0 to 3.
  s.m_nBoxType = seed % 4;
  double v = seed * 3.0;
  for (double* field : {&s.m_dH, &s.m_dB, &s.m_dT, &s.m_dAreaPile, &s.m_dAreaWall, &s.m_dWeightPile, &s.m_dWeightWall,
                        &s.m_dIPile, &s.m_dIWall, &s.m_dZPile, &s.m_dZWall})
    *field = (v += 0.75);
  s.m_strName = SeedText("U", seed);
  s.m_strSectionType = SeedText("SP", seed);
  s.m_nLeft = seed + 1;
  s.m_nRight = seed + 2;
  s.m_nValue = seed + 3;
  // Carries on from the last size, so the ratios differ from the sizes too.
  for (double& w : s.m_dWeightRatio)
    w = (v += 1.25);
}

inline void FillWire(CDBMatWire& w, int seed)
{
  w.m_nID = seed;
  // Only 0 or 1, so two even seeds share the kind and differ in the other fields.
  w.m_nWireKind = seed % 2;
  w.m_strName = SeedText("strand", seed);
  w.m_strStandard = SeedText("KS", seed);
  w.m_strSymbol = SeedText("SWPC", seed);
  w.m_strNominal = SeedText("nominal", seed);
  double v = seed * 1000.0;
  for (double* field : {&w.m_dProofLoad, &w.m_dTensileLoad, &w.m_dElongation, &w.m_dRelaxNormal, &w.m_dRelaxLow,
                        &w.m_dArea, &w.m_dWeight})
    *field = (v += 2.5);
}

// The fractions tell the double fields apart and the seed tells the rows apart. m_strMark is the
// same for every seed.
inline void FillRow(CVolumnBM& r, int seed)
{
  r.m_strGroup = SeedText("group", seed);
  r.m_strName = SeedText("강판", seed);
  r.m_strSpec = SeedText("300x245x6", seed);
  r.m_dSize2 = seed + 0.1;
  r.m_dSize1 = seed + 0.2;
  r.m_dSize3 = seed + 0.3;
  r.m_dLength = seed + 0.4;
  r.m_strNote = SeedText("note", seed);
  r.m_nCount = seed + 5;
  r.m_dUnitWeight = seed + 0.6;
  r.m_dWeight = seed + 0.7;
  r.m_dWeightAdd = seed + 0.8;
  r.m_dRateAdd = seed + 0.9;
  r.m_nValue1 = seed + 10;
  r.m_dSize4 = seed + 0.11;
  r.m_dValue = seed + 0.12;
  r.m_strMark = "①";
  r.m_nValue2 = seed + 13;
}

// Makes the list hold count rows filled from seed, seed + 1, ...
inline void FillRows(CVolumnBMArray& rows, int count, int seed)
{
  // Sets the length first, since the loop below writes through the row pointers.
  ResizeObArray<CVolumnBM>(rows, count);
  for (int i = 0; i < count; ++i)
    FillRow(*rows[i], seed + i);
}

} // namespace ksar::test
