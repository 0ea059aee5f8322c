// The option dialog's copies of the sites' options and the manager's output choice.
#include "Options/BMOptEdit.h"

#include "Root/KsarOutBMStd.h"

#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

CKsarBMOptEdit::CKsarBMOptEdit(const CKsarOutBMStd& std)
    : m_bAllCalc(std.m_bAllCalc), m_nArrCalcBM(std.m_nArrCalcBM),
      m_nSitesPerSumTable(std.m_nSitesPerSumTable),
      m_nQuantitySites(static_cast<LONG>(std.GetTempOutBMSize()))
{
  // Without a project the manager's values are still copied, but the site list stays empty and
  // GetSiteCount gives 0.
  if (!std.m_pDataStd)
    return;
  const CKsarDataStd& data = *std.m_pDataStd;
  for (INT_PTR i = 0; i < data.GetTempObjSize(); ++i)
  {
    // A missing site still gets an entry, with no options in it. The position in m_sites therefore
    // equals the site's index in the project, which GetOpt and Store rely on.
    CSiteCopy copy;
    if (CKsarObj* pSite = data.GetTempObj(i))
    {
      copy.strName = pSite->GetName();
      copy.opt = *pSite->GetPtrTmpOptBMData();
    }
    m_sites.push_back(std::move(copy));
  }
}

CKsarOptBMData* CKsarBMOptEdit::GetOpt(LONG nSite)
{
  // The range is tested before the element is read; the -1 of a page with no site set ends here as
  // well.
  if (nSite < 0 || nSite >= GetSiteCount() || !m_sites[static_cast<std::size_t>(nSite)].opt)
    return nullptr;
  // The pointer leads into m_sites, which is filled only by the constructor, so it holds as long
  // as this object does.
  return &*m_sites[static_cast<std::size_t>(nSite)].opt;
}

CString CKsarBMOptEdit::GetSiteText(LONG nSite) const
{
  CString text;
  if (nSite >= 0 && nSite < GetSiteCount() && m_sites[static_cast<std::size_t>(nSite)].opt)
    text.Format("가시설%d - %s", static_cast<int>(nSite) + 1,
                m_sites[static_cast<std::size_t>(nSite)].strName);
  return text;
}

void CKsarBMOptEdit::Store(CKsarOutBMStd& std) const
{
  std.m_bAllCalc = m_bAllCalc;
  std.m_nArrCalcBM = m_nArrCalcBM;
  std.m_nSitesPerSumTable = m_nSitesPerSumTable;
  if (!std.m_pDataStd)
    return;
  // Sites are looked up again by index, and one that was missing when copied or is missing now is
  // skipped.
  for (std::size_t i = 0; i < m_sites.size(); ++i)
    if (m_sites[i].opt)
      if (CKsarObj* pSite = std.m_pDataStd->GetTempObj(static_cast<INT_PTR>(i)))
        *pSite->GetPtrTmpOptBMData() = *m_sites[i].opt;
}

// With before {1, 0, 1} and after {1}, index 0 agrees and index 1 compares 0 with the assumed 1,
// so the result is 1. With before {1, 1} and an empty after the result is -1. Entries of after
// beyond the length of before are not looked at.
INT_PTR FirstChangedCalcFlag(const CLongArray& before, const CLongArray& after)
{
  for (INT_PTR i = 0; i < before.GetSize(); ++i)
  {
    const LONG nAfter = i < after.GetSize() ? after[i] : 1;
    if (before[i] != nAfter)
      return i;
  }
  return -1;
}
