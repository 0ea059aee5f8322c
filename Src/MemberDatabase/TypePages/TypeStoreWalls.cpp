// CKsarDBTypeStore: the store steps of the retaining-wall page and the joint links the joint and
// beam-hanger pages write into the member sections.
#include "TypePages/KsarDBTypeStore.h"

#include <initializer_list>
#include <vector>

namespace {

// The member sections of one member kind, in list order.
using SectionList = std::vector<CDBMatBeam*>;

// Stores index in the link field of the first section of that name; nothing when none has it.
void LinkFirst(const SectionList& sections, const CString& strName, LONG index, LONG CDBMatBeam::*link)
{
  for (CDBMatBeam* section : sections)
  {
    if (section && section->m_strName == strName)
    {
      section->*link = index;
      return;
    }
  }
}

// The first section of every strut type.
SectionList FirstSections(const COwnedObArray<CKsarDBStrut>& struts)
{
  SectionList sections;
  for (INT_PTR i = 0; i < struts.GetSize(); ++i)
    sections.push_back(struts.GetAt(i)->GetBeam(0));
  return sections;
}

// The main section m_pBeam of every record.
template <class T>
SectionList MainSections(const COwnedObArray<T>& records)
{
  SectionList sections;
  for (INT_PTR i = 0; i < records.GetSize(); ++i)
    sections.push_back(records.GetAt(i)->m_pBeam.get());
  return sections;
}

// Each joint or beam-hanger entry's index into the link field of the member section it names,
// among the sections of its member kind; other member kinds link nothing.
template <class T>
void LinkEntries(const COwnedObArray<T>& entries, std::initializer_list<SectionList> byKind,
                 LONG CDBMatBeam::*link)
{
  const std::vector<SectionList> kinds(byKind);
  for (INT_PTR i = 0; i < entries.GetSize(); ++i)
  {
    const T& entry = *entries.GetAt(i);
    if (entry.m_nMemberKind >= 0 && entry.m_nMemberKind < static_cast<LONG>(kinds.size()))
      LinkFirst(kinds[entry.m_nMemberKind], entry.m_sMemberSection, static_cast<LONG>(i), link);
  }
}

} // namespace

void CKsarDBTypeStore::SetDataSaveSoilWall(const CString& strName)
{
  if (GetSoilWallSize() == 0)
    return;
  const LONG index = IndexOfName(m_arrSoilWall, strName);
  CKsarDBRetainingWall& wall = *m_arrSoilWall.GetAt(index < 0 ? 0 : index);

  const LONG kind = wall.m_nWallKind;
  const bool rolledOnly = kind >= 0 && kind <= 3;
  if ((rolledOnly && wall.m_nSectionKind != 0) ||
      (kind == 4 && (wall.m_nSectionKind < 0 || wall.m_nSectionKind > 2)))
  {
    wall.m_nSectionKind = 0;
    wall.m_pBeam->m_strName = "H-250x250x9x14";
    wall.m_pBeam->m_nType = 0;
  }
  else if (kind == 5 && wall.m_nSectionKind != 3)
  {
    wall.m_nSectionKind = 3;
    wall.m_dSpace = 5.0;
    // A new slurry wall's values, but the wall keeps its thickness and concrete modulus.
    CKsarDBSlurryWall fresh;
    fresh.m_dThick = wall.m_pSlurryWall->m_dThick;
    fresh.m_dEc = wall.m_pSlurryWall->m_dEc;
    *wall.m_pSlurryWall = fresh;
  }
  else if (kind == 6 && wall.m_nSectionKind != 2)
  {
    wall.m_nSectionKind = 2;
    wall.m_pSheetPile->m_strName = "U-400x150x13.1";
    wall.m_nSheetBoxType = 0;
    wall.m_pSheetPile->m_nBoxType = 0;
  }

  switch (wall.m_nSectionKind)
  {
  case 0:
    ReReadSection(*wall.m_pBeam, 0);
    break;
  case 1:
    *wall.m_pPipe = *SetCalcDataOBeam(wall.m_pPipe->m_strName, 0);
    break;
  case 2:
    if (wall.m_nSheetBoxType < 0)
      wall.m_nSheetBoxType = 0;
    wall.m_pSheetPile->m_nBoxType = wall.m_nSheetBoxType;
    *wall.m_pSheetPile = *SetCalcDataSheetPile(wall.m_pSheetPile->m_strName, 0, 0);
    break;
  default:
    break;
  }
  if (kind == 4)
    ReReadSection(*wall.m_pStressBeam, 0);
}

void CKsarDBTypeStore::SetDataSaveSoilWallMix(const CString& strName)
{
  if (GetSoilWallMixSize() == 0)
    return;
  const LONG index = IndexOfName(m_arrSoilWallMix, strName);
  CKsarDBMixSoilWallDB& mix = *m_arrSoilWallMix.GetAt(index < 0 ? 0 : index);
  if (mix.GetSoilWallSize() != mix.m_nLayerCount)
    mix.SetDataMixSuInOrdecrese(mix.m_nLayerCount);
  // A component whose name no type has takes the type the previous component matched.
  LONG matched = 0;
  for (LONG j = 0; j < mix.GetSoilWallSize(); ++j)
  {
    CKsarDBRetainingWall& component = *mix.GetRetainingWall(j);
    const LONG found = IndexOfName(m_arrSoilWall, component.m_strName);
    if (found >= 0)
      matched = found;
    if (const CKsarDBRetainingWall* wall = m_arrSoilWall.GetAtOrNull(matched))
      component = *wall;
  }
}

void CKsarDBTypeStore::SetWeldingSave()
{
  SectionList sidePiles;
  for (LONG i = 0; i < GetSoilWallSize(); ++i)
  {
    CKsarDBRetainingWall* wall = m_arrSoilWall.GetAt(i);
    if (wall->m_nWallKind != 5 && wall->m_nWallKind != 6)
      sidePiles.push_back(wall->m_pBeam.get());
  }
  LinkEntries(m_arrWelding, {sidePiles, FirstSections(m_arrStrut), MainSections(m_arrLMidPile)},
              &CDBMatBeam::m_nWeldingIndex);
}

void CKsarDBTypeStore::SetBoltingSave()
{
  LinkEntries(m_arrBolting, {FirstSections(m_arrStrut), MainSections(m_arrRaker)},
              &CDBMatBeam::m_nBoltingIndex);
}

void CKsarDBTypeStore::RelinkJoints()
{
  SectionList sections = FirstSections(m_arrStrut);
  for (const SectionList& more : {MainSections(m_arrLMidPile), MainSections(m_arrRaker)})
    sections.insert(sections.end(), more.begin(), more.end());
  for (LONG i = 0; i < GetSoilWallSize(); ++i)
    sections.push_back(m_arrSoilWall.GetAt(i)->m_pBeam.get());
  for (LONG i = 0; i < GetAnchorSize(); ++i)
    sections.push_back(GetAnchor(i)->m_pWale.get());
  // A new section record's links.
  const CDBMatBeam fresh;
  for (CDBMatBeam* section : sections)
  {
    section->m_nWeldingIndex = fresh.m_nWeldingIndex;
    section->m_nBoltingIndex = fresh.m_nBoltingIndex;
    section->m_nBogeoliIndex = fresh.m_nBogeoliIndex;
  }
  SetWeldingSave();
  SetBoltingSave();
  SetBogeoliSave();
}

void CKsarDBTypeStore::SetBogeoliSave()
{
  SectionList wales;
  for (LONG i = 0; i < GetAnchorSize(); ++i)
    wales.push_back(GetAnchor(i)->m_pWale.get());
  LinkEntries(m_arrBogeoli, {wales, FirstSections(m_arrStrut), MainSections(m_arrRaker)},
              &CDBMatBeam::m_nBogeoliIndex);
}
