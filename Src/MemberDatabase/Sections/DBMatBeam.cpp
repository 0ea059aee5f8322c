// CDBMatBeam members.
#include "Sections/DBMatBeam.h"

#include "Archive.h"

namespace {

// Streams one rolled section and names its letter. Loading fills a local section and assigns it
// whole at the end, so an exception on the way leaves the object unchanged.
constexpr LONG kDBMatBeamVersion = 0;

// Used on loading only: an angle given t1 = 10 and t2 = 0 in memory keeps the 0 until it is stored
// and read back, when both are 10.
bool IsAngle(LONG type)
{
  return type == 2 || type == 3;
}

} // namespace

CDBMatBeam::CDBMatBeam(LONG /*nUnused*/, LONG nType) : m_nType(nType) {}

void CDBMatBeam::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kDBMatBeamVersion << m_nID << m_nType << m_dH << m_dB << m_dR1 << m_dR2 << m_dT1 << m_dT2 << m_dArea
       << m_dWeight << m_dIx << m_dIy << m_dRx << m_dRy << m_dZx << m_dZy << m_strName << m_nWeldingIndex
       << m_nBoltingIndex << m_nBogeoliIndex;
    return;
  }
  CDBMatBeam loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kDBMatBeamVersion, "CDBMatBeam");
  ar >> loaded.m_nID >> loaded.m_nType >> loaded.m_dH >> loaded.m_dB >> loaded.m_dR1 >> loaded.m_dR2 >>
      loaded.m_dT1 >> loaded.m_dT2 >> loaded.m_dArea >> loaded.m_dWeight >> loaded.m_dIx >> loaded.m_dIy >>
      loaded.m_dRx >> loaded.m_dRy >> loaded.m_dZx >> loaded.m_dZy >> loaded.m_strName >> loaded.m_nWeldingIndex >>
      loaded.m_nBoltingIndex >> loaded.m_nBogeoliIndex;
  // The angle tables give one thickness only.
  if (IsAngle(loaded.m_nType))
    loaded.m_dT2 = loaded.m_dT1;
  *this = loaded;
}

CString CDBMatBeam::GetStringBeamType() const
{
  switch (m_nType)
  {
  case 0:
    return "H";
  case 1:
    return "I";
  case 2:
  // Both angle types share the letter, so the type cannot be recovered from it.
  case 3:
    return "L";
  case 4:
    return "ㄷ";
  case 5:
    return "U";
  default:
    return CString();
  }
}
