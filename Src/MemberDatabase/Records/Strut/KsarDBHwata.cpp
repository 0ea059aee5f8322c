// CKsarDBHwata and CKsarDBJack members.
#include "Records/Strut/KsarDBHwata.h"

#include "Archive.h"

namespace {

// Copies and streams corner braces and jacks, sizes a brace's section lists and turns its last
// take-off into fabrication rows. SetBMHwata depends on earlier steps: the take-off lists must be
// filled and the plate, end-plate and bolt lists must each have an element 0. The take-off lists
// are working state outside the stream, so loading carries them over by hand. Both streams are
// positional, so the storing and loading branches must name the fields in the same order.
constexpr LONG kHwataVersion = 0;
constexpr LONG kJackVersion = 0;

// The fixed cut and weld run of a wedge, m.
constexpr double kHwataCutWeldLength = 9.961;

} // namespace

// The target keeps its own take-off lists, so SetBMHwata called after a copy still works from
// those and not from the source's.
CKsarDBHwata& CKsarDBHwata::operator=(const CKsarDBHwata& src)
{
  if (this == &src)
    return *this;
  m_strName = src.m_strName;
  CopyObArray<CDBMatPlate>(m_arrPlate, src.m_arrPlate);
  CopyObArray<CDBMatPlate>(m_arrPlateMagam, src.m_arrPlateMagam);
  CopyObArray<CDBMatBolt>(m_arrBolt, src.m_arrBolt);
  *m_pPlate = *src.m_pPlate;
  m_dAngleA = src.m_dAngleA;
  m_dAngleB = src.m_dAngleB;
  m_dLength = src.m_dLength;
  m_dChamfer = src.m_dChamfer;
  m_nBoltGroupCount = src.m_nBoltGroupCount;
  m_arrBoltCount = src.m_arrBoltCount;
  m_arrBoltSpace = src.m_arrBoltSpace;
  m_dOmitAngle = src.m_dOmitAngle;
  m_dPartMiddle = src.m_dPartMiddle;
  m_dValue1 = src.m_dValue1;
  m_dValue2 = src.m_dValue2;
  m_dPartStart = src.m_dPartStart;
  m_dPartEnd = src.m_dPartEnd;
  CopyObArray<CVolumnBM>(m_arrBM, src.m_arrBM);
  m_nPlateIndex = src.m_nPlateIndex;
  m_nStiffType = src.m_nStiffType;
  m_dDistLeft = src.m_dDistLeft;
  m_dDistRight = src.m_dDistRight;
  return *this;
}

void CKsarDBHwata::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kHwataVersion << m_dAngleA << m_dAngleB << m_dLength << m_dChamfer << m_nBoltGroupCount << m_dOmitAngle;
    m_arrBoltCount.Serialize(ar);
    m_arrBoltSpace.Serialize(ar);
    ar << m_dPartStart << m_dPartEnd;
    SerializeObArray<CDBMatPlate>(ar, m_arrPlate);
    SerializeObArray<CDBMatPlate>(ar, m_arrPlateMagam);
    SerializeObArray<CDBMatBolt>(ar, m_arrBolt);
    ar << m_dPartMiddle << m_dValue1 << m_dValue2 << m_strName;
    SerializeObArray<CVolumnBM>(ar, m_arrBM);
    ar << m_nPlateIndex << m_nStiffType << m_dDistLeft << m_dDistRight;
    m_pPlate->Serialize(ar);
    return;
  }
  CKsarDBHwata loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kHwataVersion, "CKsarDBHwata");
  ar >> loaded.m_dAngleA >> loaded.m_dAngleB >> loaded.m_dLength >> loaded.m_dChamfer >> loaded.m_nBoltGroupCount >>
      loaded.m_dOmitAngle;
  loaded.m_arrBoltCount.Serialize(ar);
  loaded.m_arrBoltSpace.Serialize(ar);
  ar >> loaded.m_dPartStart >> loaded.m_dPartEnd;
  SerializeObArray<CDBMatPlate>(ar, loaded.m_arrPlate);
  SerializeObArray<CDBMatPlate>(ar, loaded.m_arrPlateMagam);
  SerializeObArray<CDBMatBolt>(ar, loaded.m_arrBolt);
  ar >> loaded.m_dPartMiddle >> loaded.m_dValue1 >> loaded.m_dValue2 >> loaded.m_strName;
  SerializeObArray<CVolumnBM>(ar, loaded.m_arrBM);
  ar >> loaded.m_nPlateIndex >> loaded.m_nStiffType >> loaded.m_dDistLeft >> loaded.m_dDistRight;
  loaded.m_pPlate->Serialize(ar);
  // What the stream does not hold stays.
  loaded.m_pOwner = m_pOwner;
  loaded.m_sArrPlateSize = m_sArrPlateSize;
  // Moved out of this record and back in by the closing assignment. It follows the last read
  // because from here on this record is no longer intact.
  loaded.m_vArrPlateSize = std::move(m_vArrPlateSize);
  loaded.m_nStrutType = m_nStrutType;
  *this = std::move(loaded);
}

void CKsarDBHwata::MakePlate(LONG n)
{
  // Zero empties the list, after which GetPlate(0) is nullptr and SetBMHwata fills no rows.
  if (n >= 0)
    ResizeObArray<CDBMatPlate>(m_arrPlate, n);
}

void CKsarDBHwata::MakePlateMagam(LONG n)
{
  if (n >= 0)
    ResizeObArray<CDBMatPlate>(m_arrPlateMagam, n);
}

void CKsarDBHwata::MakeBolt(LONG n)
{
  if (n >= 0)
    ResizeObArray<CDBMatBolt>(m_arrBolt, n);
}

void CKsarDBHwata::SetBMHwata(double dDensity, LONG nStrutType)
{
  MakeFreshRows(m_arrBM, 11);
  // Any value but 1 counts as a single strut. The parameter decides, not m_nStrutType, so the
  // caller must pass the arrangement the take-off lists were made for: five entries with type 1
  // end at the check below.
  const INT_PTR plates = nStrutType == 1 ? 6 : 5;
  const CDBMatPlate* plate = GetPlate(0);
  const CDBMatPlate* endPlate = GetPlateMagam(0);
  const CDBMatBolt* bolt = GetBolt(0);
  if (m_sArrPlateSize.GetSize() < plates || m_vArrPlateSize.GetSize() < plates || !plate || !endPlate || !bolt)
    return;

  // Each braced list has as many entries as plates, 6 or 5, and the check above has made sure that
  // both take-off lists reach that far.
  if (nStrutType == 1)
    SetTakeOffPlates(m_arrBM, m_sArrPlateSize, m_vArrPlateSize, {2, 1, 1, 1, 1, 4}, dDensity);
  else
    SetTakeOffPlates(m_arrBM, m_sArrPlateSize, m_vArrPlateSize, {2, 1, 1, 1, 2}, dDensity);
  CString text;
  text.Format("φ%.0f, T=%.0f", bolt->m_dDia, plate->m_dT);
  // The items after the plates start at row 6 for both arrangements, so their row numbers do not
  // depend on the strut type.
  m_arrBM[6]->SetItem("구멍뚫기", text, 18);
  // With a 22 mm bolt and a 15 mm end plate the text is "φ22, T=15"; fractions are rounded away in
  // the text only.
  text.Format("φ%.0f, T=%.0f", bolt->m_dDia, endPlate->m_dT);
  m_arrBM[7]->SetItem("구멍뚫기", text, 22);
  m_arrBM[8]->SetItem("BOLT,NUT", bolt->m_strName, 22);
  text.Format("T=%.0f", endPlate->m_dT);
  m_arrBM[9]->SetItem("절단", text, 0, kHwataCutWeldLength);
  m_arrBM[10]->SetItem("용접", "6V", 0, kHwataCutWeldLength);
}

void CKsarDBJack::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kJackVersion << m_nValue << m_dValue;
    return;
  }
  // A jack has no owner or working data, so nothing needs carrying over before the assignment.
  CKsarDBJack loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kJackVersion, "CKsarDBJack");
  ar >> loaded.m_nValue >> loaded.m_dValue;
  *this = loaded;
}
