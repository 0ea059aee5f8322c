// Plate sides derived from a strut's main section.
#include "Sections/PlateSides.h"

#include "Sections/DBMatBeam.h"
#include "Sections/DBMatOBeam.h"
#include "Sections/DBMatPlate.h"

// Derives stiffener and end plate sides from a section or pipe and passes them to SetRectangle,
// which leaves the plate's thickness untouched.
void SetStiffenerPlateSides(CDBMatPlate& plate, const CDBMatBeam& section)
{
  plate.SetRectangle(section.m_dH - 2 * section.m_dT2, (section.m_dB - section.m_dT1) / 2);
}

void SetStiffenerPlateSides(CDBMatPlate& plate, const CDBMatOBeam& pipe)
{
  // A 508 mm pipe with a 12 mm wall gives 484 by 248.
  plate.SetRectangle(pipe.m_dDia - 2 * pipe.m_dThick, (pipe.m_dDia - pipe.m_dThick) / 2);
}

void SetEndPlateSides(CDBMatPlate& plate, const CDBMatBeam& section)
{
  // Depth between flange centre lines: H-300x300x10x15 gives 300 by 285.
  plate.SetRectangle(section.m_dB, section.m_dH - section.m_dT2);
}

void SetEndPlateSides(CDBMatPlate& plate, const CDBMatOBeam& pipe)
{
  plate.SetRectangle(pipe.m_dDia, pipe.m_dDia - pipe.m_dThick);
}
