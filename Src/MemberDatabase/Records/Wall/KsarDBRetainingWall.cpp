// CKsarDBRetainingWall members: copying, the stream and the side-pile values.
#include "Records/Wall/KsarDBRetainingWall.h"

#include "Archive.h"
#include "Units/CentimetreUnits.h"

namespace {

// Copies and streams one wall record, and answers questions about its side pile. The wall owns one
// sub-record for each possible section, all of them present at the same time, and m_nSectionKind
// decides which one the GetSidePile methods read. Copying and streaming carry all seven
// sub-records whatever the kind, so switching the kind later finds the other sections' data still
// there.
constexpr LONG kRetainingWallVersion = 0;

} // namespace

// Assigns through the pointers, so each wall keeps its own sub-record objects and pointers to them
// stay valid. The pointers are not tested; the rule is that each always holds the object its
// member initialiser made. m_strSlurryName is not copied, so the target keeps its own text.
CKsarDBRetainingWall& CKsarDBRetainingWall::operator=(const CKsarDBRetainingWall& src)
{
  if (this == &src)
    return *this;
  m_strName = src.m_strName;
  *m_pBeam = *src.m_pBeam;
  *m_pPipe = *src.m_pPipe;
  *m_pSheetPile = *src.m_pSheetPile;
  *m_pSlurryWall = *src.m_pSlurryWall;
  *m_pEarthWall = *src.m_pEarthWall;
  *m_pCIP = *src.m_pCIP;
  *m_pStressBeam = *src.m_pStressBeam;
  m_nWallKind = src.m_nWallKind;
  m_nSectionKind = src.m_nSectionKind;
  m_dSpace = src.m_dSpace;
  m_dThick = src.m_dThick;
  m_dGuideSpace = src.m_dGuideSpace;
  m_nSheetBoxType = src.m_nSheetBoxType;
  m_nWallNo = src.m_nWallNo;
  m_nDivision = src.m_nDivision;
  m_nConvertType = src.m_nConvertType;
  m_dEc = src.m_dEc;
  return *this;
}

void CKsarDBRetainingWall::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    // The stream carries no field tags: the order here and the reading order below must change
    // together, along with the version.
    ar << kRetainingWallVersion << m_nWallKind << m_nSectionKind << m_dSpace << m_dThick;
    m_pBeam->Serialize(ar);
    m_pPipe->Serialize(ar);
    m_pSheetPile->Serialize(ar);
    m_pSlurryWall->Serialize(ar);
    m_pEarthWall->Serialize(ar);
    m_pCIP->Serialize(ar);
    m_pStressBeam->Serialize(ar);
    ar << m_strName << m_nSheetBoxType << m_nWallNo << m_dGuideSpace << m_nDivision << m_nConvertType << m_dEc;
    return;
  }
  // Everything is read into a local wall first, so an exception during reading leaves this wall as
  // it was.
  CKsarDBRetainingWall loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kRetainingWallVersion, "CKsarDBRetainingWall");
  ar >> loaded.m_nWallKind >> loaded.m_nSectionKind >> loaded.m_dSpace >> loaded.m_dThick;
  loaded.m_pBeam->Serialize(ar);
  loaded.m_pPipe->Serialize(ar);
  loaded.m_pSheetPile->Serialize(ar);
  loaded.m_pSlurryWall->Serialize(ar);
  loaded.m_pEarthWall->Serialize(ar);
  loaded.m_pCIP->Serialize(ar);
  loaded.m_pStressBeam->Serialize(ar);
  ar >> loaded.m_strName >> loaded.m_nSheetBoxType >> loaded.m_nWallNo >> loaded.m_dGuideSpace >>
      loaded.m_nDivision >> loaded.m_nConvertType >> loaded.m_dEc;
  // The CIP record's rebar objects live as long as the wall; the slurry-wall text is not stored.
  std::swap(loaded.m_pCIP->m_pRebarMain, m_pCIP->m_pRebarMain);
  std::swap(loaded.m_pCIP->m_pRebarTie, m_pCIP->m_pRebarTie);
  // The move replaces every member, so without this line the text would fall back to the default
  // "Slurry_Wall". It also replaces the sub-record objects themselves, so a pointer taken to
  // m_pBeam's object before a load is dangling afterwards.
  loaded.m_strSlurryName = m_strSlurryName;
  *this = std::move(loaded);
}

double CKsarDBRetainingWall::GetSidePileArea(LONG /*nUnused*/, LONG nVariant) const
{
  // The choice follows the side-pile kind, not m_nWallKind.
  switch (m_nSectionKind)
  {
  case 0:
    return m_pBeam->m_dArea;
  case 1:
    return m_pPipe->m_dArea;
  case 2:
    return nVariant == 0 ? m_pSheetPile->m_dAreaPile : m_pSheetPile->m_dAreaWall;
  case 3:
    // Area of a strip of wall 1 m long, in m2 and not cm2: a thickness of 0.8 m gives 0.8.
    return m_dThick;
  default:
    return 0;
  }
}

double CKsarDBRetainingWall::GetSidePileMoment(LONG nAxis, LONG /*nUnused*/, LONG nVariant) const
{
  switch (m_nSectionKind)
  {
  case 0:
    return nAxis == 0 ? m_pBeam->m_dIx : m_pBeam->m_dIy;
  case 1:
    return nAxis == 0 ? m_pPipe->m_dI : m_pPipe->m_dI2;
  case 2:
    // A sheet pile is told apart by nVariant alone; nAxis has no effect on it.
    return nVariant == 0 ? m_pSheetPile->m_dIPile : m_pSheetPile->m_dIWall;
  case 3:
    // The rectangle rule for a strip 1 m long, in m4: 0.8 m gives 0.512 / 12 = 0.0427.
    return m_dThick * m_dThick * m_dThick / 12.0;
  default:
    return 0;
  }
}

double CKsarDBRetainingWall::GetSidePileZxy(LONG nAxis, LONG /*nUnused*/, LONG nVariant) const
{
  switch (m_nSectionKind)
  {
  case 0:
    return nAxis == 0 ? m_pBeam->m_dZx : m_pBeam->m_dZy;
  case 1:
    return nAxis == 0 ? m_pPipe->m_dZ : m_pPipe->m_dZ2;
  case 2:
    return nVariant == 0 ? m_pSheetPile->m_dZPile : m_pSheetPile->m_dZWall;
  default:
    return 0;
  }
}

double CKsarDBRetainingWall::GetSidePileRadius(LONG nAxis, LONG nUnit) const
{
  double radius = 0;
  // A pipe has one radius for both axes; the kinds without a radius keep the 0.
  if (m_nSectionKind == 0)
    radius = nAxis == 0 ? m_pBeam->m_dRx : m_pBeam->m_dRy;
  else if (m_nSectionKind == 1)
    radius = m_pPipe->m_dR;
  // A radius of 12.9 cm comes back as 0.129 for nUnit 1 and as 12.9 for any other unit.
  return nUnit == 1 ? radius * kMPerCm : radius;
}

void CKsarDBRetainingWall::GetSidePileJewon(double& dH, double& dB, double& dT1, double& dT2) const
{
  // The caller must set the four values beforehand if the pile may be of another kind.
  if (m_nSectionKind != 0)
    return;
  dH = m_pBeam->m_dH;
  dB = m_pBeam->m_dB;
  dT1 = m_pBeam->m_dT1;
  dT2 = m_pBeam->m_dT2;
}

double CKsarDBRetainingWall::GetSidePileWeight(LONG /*nUnused*/) const
{
  if (m_nSectionKind == 0)
    return m_pBeam->m_dWeight;
  if (m_nSectionKind == 1)
    return m_pPipe->m_dWeight;
  return 0;
}

CString CKsarDBRetainingWall::GetSidePileBeamSection() const
{
  switch (m_nSectionKind)
  {
  case 0:
    return m_pBeam->m_strName;
  case 1:
    return m_pPipe->m_strName;
  case 2:
    return m_pSheetPile->m_strName;
  case 3:
    // The text comes from the wall itself, not from the m_pSlurryWall record.
    return m_strSlurryName;
  default:
    return CString();
  }
}
