// CDBMatSheetPile members.
#include "Sections/DBMatSheetPile.h"

#include "Archive.h"

namespace {

// Streams one sheet pile with its values per pile and per metre of wall, assigning the loaded copy
// only when it is complete.
constexpr LONG kDBMatSheetPileVersion = 0;

} // namespace

// All other members start from their initialisers: zeros and empty texts.
CDBMatSheetPile::CDBMatSheetPile(LONG nID, LONG nBoxType) : m_nID(nID), m_nBoxType(nBoxType) {}

void CDBMatSheetPile::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kDBMatSheetPileVersion << m_nID << m_nBoxType << m_dH << m_dB << m_dT << m_dAreaPile << m_dAreaWall
       << m_dWeightPile << m_dWeightWall << m_dIPile << m_dIWall << m_dZPile << m_dZWall << m_strName
       << m_strSectionType << m_nLeft << m_nRight << m_nValue;
    // The weights are written without a count, so the array's length of six is part of the stored
    // layout; another length would shift everything read after it.
    for (double weight : m_dWeightRatio)
      ar << weight;
    return;
  }
  CDBMatSheetPile loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kDBMatSheetPileVersion, "CDBMatSheetPile");
  ar >> loaded.m_nID >> loaded.m_nBoxType >> loaded.m_dH >> loaded.m_dB >> loaded.m_dT >> loaded.m_dAreaPile >>
      loaded.m_dAreaWall >> loaded.m_dWeightPile >> loaded.m_dWeightWall >> loaded.m_dIPile >> loaded.m_dIWall >>
      loaded.m_dZPile >> loaded.m_dZWall >> loaded.m_strName >> loaded.m_strSectionType >> loaded.m_nLeft >>
      loaded.m_nRight >> loaded.m_nValue;
  for (double& weight : loaded.m_dWeightRatio)
    ar >> weight;
  *this = loaded;
}
