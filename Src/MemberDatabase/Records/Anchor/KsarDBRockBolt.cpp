// CKsarDBRockBolt and CKsarDBSoilNail members.
#include "Records/Anchor/KsarDBRockBolt.h"

#include "Archive.h"

namespace {

// Copies and stores rock-bolt and soil-nail types, and derives the rock bolt's fabrication rows
// from its plate and bar diameter. Each type owns its plate record: copying writes into the
// existing record, while loading fills a temporary object and moves its plate in.
constexpr LONG kRockBoltVersion = 0;
constexpr LONG kSoilNailVersion = 0;

} // namespace

// The name is left out, so a caller that wants it copied must assign m_strName itself. Loading
// does replace the name, because it uses the move assignment.
CKsarDBRockBolt& CKsarDBRockBolt::operator=(const CKsarDBRockBolt& src)
{
  if (this == &src)
    return *this;
  m_nGrade = src.m_nGrade;
  m_dDiameter = src.m_dDiameter;
  m_dLength = src.m_dLength;
  m_nSpaceType = src.m_nSpaceType;
  m_dSpace = src.m_dSpace;
  m_dEffectiveDia = src.m_dEffectiveDia;
  m_dUnitWeight = src.m_dUnitWeight;
  m_dAngle = src.m_dAngle;
  *m_pPlate = *src.m_pPlate;
  m_nPlateIndex = src.m_nPlateIndex;
  CopyObArray<CVolumnBM>(m_arrBM, src.m_arrBM);
  return *this;
}

void CKsarDBRockBolt::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    // The plate record and the name sit between the plain fields, and the last three values come
    // after the item rows. Reading below must keep exactly this order.
    ar << kRockBoltVersion << m_nGrade << m_dDiameter << m_dLength << m_nSpaceType << m_dSpace << m_nPlateIndex;
    m_pPlate->Serialize(ar);
    ar << m_strName;
    SerializeObArray<CVolumnBM>(ar, m_arrBM);
    ar << m_dEffectiveDia << m_dUnitWeight << m_dAngle;
    return;
  }
  CKsarDBRockBolt loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kRockBoltVersion, "CKsarDBRockBolt");
  ar >> loaded.m_nGrade >> loaded.m_dDiameter >> loaded.m_dLength >> loaded.m_nSpaceType >> loaded.m_dSpace >>
      loaded.m_nPlateIndex;
  loaded.m_pPlate->Serialize(ar);
  ar >> loaded.m_strName;
  SerializeObArray<CVolumnBM>(ar, loaded.m_arrBM);
  ar >> loaded.m_dEffectiveDia >> loaded.m_dUnitWeight >> loaded.m_dAngle;
  // The temporary has no owner, and the move would pass that null on to this bolt.
  loaded.m_pOwner = m_pOwner;
  *this = std::move(loaded);
}

// Run again after the plate or the bar diameter changes, since the rows keep the old texts and
// weight.
void CKsarDBRockBolt::SetBMRockBolt(double dDensity)
{
  MakeFreshRows(m_arrBM, 3);
  const CDBMatPlate& plate = *m_pPlate;
  m_arrBM[0]->SetItem("강판", plate.m_strName, 0);
  // The factor 1e-9 turns mm3 into m3: a 200 x 200 x 12 plate is 0.00048 m3, or 3.768 kg at 7850
  // kg per m3.
  m_arrBM[0]->SetWeights(dDensity * plate.m_dH * plate.m_dB * plate.m_dT * 1e-9, 1);
  CString text;
  text.Format("φ%0.f, T=%.0f", m_dDiameter, plate.m_dT);
  m_arrBM[1]->SetItem("구멍뚫기", text, 2);
  text.Format("T=%.0f", plate.m_dT);
  m_arrBM[2]->SetItem("절단", text, 0, 0.755);
}

CKsarDBSoilNail& CKsarDBSoilNail::operator=(const CKsarDBSoilNail& src)
{
  if (this == &src)
    return *this;
  m_nGrade = src.m_nGrade;
  m_dDiameter = src.m_dDiameter;
  m_dAngle = src.m_dAngle;
  m_nSpaceType = src.m_nSpaceType;
  m_dSpace = src.m_dSpace;
  *m_pPlate = *src.m_pPlate;
  m_nPlateIndex = src.m_nPlateIndex;
  return *this;
}

void CKsarDBSoilNail::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    // Here the angle follows the diameter, unlike the rock bolt's stream, where it comes last; the
    // two layouts are not interchangeable.
    ar << kSoilNailVersion << m_nGrade << m_dDiameter << m_dAngle << m_nSpaceType << m_dSpace << m_nPlateIndex;
    m_pPlate->Serialize(ar);
    ar << m_strName;
    return;
  }
  CKsarDBSoilNail loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kSoilNailVersion, "CKsarDBSoilNail");
  ar >> loaded.m_nGrade >> loaded.m_dDiameter >> loaded.m_dAngle >> loaded.m_nSpaceType >> loaded.m_dSpace >>
      loaded.m_nPlateIndex;
  loaded.m_pPlate->Serialize(ar);
  ar >> loaded.m_strName;
  *this = std::move(loaded);
}
