// CDBMatWire members.
#include "Sections/DBMatWire.h"

#include "Archive.h"

namespace {

// Streams one wire or strand record through a local copy, so a read cut short by an exception
// changes nothing.
constexpr LONG kDBMatWireVersion = 0;

} // namespace

void CDBMatWire::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kDBMatWireVersion << m_nID << m_nWireKind << m_strStandard << m_strSymbol << m_strNominal << m_dProofLoad
       << m_dTensileLoad << m_dElongation << m_dRelaxNormal << m_dRelaxLow << m_dArea << m_dWeight << m_strName;
    return;
  }
  CDBMatWire loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kDBMatWireVersion, "CDBMatWire");
  // The name is stored last although it is declared third; both directions must keep this order.
  ar >> loaded.m_nID >> loaded.m_nWireKind >> loaded.m_strStandard >> loaded.m_strSymbol >> loaded.m_strNominal >>
      loaded.m_dProofLoad >> loaded.m_dTensileLoad >> loaded.m_dElongation >> loaded.m_dRelaxNormal >>
      loaded.m_dRelaxLow >> loaded.m_dArea >> loaded.m_dWeight >> loaded.m_strName;
  *this = loaded;
}
