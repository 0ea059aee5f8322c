// Section and size text of a stiffener type by group.
#include "Support/StiffenerSection.h"

#include "Records/Strut/KsarDBStiffener.h"

// One size flag per group decides both the section and the size text, which read it through
// GetStiffenerSizeFlag and so agree with each other.
int GetStiffenerSizeFlag(const CKsarDBStiffener* pType, EStiffenerGroup eGroup)
{
  if (!pType)
    return 0;
  return eGroup == EStiffenerGroup::First ? pType->m_nHorSize : pType->m_nVerSize;
}

CDBMatBeam* GetStiffenerSection(const CKsarDBStiffener* pType, EStiffenerGroup eGroup)
{
  if (!pType)
    return nullptr;
  // Only the value 1 means large; any other flag value takes the small section.
  const bool bLarge = GetStiffenerSizeFlag(pType, eGroup) == 1;
  // The sections stay owned by the type, so the returned pointer must not outlive it.
  if (eGroup == EStiffenerGroup::First)
    return bLarge ? pType->m_pHorBig.get() : pType->m_pHorSmall.get();
  return bLarge ? pType->m_pVerBig.get() : pType->m_pVerSmall.get();
}

CString GetStiffenerSizeText(const CKsarDBStiffener* pType, EStiffenerGroup eGroup)
{
  if (!pType)
    return CString();
  return GetStiffenerSizeFlag(pType, eGroup) == 1 ? CString("대형") : CString("소형");
}
