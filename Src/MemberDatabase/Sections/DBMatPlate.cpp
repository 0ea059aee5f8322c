// CDBMatPlate members.
#include "Sections/DBMatPlate.h"

#include "Archive.h"

namespace {

// Streams one plate and derives its section values from two sides.
constexpr LONG kDBMatPlateVersion = 0;

} // namespace

void CDBMatPlate::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kDBMatPlateVersion << m_nID << m_dH << m_dB << m_dT << m_dArea << m_dWeight << m_dIx << m_dIy << m_dZx
       << m_dZy << m_strName;
    return;
  }
  CDBMatPlate loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kDBMatPlateVersion, "CDBMatPlate");
  ar >> loaded.m_nID >> loaded.m_dH >> loaded.m_dB >> loaded.m_dT >> loaded.m_dArea >> loaded.m_dWeight >>
      loaded.m_dIx >> loaded.m_dIy >> loaded.m_dZx >> loaded.m_dZy >> loaded.m_strName;
  *this = loaded;
}

// Thickness, weight and name stay as they were. For H = 60 and B = 10 the area is 600, Ix 180000
// and Zx 6000.
void CDBMatPlate::SetRectangle(double dH, double dB)
{
  m_dH = dH;
  m_dB = dB;
  m_dArea = dH * dB;
  m_dIx = dB * dH * dH * dH / 12.0;
  m_dIy = dH * dB * dB * dB / 12.0;
  m_dZx = dB * dH * dH / 6.0;
  m_dZy = dH * dB * dB / 6.0;
}
