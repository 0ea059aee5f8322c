// The member-type popups opened by pages of other input sections.
#include "MemberTypeEntry.h"

#include "MemberType/Anchor/DlgTieCableSelect.h"
#include "MemberType/Popup/DlgSteelBoltSelect.h"

namespace member_type_entry
{
// Each popup lives for one call: it gets the manager and the mode or kind before DoModal, and its
// text is copied out only on IDOK. The tie-cable call reduces the outcome to TRUE or FALSE, while
// the steel and bolt call returns the DoModal code itself.
BOOL RunTieCableSelect(CKsarInputStd* pStd, int nMode, CString& strResult)
{
  if (!pStd)
    return FALSE;
  CDlgTieCableSelect popup;
  popup.m_pStd = pStd;
  popup.m_nMode = nMode;
  if (popup.DoModal() != IDOK)
    return FALSE;
  strResult = popup.m_strText;
  return TRUE;
}

int RunSteelBoltSelect(CKsarInputStd* pManager, int nSelectKind, CString& strResult)
{
  if (!pManager)
    return IDCANCEL;
  CDlgSteelBoltSelect popup;
  popup.m_pStd = pManager;
  popup.m_nSelectKind = nSelectKind;
  const int nResult = static_cast<int>(popup.DoModal());
  if (nResult == IDOK)
    strResult = popup.m_strText;
  return nResult;
}
} // namespace member_type_entry
