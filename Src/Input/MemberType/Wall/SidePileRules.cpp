// The side-pile text rules and the side-pile section passed on to placed walls.
#include "MemberType/Wall/SidePileRules.h"

#include "Member/SmartContainers.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

// Turns a chosen section text into a side-pile kind, and hands a changed section on to the piles
// of placed walls. The two functions share no state: the type page stores the result of the first
// in the type, then calls the second with the sections from before and after.
BOOL ApplySidePileText(const CString& strText, LONG& nSectionKind, LONG& nBoxType)
{
  if (strText == "Slurry_Wall")
  {
    nSectionKind = 3;
    return TRUE;
  }
  if (strText.Find("H-") >= 0)
  {
    nSectionKind = 0;
    return TRUE;
  }
  if (strText.Find("O-") >= 0)
  {
    nSectionKind = 1;
    return TRUE;
  }
  const struct
  {
    const char* pszMark;
    LONG nBox;
  } sheets[] = {{"U-", 0}, {"U_T2", 1}, {"U_T3", 2}, {"U_T4", 3}};
  // Only this branch writes nBoxType, so H, pipe and slurry texts leave the caller's box type as
  // it was.
  for (const auto& sheet : sheets)
    if (strText.Find(sheet.pszMark) >= 0)
    {
      nSectionKind = 2;
      nBoxType = sheet.nBox;
      return TRUE;
    }
  return FALSE;
}

LONG PassSidePileSection(CKsarDataStd& root, const CKsarDBRetainingWall* pType, const CString& strOld,
                         const CString& strNew)
{
  if (!pType || strOld == strNew)
    return 0;
  LONG nChanged = 0;
  for (INT_PTR s = 0; s < root.GetTempObjSize(); ++s)
  {
    CKsarObj* pSite = root.GetTempObj(s);
    if (!pSite)
      continue;
    for (CKsarRetainingWall& wall : SmartItems<CKsarRetainingWall>(pSite->m_mapRetainingWall))
    {
      // Compared by address, so pType must be the catalogue's own record; a copy would match no
      // wall.
      if (wall.GetDBDataLast() != pType)
        continue;
      for (CKsarSidePile& pile : SmartItems<CKsarSidePile>(wall.GetMapSidePile()))
        if (wall.GetSidePileBeamSection(pile.GetKey()) == strOld)
        {
          wall.SetSidePileBeam(pile.GetKey(), strNew);
          ++nChanged;
        }
    }
  }
  return nChanged;
}
