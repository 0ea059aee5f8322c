// The stable page keys: <category title>|<site identity>|<item>, under which the block offsets of a
// page are kept, so that renumbering never moves an offset onto another sheet.
#include "Set/KsarOutDrawStd.h"

#include "Pages/KsarPageInfo.h"
#include "Root/KsarDataStd.h"
#include "Set/CategoryTitles.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptionLayer.h"

#include <map>
#include <string>

namespace
{
// clang-format off
constexpr LONG kKindPlan = 0, kKindInstrument = 2, kKindProfile = 3, kKindPileTable = 4,
               kKindAnchorTable = 6, kKindSequence = 11, kKindDesignSection = -1, kKindTogong = 7;
// clang-format on
} // namespace

// The position among sites of equal name decides the suffix: for sites A, B, A, index 0 gives "A",
// index 1 "B" and index 2 "A#2". The first bearer keeps the bare name, so a namesake added after
// it leaves its keys unchanged, while swapping namesakes swaps their keys.
CString CKsarOutDrawStd::GetSiteIdentity(LONG nTemp) const
{
  const CKsarObj* pSite = GetSite(nTemp);
  if (!pSite)
    return "*";
  const CString strName = pSite->GetName();
  int nSame = 0;
  // The loop includes nTemp itself, so nSame is 1 for the first bearer of a name.
  for (LONG i = 0; i <= nTemp; ++i)
    if (const CKsarObj* p = GetSite(i); p && p->GetName() == strName)
      ++nSame;
  CString strId = strName;
  if (nSame >= 2)
    strId.AppendFormat("#%d", nSame);
  return strId;
}

// Builds the last part of a page key, from a stored key or name where the kind has one, else from
// an index or the title. Kind numbers are tested only together with a category title. The option
// branch must stay ahead of the plain plan branch, whose condition it also meets. Items may
// repeat; RebuildPageKeys tells equal keys apart.
CString CKsarOutDrawStd::GetPageItem(const CKsarPageInfo& info) const
{
  const CString strCategory = GetTitleCategory(info.m_nCategory);
  const CKsarObj* pSite = GetSite(info.m_nTemp);
  CString strItem;
  if (strCategory == kCategoryCubicEffect)
    strItem.Format("S:%s#%d", info.m_strTitle.GetString(), static_cast<int>(info.m_nIndex));
  else if (strCategory == kCategoryGeneral && info.m_nKind == kKindPlan && info.m_bOption)
  {
    // Without a named option the index serves instead, and such a key changes when the option
    // moves to another position.
    const CKsarOptionLayer* pOpt = pSite ? pSite->GetOptLayer(info.m_nIndex) : nullptr;
    if (pOpt && !pOpt->m_strName.IsEmpty())
      strItem = "O:" + pOpt->m_strName;
    else
      strItem.Format("O:%d", static_cast<int>(info.m_nIndex));
  }
  else if (strCategory == kCategoryGeneral && info.m_nKind == kKindPlan)
    strItem = "L:" + info.m_strKey;
  else if (strCategory == kCategoryGeneral && info.m_nKind == kKindInstrument)
    strItem = "T:" + info.m_strKey;
  else if (strCategory == kCategoryGeneral &&
           (info.m_nKind == kKindProfile || info.m_nKind == kKindPileTable))
  {
    // The pile table has its own prefix: sharing the profile's would hand it the profile's offsets
    // whenever the profile sheet is switched off.
    const CKsarOptionProfile* pProfile =
        pSite && info.m_nIndex >= 0 ? pSite->GetOptProfile(info.m_nIndex) : nullptr;
    // A negative index gives "P:all" or "PT:all"; an index with no profile behind it leaves the
    // bare prefix.
    strItem = CString(info.m_nKind == kKindProfile ? "P:" : "PT:") + (info.m_nIndex < 0 ? CString("all")
                                                                      : pProfile        ? pProfile->m_strName
                                                                                        : CString());
  }
  else if (strCategory == kCategoryGeneral && info.m_nKind == kKindAnchorTable)
    strItem = "G:" + (pSite ? pSite->GetSoilGroupName(info.m_nIndex) : CString());
  else if (strCategory == kCategoryGeneral && info.m_nKind == kKindSequence)
    strItem.Format("%s#%d", info.m_strTitle.GetString(), static_cast<int>(info.m_nIndex));
  else if (strCategory == kCategoryDanmyun && info.m_nKind == kKindDesignSection)
    strItem = "D:" + info.m_strKey;
  else if (strCategory == kCategoryDanmyun && info.m_nKind == kKindTogong)
    strItem.Format("E:%d", static_cast<int>(info.m_nIndex));
  else
    strItem = info.m_strTitle;
  return strItem;
}

// Keys are pushed in record order, so the key of page n sits at n - 1, where GetPageKey reads it.
// The keys are a snapshot: a change to the records or to a name used in them shows only after
// another run.
void CKsarOutDrawStd::RebuildPageKeys()
{
  m_pageKeys.clear();
  std::map<std::string, int> seen;
  for (const auto& pInfo : m_arrPageInfo)
  {
    CString strKey = GetTitleCategory(pInfo->m_nCategory) + "|" + GetSiteIdentity(pInfo->m_nTemp) + "|" +
                     GetPageItem(*pInfo);
    // Counts the key before a suffix is added: three equal keys K become K, K#2 and K#3.
    const int nSeen = ++seen[strKey.GetString()];
    if (nSeen >= 2)
      strKey.AppendFormat("#%d", nSeen);
    m_pageKeys.push_back(strKey);
  }
}

CString CKsarOutDrawStd::GetPageKey(LONG nPage)
{
  if (nPage < 1 || nPage > static_cast<LONG>(m_pageKeys.size()))
    return CString();
  return m_pageKeys[static_cast<std::size_t>(nPage - 1)];
}

LONG CKsarOutDrawStd::GetPageSequence(LONG nPage)
{
  // A missing page gives 0 here, where GetSubPage gives -1.
  const CKsarPageInfo* pInfo = GetPageInfo(nPage);
  return pInfo ? pInfo->m_nSeq : 0;
}
