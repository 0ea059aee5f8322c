// CKsarDBTieRod members.
#include "Records/Anchor/KsarDBTieRod.h"

#include "Archive.h"

namespace {

// Serialize writes this number ahead of the fields and passes it to CheckStoredVersion on load. A
// change to the stored fields or their order needs a new number here and a matching branch in the
// load.
constexpr LONG kTieRodVersion = 0;

} // namespace

// The wales and plates are assigned through their pointers, so both records keep their own four
// section objects and an address taken from this one stays valid after a copy.
CKsarDBTieRod& CKsarDBTieRod::operator=(const CKsarDBTieRod& src)
{
  if (this == &src)
    return *this;
  m_strComposition = src.m_strComposition;
  m_dDia = src.m_dDia;
  m_dArea = src.m_dArea;
  m_dCableWeight = src.m_dCableWeight;
  m_dTu = src.m_dTu;
  m_dTy = src.m_dTy;
  m_dAllowLoad = src.m_dAllowLoad;
  m_arrLoads = src.m_arrLoads;
  m_dTieValue = src.m_dTieValue;
  m_dPlateC = src.m_dPlateC;
  m_dPlateD = src.m_dPlateD;
  *m_pPlateH = *src.m_pPlateH;
  *m_pWaleH = *src.m_pWaleH;
  *m_pPlateC = *src.m_pPlateC;
  *m_pWaleC = *src.m_pWaleC;
  m_nWaleKind = src.m_nWaleKind;
  m_dTieSpace = src.m_dTieSpace;
  m_nTieValue = src.m_nTieValue;
  m_strName = src.m_strName;
  m_sName = src.m_sName;
  m_strWaleH = src.m_strWaleH;
  m_strPlateH = src.m_strPlateH;
  m_strWaleC = src.m_strWaleC;
  m_strPlateC = src.m_strPlateC;
  m_nPlateHIdx = src.m_nPlateHIdx;
  m_nPlateCIdx = src.m_nPlateCIdx;
  return *this;
}

void CKsarDBTieRod::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kTieRodVersion;
    m_pWaleH->Serialize(ar);
    m_pPlateH->Serialize(ar);
    m_pWaleC->Serialize(ar);
    m_pPlateC->Serialize(ar);
    ar << m_strComposition << m_dDia << m_dArea << m_dCableWeight << m_dTu << m_dTy << m_dAllowLoad << m_dTieValue
       << m_dPlateC << m_dPlateD;
    m_arrLoads.Serialize(ar);
    ar << m_sName << m_nWaleKind << m_dTieSpace << m_nTieValue << m_strName << m_strWaleH << m_strPlateH
       << m_strWaleC << m_strPlateC << m_nPlateHIdx << m_nPlateCIdx;
    return;
  }
  // All input goes into a local record first, so an exception during reading leaves this record
  // unchanged. The closing move then replaces the four section objects, so addresses taken from
  // them do not survive a load.
  CKsarDBTieRod loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kTieRodVersion, "CKsarDBTieRod");
  loaded.m_pWaleH->Serialize(ar);
  loaded.m_pPlateH->Serialize(ar);
  loaded.m_pWaleC->Serialize(ar);
  loaded.m_pPlateC->Serialize(ar);
  ar >> loaded.m_strComposition >> loaded.m_dDia >> loaded.m_dArea >> loaded.m_dCableWeight >> loaded.m_dTu >>
      loaded.m_dTy >> loaded.m_dAllowLoad >> loaded.m_dTieValue >> loaded.m_dPlateC >> loaded.m_dPlateD;
  loaded.m_arrLoads.Serialize(ar);
  // The order must mirror the storing branch exactly. m_sName and m_strName are both texts, so
  // exchanging them would still compile and load, with the two names swapped.
  ar >> loaded.m_sName >> loaded.m_nWaleKind >> loaded.m_dTieSpace >> loaded.m_nTieValue >> loaded.m_strName >>
      loaded.m_strWaleH >> loaded.m_strPlateH >> loaded.m_strWaleC >> loaded.m_strPlateC >> loaded.m_nPlateHIdx >>
      loaded.m_nPlateCIdx;
  *this = std::move(loaded);
}
