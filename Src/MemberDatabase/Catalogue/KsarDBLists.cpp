// CKsarDBLists members: the operations that differ from the uniform family, the combined wall
// index, the sample piers and the owner links.
#include "Catalogue/KsarDBLists.h"

#include <initializer_list>

namespace {

// Adopt picks the root or the catalogue by record class. Every entry is dereferenced, so the list
// must hold no null pointers.
template <class T>

void AdoptAll(COwnedObArray<T>& list, CKsarDBDataStd* pRoot, CKsarDBDefault* pCatalogue)
{
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    ksar::catalogue::ListRoutines::Adopt(*list.GetAt(i), pRoot, pCatalogue);
}

} // namespace

CKsarDBLists::~CKsarDBLists() = default;

void CKsarDBLists::MakeTempSoilWallMix(LONG n)
{
  Resize(m_arrSoilWallMix, n);
  // Resize links only the records it creates; this pass relinks the ones already there as well,
  // and it runs even when a negative n left the list unchanged.
  AdoptAll(m_arrSoilWallMix, m_pOwner, m_pCatalogue);
}

void CKsarDBLists::CopyTempSoilWallMix(const CString& strName)
{
  // Looked up before the copy is appended. For an unknown name it is -1 while CopyByName falls
  // back to entry 0, so the layer count below must come from entry 0 too.
  const LONG source = IndexOfName(m_arrSoilWallMix, strName);
  CKsarDBMixSoilWallDB* copy = CopyByName(m_arrSoilWallMix, strName, TRUE);
  // The record's assignment leaves the layer count out; without it the copy's walls would be cut
  // to none the next time the type page stores it.
  if (copy)
    copy->m_nLayerCount = m_arrSoilWallMix.GetAt(source < 0 ? 0 : source)->m_nLayerCount;
}

void CKsarDBLists::CopyTempGrouting(const CString& strName)
{
  const LONG source = IndexOfName(m_arrGrouting, strName);
  if (source < 0)
    return;
  // The unique_ptr frees the new record if the assignment or the formatting throws; the list takes
  // ownership only at release().
  std::unique_ptr<CKsarDBGrouting> copy(NewRecord<CKsarDBGrouting>());
  *copy = *m_arrGrouting.GetAt(source);
  // Set after the assignment so the source's name cannot overwrite it: "A" becomes "A_copy".
  copy->m_strName.Format("%s_copy", m_arrGrouting.GetAt(source)->m_strName.GetString());
  m_arrGrouting.Add(copy.release());
}

CKsarDBGrouting* CKsarDBLists::GetGrouting(const CString& strName) const
{
  return m_arrGrouting.GetAtOrNull(IndexOfName(m_arrGrouting, strName));
}

CKsarDBRetainingWall* CKsarDBLists::GetRetainingWall(LONG nIndex, LONG nPart) const
{
  if (nIndex < 0)
    return nullptr;
  if (nIndex < GetSoilWallSize())
    return m_arrSoilWall.GetAt(nIndex);
  // With 5 single types, indexes 0 to 4 are single and index 6 is mixed entry 1. Adding or
  // removing a single type therefore shifts the index of every mixed type.
  const CKsarDBMixSoilWallDB* mix = m_arrSoilWallMix.GetAtOrNull(nIndex - GetSoilWallSize());
  if (!mix || mix->GetSoilWallSize() == 0)
    return nullptr;
  CKsarDBRetainingWall* part = mix->GetRetainingWall(nPart);
  return part ? part : mix->GetRetainingWall(0);
}

CKsarDBRetainingWall* CKsarDBLists::GetRetainingWall(const CString& strName) const
{
  return m_arrSoilWall.GetAtOrNull(IndexOfName(m_arrSoilWall, strName));
}

LONG CKsarDBLists::GetIdxWale(const CString& strText)
{
  // Find returns a position, so a match at 0 counts. "Single" is tested first and wins when the
  // text holds both words.
  if (strText.Find("Single") >= 0)
    return 0;
  if (strText.Find("Double") >= 0)
    return 1;
  return -1;
}

void CKsarDBLists::MakeImsiCalcDefault()
{
  // Piers already in the list are kept, then renamed and given the default calculation again
  // below.
  MakeImsiCalc(10);
  for (LONG i = 0; i < GetImsiSize(); ++i)
  {
    CImSiCalcDataDan01* pier = GetImsi(i);
    pier->m_strName.Format("교각%d", i + 1);
    pier->SetDefaultCalc(1);
  }
}

void CKsarDBLists::DeleteMember()
{
  // The common CObArray base lets one loop empty lists of different record types. A new list must
  // be added here, or its records survive this call.
  for (CObArray* list : std::initializer_list<CObArray*>{
           &m_arrMidPileStiffner, &m_arrStrutStiffHor,  &m_arrStrutStiffVer,  &m_arrTMidPile,
           &m_arrLMidPile,        &m_arrStrutBracing,   &m_arrMidPileBracing, &m_arrSidePileBracing,
           &m_arrHwata,           &m_arrPlate,          &m_arrBolt,           &m_arrRaker,
           &m_arrRakerPile,       &m_arrTieRod,         &m_arrPlateTie,       &m_arrPlateRockBolt,
           &m_arrPlateRaker,      &m_arrRockBolt,       &m_arrPlateSoilNail,  &m_arrSoilNail,
           &m_arrBokgong,         &m_arrJuhyeung,       &m_arrBokBracing,     &m_arrBearing,
           &m_arrSoilWall,        &m_arrSoilWallMix,    &m_arrPieceBracket,   &m_arrImsi,
           &m_arrAnchor,          &m_arrWelding,        &m_arrBolting,        &m_arrBogeoli,
           &m_arrGrouting,        &m_arrGroutingSystem, &m_arrUBolt,          &m_arrStrutSpare1,
           &m_arrStrutSpare2,     &m_arrStrutSpare3,    &m_arrStrutSpare4,    &m_arrStrut})
    DeleteObArrayEntries(*list);
  // GetPS2Wale returns nullptr from here until the record is made again.
  m_pPS2Wale.reset();
}

void CKsarDBLists::SetDBDefaultPoint()
{
  // m_pOwner starts as nullptr, so the root must be set before this call for the records to link
  // to it.
  CKsarDBDataStd* root = m_pOwner;
  CKsarDBDefault* catalogue = m_pCatalogue;
  auto adopt = [&](auto&... lists) { (AdoptAll(lists, root, catalogue), ...); };
  adopt(m_arrStrutSpare1, m_arrStrutSpare2, m_arrStrut, m_arrStrutSpare3, m_arrStrutSpare4,
        m_arrStrutStiffHor, m_arrStrutStiffVer, m_arrTMidPile, m_arrLMidPile, m_arrMidPileStiffner,
        m_arrHwata, m_arrRockBolt, m_arrAnchor, m_arrJuhyeung, m_arrSoilWallMix, m_arrWelding, m_arrBolting,
        m_arrUBolt, m_arrGrouting);
  if (m_pPS2Wale)
    m_pPS2Wale->m_pOwner = catalogue;
}
