// CKsarOutBMObj: the lists of a site's take-off, clearing, merging and the texts built from them,
// the progress step and the notes.
#include "Site/KsarOutBMObj.h"

#include "Root/KsarOutBMStd.h"

#include "Site/KsarObj.h"

#include "Base/QnBaseBMStd.h"
#include "InputDocument.h"

CKsarOutBMObj::CKsarOutBMObj(CKsarObj* pTempObj) : m_pTempObj(pTempObj)
{
  ClearBM(0);
}

CKsarOutBMObj::~CKsarOutBMObj()
{
  ClearBM(0);
}

// A nonzero nKeep spares the records and notes, so the derived lists can be dropped and built
// again from the same records.
void CKsarOutBMObj::ClearBM(int nKeep)
{
  if (!nKeep)
  {
    for (CBMDataTempList& list : m_arrBMData)
      list.DeleteAll();
    m_sArrNotes.RemoveAll();
  }
  for (CBMDataList& list : m_arrBMDataStd)
    list.DeleteAll();
  for (CBMSumStringList& list : m_arrBMSumString)
    list.DeleteAll();
  for (CBMDataList& list : m_arrBMDataGroup)
    list.DeleteAll();
  for (CBMStringList& list : m_arrBMString)
    list.DeleteAll();
}

// The order matters: the first loop fills the group lists that both later loops read.
void CKsarOutBMObj::MergeBMStd()
{
  CQnBaseBMStd base;
  for (int g = 0; g < kGroups; ++g)
    base.MergeBMList(m_arrBMDataGroup[g], m_arrBMData[g], 0, 0, 0, 0);
  // Group g lands in list g + 1 because list 0 is the site total; group 4, for example, goes to
  // list 5.
  for (int g = 0; g < kGroups; ++g)
    base.MergeBMList(m_arrBMDataStd[g + 1], m_arrBMDataGroup[g], 1, 0, 0, 0);
  for (int g = 0; g < kGroups; ++g)
    base.MergeBMList(m_arrBMDataStd[0], m_arrBMDataGroup[g], 1, 0, 0, 0);
}

void CKsarOutBMObj::MakeBMStringStd()
{
  CQnBaseBMStd base;
  for (int g = 0; g < kGroups; ++g)
  {
    // The grouting kinds other than S.G.R, L.W and J.S.P have no site sheets of their own.
    if (g >= 9 && g <= 18)
      continue;
    base.MakeBMString(m_arrBMString[g], m_arrBMDataGroup[g], 1, 1);
  }
  // List k holds group k - 1, so the gap from 10 to 19 matches the groups 9-18 skipped above; the
  // site total comes last.
  static constexpr int kSummaryLists[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21, 22, 23, 24, 0};
  for (int nStart : {1, 0})
    for (int k : kSummaryLists)
      base.MakeBMSumString(m_arrBMSumString[k], m_arrBMDataStd[k], 1, nStart, 0, 0);
}

void CKsarOutBMObj::ProgressStep()
{
  if (m_pOutBMStd)
    m_pOutBMStd->SetPosPgsBar();
}

void CKsarOutBMObj::AddNote(const CString& strMember, const CString& strReason)
{
  CString s;
  s.Format("%s: %s - %s", m_pTempObj ? m_pTempObj->GetName().GetString() : "", strMember.GetString(),
           strReason.GetString());
  m_sArrNotes.Add(s);
}

// Names the site already has are kept; defaults go in only while the list is empty.
void CKsarOutBMObj::SetTogongSoilName()
{
  if (m_pTempObj && m_pTempObj->m_arrTogongSoilName.GetSize() == 0)
    m_pTempObj->SetDataDefaultSoilName();
}

BOOL CKsarOutBMObj::TakeUserEdit(const CBMDataTempList* pList,
                                 const std::vector<std::unique_ptr<CBMData>>& replaced)
{
  if (!m_pOutBMStd)
    return FALSE;
  // The group is found by the list's address, not its contents, so a copy of a record list gives
  // FALSE.
  for (int g = 0; g < kGroups; ++g)
    if (pList == &m_arrBMData[g])
    {
      // Filed under the site index, the same key CalculateBM looks up to apply the edits after its
      // builders have run.
      m_pOutBMStd->GetUserBM(m_nIdxTempObj).TakeEdit(g, *pList, replaced);
      // The project holds them now: closing it asks to save them.
      if (m_pOutBMStd->m_pDoc)
        m_pOutBMStd->m_pDoc->SetModifiedFlag(TRUE);
      return TRUE;
    }
  return FALSE;
}
