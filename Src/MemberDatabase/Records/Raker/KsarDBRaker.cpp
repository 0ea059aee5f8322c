// CKsarDBRaker and CKsarDBRakerPile members.
#include "Records/Raker/KsarDBRaker.h"

#include "Archive.h"

namespace {

constexpr LONG kRakerVersion = 1;
constexpr LONG kRakerPileVersion = 0;

// The fixed cut and weld run of a raker's plates, m.
constexpr double kRakerCutWeldLength = 9.961;

} // namespace

CKsarDBRaker& CKsarDBRaker::operator=(const CKsarDBRaker& src)
{
  if (this == &src)
    return *this;
  *m_pBeam = *src.m_pBeam;
  m_strName = src.m_strName;
  m_bBeam = src.m_bBeam;
  m_dRakerLen = src.m_dRakerLen;
  m_dAngle = src.m_dAngle;
  m_nRakerType = src.m_nRakerType;
  m_dJackPosition = src.m_dJackPosition;
  m_dSpace = src.m_dSpace;
  m_nRakerOpt = src.m_nRakerOpt;
  *m_pPlate = *src.m_pPlate;
  m_nPlateIndex = src.m_nPlateIndex;
  m_dJackMinLength = src.m_dJackMinLength;
  *m_pBolt = *src.m_pBolt;
  m_nJackType = src.m_nJackType;
  m_dJackCapacity = src.m_dJackCapacity;
  m_nJackCapacityIndex = src.m_nJackCapacityIndex;
  m_dJackLength = src.m_dJackLength;
  CopyObArray<CVolumnBM>(m_arrBM, src.m_arrBM);
  return *this;
}

void CKsarDBRaker::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kRakerVersion;
    m_pBeam->Serialize(ar);
    ar << m_strName << m_bBeam << m_dRakerLen << m_dAngle << m_nRakerType << m_dJackPosition << m_nRakerOpt;
    m_pPlate->Serialize(ar);
    ar << m_nPlateIndex << m_dJackMinLength;
    SerializeObArray<CVolumnBM>(ar, m_arrBM);
    m_pBolt->Serialize(ar);
    ar << m_dSpace << m_nJackType << m_dJackCapacity << m_nJackCapacityIndex << m_dJackLength;
    return;
  }
  CKsarDBRaker loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kRakerVersion, "CKsarDBRaker");
  loaded.m_pBeam->Serialize(ar);
  ar >> loaded.m_strName >> loaded.m_bBeam >> loaded.m_dRakerLen >> loaded.m_dAngle >> loaded.m_nRakerType >>
      loaded.m_dJackPosition >> loaded.m_nRakerOpt;
  loaded.m_pPlate->Serialize(ar);
  ar >> loaded.m_nPlateIndex >> loaded.m_dJackMinLength;
  SerializeObArray<CVolumnBM>(ar, loaded.m_arrBM);
  loaded.m_pBolt->Serialize(ar);
  ar >> loaded.m_dSpace;
  if (version >= 1)
    ar >> loaded.m_nJackType >> loaded.m_dJackCapacity >> loaded.m_nJackCapacityIndex >> loaded.m_dJackLength;
  else
  {
    loaded.m_nJackType = m_nJackType;
    loaded.m_dJackCapacity = m_dJackCapacity;
    loaded.m_nJackCapacityIndex = m_nJackCapacityIndex;
    loaded.m_dJackLength = m_dJackLength;
  }
  loaded.m_sArrPlateSize = std::move(m_sArrPlateSize);
  loaded.m_vArrPlateSize = std::move(m_vArrPlateSize);
  *this = std::move(loaded);
}

void CKsarDBRaker::SetBMRaker(double dDensity)
{
  MakeFreshRows(m_arrBM, 8);
  if (m_sArrPlateSize.GetSize() < 4 || m_vArrPlateSize.GetSize() < 4)
    return;
  SetTakeOffPlates(m_arrBM, m_sArrPlateSize, m_vArrPlateSize, {2, 1, 1, 1}, dDensity);
  CString text;
  text.Format("φ%.0f, T=%.0f", m_pBolt->m_dDia, m_pPlate->m_dT);
  m_arrBM[4]->SetItem("구멍뚫기", text, 16);
  m_arrBM[5]->SetItem("BOLT,NUT", m_pBolt->m_strName, 8);
  text.Format("T=%.0f", m_pPlate->m_dT);
  m_arrBM[6]->SetItem("절단", text, 0, kRakerCutWeldLength);
  m_arrBM[7]->SetItem("용접", "6V", 0, kRakerCutWeldLength);
}

CKsarDBRakerPile& CKsarDBRakerPile::operator=(const CKsarDBRakerPile& src)
{
  if (this == &src)
    return *this;
  *m_pBeam = *src.m_pBeam;
  m_strName = src.m_strName;
  m_bBeam = src.m_bBeam;
  m_nBlockType = src.m_nBlockType;
  m_dProtrude = src.m_dProtrude;
  m_dEmbed = src.m_dEmbed;
  m_dPosition = src.m_dPosition;
  m_nSpaceType = src.m_nSpaceType;
  m_dBlockWidth = src.m_dBlockWidth;
  m_dBlockHeight = src.m_dBlockHeight;
  m_dBlockLength = src.m_dBlockLength;
  m_dFck = src.m_dFck;
  m_dAggregate = src.m_dAggregate;
  m_dSlump = src.m_dSlump;
  m_dChamferWidth = src.m_dChamferWidth;
  m_dChamferHeight = src.m_dChamferHeight;
  CopyObArray<CVolumnBM>(m_arrBM, src.m_arrBM);
  return *this;
}

void CKsarDBRakerPile::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kRakerPileVersion;
    m_pBeam->Serialize(ar);
    ar << m_strName << m_bBeam << m_dProtrude << m_dEmbed << m_dPosition << m_nSpaceType << m_dBlockWidth
       << m_dBlockHeight << m_dFck << m_dAggregate << m_dSlump << m_nBlockType << m_dChamferWidth << m_dChamferHeight
       << m_dBlockLength;
    SerializeObArray<CVolumnBM>(ar, m_arrBM);
    return;
  }
  CKsarDBRakerPile loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kRakerPileVersion, "CKsarDBRakerPile");
  loaded.m_pBeam->Serialize(ar);
  ar >> loaded.m_strName >> loaded.m_bBeam >> loaded.m_dProtrude >> loaded.m_dEmbed >> loaded.m_dPosition >>
      loaded.m_nSpaceType >> loaded.m_dBlockWidth >> loaded.m_dBlockHeight >> loaded.m_dFck >> loaded.m_dAggregate >>
      loaded.m_dSlump >> loaded.m_nBlockType >> loaded.m_dChamferWidth >> loaded.m_dChamferHeight >>
      loaded.m_dBlockLength;
  SerializeObArray<CVolumnBM>(ar, loaded.m_arrBM);
  loaded.m_sArrPlateSize = std::move(m_sArrPlateSize);
  loaded.m_vArrPlateSize = std::move(m_vArrPlateSize);
  *this = std::move(loaded);
}
