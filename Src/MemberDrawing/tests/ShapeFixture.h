// Section records of the shape and figure tests, with the sizes their closed forms use (mm).
#pragma once

#include "Sections/DBMatBeam.h"
#include "Sections/DBMatOBeam.h"
#include "Sections/DBMatPlate.h"
#include "Sections/DBMatSheetPile.h"

namespace ksar::test
{

inline CDBMatBeam MakeBeam(LONG nType, double H, double B, double t1, double t2, double r1,
                           const char* name = "")
{
  CDBMatBeam beam;
  beam.m_nType = nType;
  beam.m_dH = H;
  beam.m_dB = B;
  beam.m_dT1 = t1;
  beam.m_dT2 = t2;
  beam.m_dR1 = r1;
  beam.m_strName = name;
  return beam;
}

// H-200x200x8x12 with the web of the skewed-cut case (t1 = 9).
inline CDBMatBeam HBeam200()
{
  return MakeBeam(0, 200, 200, 9, 12, 13, "H-200x200x8x12");
}
// H-300x300x10x15.
inline CDBMatBeam HBeam300()
{
  return MakeBeam(0, 300, 300, 10, 15, 18, "H-300x300x10x15");
}
inline CDBMatBeam Channel150()
{
  return MakeBeam(4, 150, 75, 6.5, 10, 10, "C-150x75x6.5x10");
}
inline CDBMatBeam Angle75()
{
  return MakeBeam(2, 75, 75, 9, 9, 8, "L-75x75x9");
}

inline CDBMatPlate Plate240()
{
  CDBMatPlate plate;
  plate.m_dH = 240;
  plate.m_dB = 200;
  plate.m_dT = 19;
  plate.m_strName = "PL-240x200x19";
  return plate;
}

inline CDBMatSheetPile SheetPile400()
{
  CDBMatSheetPile pile;
  pile.m_dB = 400; // section width
  pile.m_dH = 150; // section height
  pile.m_dT = 13.1;
  pile.m_strName = "U-400x150x13.1";
  return pile;
}

inline CDBMatOBeam Pipe508()
{
  CDBMatOBeam pipe;
  pipe.m_dDia = 508;
  pipe.m_dThick = 12;
  pipe.m_strName = "P-508x12";
  return pipe;
}

} // namespace ksar::test
