// The wall records of the wall plan tests, figures and benchmark.
#include "WallPlanRecords.h"

#include "Records/Wall/KsarDBRetainingWall.h"

namespace ksar::test
{

// Overwrites the chosen fields of a caller's wall record and leaves its other fields as they were.
// The kind indexes both tables unchecked, so it must be 0 to 6. Spacing and thickness are in
// metres, section sizes in millimetres: 1.8 draws as 1 800.
void ConfigureWallPlanRecord(CKsarDBRetainingWall& w, LONG nKind)
{
  static constexpr double kSpacing[] = {1.8, 1.8, 1.8, 0.9, 1.2, 6.0, 1.0};
  static constexpr double kThick[] = {0.08, 0.1, 0.1, 0.45, 0.55, 0.8, 1.0};
  w.m_nWallKind = nKind;
  CDBMatBeam& H = *w.m_pBeam;
  H.m_nID = 1;
  H.m_strName = "H-300x300x10x15";
  H.m_dH = H.m_dB = 300;
  H.m_dT1 = 10;
  H.m_dT2 = 15;
  H.m_dR1 = 18;
  *w.m_pStressBeam = H;
  w.m_dSpace = kSpacing[nKind];
  w.m_dThick = kThick[nKind];
  w.m_pCIP->m_nRebarShape = 1;
  w.m_pCIP->m_nRebarType = 1;
  w.m_pSheetPile->m_nID = 1;
  w.m_pSheetPile->m_strName = "U-400x125x13";
  w.m_pSheetPile->m_dB = 400;
  w.m_pSheetPile->m_dH = 125;
}

} // namespace ksar::test
