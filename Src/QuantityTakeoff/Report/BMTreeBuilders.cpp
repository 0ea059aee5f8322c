// The report's node lists: one builder per report kind over the sites in index order, the pass that
// drops nodes without data, and the queries of what a node or the project holds.
#include "Report/KsarOutBMDlg.h"

#include "Root/KsarOutBMStd.h"

#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

namespace
{
// Basis and record lists use the group number itself, summary lists the number plus one: group 22
// has its summary in list 23.
constexpr int kEarthworkGroup = 22;
constexpr int kInstrumentGroup = 23;
// Grouting kinds run from 0 to 12.
constexpr int kGroutingKinds = 13;
// A basis list always starts with its heading line: quantities need one more line.
constexpr INT_PTR kMinBasisLines = 2;

// A list holding just its heading counts as empty, and so does a missing one.
bool HasBasisLines(const CBMStringList* pList)
{
  return pList && pList->GetSize() >= kMinBasisLines;
}

CString TitleOf(const CString& strName, const CString& strText)
{
  CString s;
  s.Format("%s - %s", strName, strText);
  return s;
}

BMTREE_INFO& AddNode(CBMTreeInfoList& list, const CString& strTitle, int nLevel, int nType)
{
  // The list holds the raw pointer, and the node lives until EraseBMTreeInfoNonData or
  // ClearBMTreeInfo deletes it. The returned reference lets the caller fill in the lists that
  // belong to the node's type.
  auto* p = new BMTREE_INFO;
  p->strTitle = strTitle;
  p->nLevel = nLevel;
  p->nType = nType;
  list.Add(p);
  return *p;
}

// A site's summary node and basis node of one work group g (summary list g + 1, basis and records g).
void AddGroupPair(CBMTreeInfoList& list, CKsarOutBMObj& obj, LONG nSite, int g, const CString& strSumTitle,
                  const CString& strBasisTitle, int nLevel)
{
  // For g = 5 the summary node shows summary list 6, while the basis node one level below uses
  // record and basis lists 5 and refers back to summary list 6.
  BMTREE_INFO& sum = AddNode(list, strSumTitle, nLevel, BMTREE_INFO::kSummary);
  sum.pArrBMSumString = obj.GetSumStringList(g + 1);
  BMTREE_INFO& basis = AddNode(list, strBasisTitle, nLevel + 1, BMTREE_INFO::kBasis);
  basis.pOutBMObj = &obj;
  basis.nIdxObj = static_cast<int>(nSite);
  basis.pArrBMData = obj.GetBMDataList(g);
  basis.pArrBMString = obj.GetStringList(g);
  basis.pArrBMSumStringRef = obj.GetSumStringList(g + 1);
}

// The pair of a work group titled "%s - %s 수량집계표" and "%s - %s 산출근거" of the site and the text.
void AddNamedPair(CBMTreeInfoList& list, CKsarOutBMObj& obj, LONG nSite, int g, const CString& strText,
                  int nLevel)
{
  const CString strBase = TitleOf(obj.GetTempObj()->GetName(), strText);
  AddGroupPair(list, obj, nSite, g, strBase + " 수량집계표", strBase + " 산출근거", nLevel);
}
} // namespace

// Visits the sites in index order and passes the real index, which is no running count: if site 1
// has no object, the visits are 0 and 2. Without a manager nothing is visited, so the existence
// checks built on this answer FALSE.
void CKsarOutBMDlg::ForEachSite(const std::function<void(CKsarOutBMObj&, LONG)>& visit) const
{
  if (!m_pOutBMStd)
    return;
  for (LONG i = 0; i < static_cast<LONG>(m_pOutBMStd->GetTempOutBMSize()); ++i)
  {
    CKsarOutBMObj* pObj = m_pOutBMStd->GetTempOutBMObj(i);
    if (pObj && pObj->GetTempObj())
      visit(*pObj, i);
  }
}

// The builders only append, so the lists are emptied first; a second run would otherwise double
// the nodes. Nodes without data are dropped at the end, which lets the builders add pairs without
// testing their contents.
void CKsarOutBMDlg::InitBMTreeInfo()
{
  ClearBMTreeInfo();
  for (LONG k = 0; k < kKinds; ++k)
    InitBMTreeInfoByKind(k);
  for (CBMTreeInfoList& list : m_arrTreeInfo)
    EraseBMTreeInfoNonData(list);
}

void CKsarOutBMDlg::InitBMTreeInfoByKind(LONG nKind)
{
  // The builders use the manager and its project data unchecked, so they rely on being reached
  // through this test.
  if (!m_pOutBMStd || !m_pOutBMStd->m_pDataStd)
    return;
  // The kind is also the index in m_arrTreeInfo of the list its builder fills.
  switch (nKind)
  {
  case 0:
    InitBMTreeInfoByKindSum();
    break;
  case 1:
    InitBMTreeInfoByKindData();
    break;
  case 2:
    InitBMTreeInfoByKindGangje();
    break;
  case 3:
    InitBMTreeInfoByKindGronting();
    break;
  case 4:
    InitBMTreeInfoByKindERT();
    break;
  case 5:
    InitBMTreeInfoByKindEarthWork();
    break;
  case 6:
    InitBMTreeInfoByKindInstrumentation();
    break;
  default:
    break;
  }
}

// Closes the gaps in place: kept nodes move forward over dropped ones, which are deleted at once.
// From a heading, an empty summary and a basis with two lines, the heading and the basis remain
// and nKept is 2. Headings and account nodes are never dropped.
void CKsarOutBMDlg::EraseBMTreeInfoNonData(CBMTreeInfoList& list)
{
  INT_PTR nKept = 0;
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
  {
    BMTREE_INFO* p = list[i];
    bool bDrop = false;
    if (p->nType == BMTREE_INFO::kBasis)
      bDrop = !HasBasisLines(p->pArrBMString);
    else if (p->nType == BMTREE_INFO::kSummary)
      bDrop = !p->pArrBMSumString || p->pArrBMSumString->GetSize() == 0;
    if (bDrop)
      delete p;
    else
      list[nKept++] = p;
  }
  // Cuts off the tail, whose slots still hold pointers to moved or deleted nodes.
  list.SetSize(nKept);
}

void CKsarOutBMDlg::ClearBMTreeInfo()
{
  for (CBMTreeInfoList& list : m_arrTreeInfo)
    list.DeleteAll();
  // These point at nodes just deleted, so they must not outlive them.
  m_pShown[0] = m_pShown[1] = nullptr;
}

// Null for a kind outside 0 to kKinds - 1.
CBMTreeInfoList* CKsarOutBMDlg::GetArrBMTreeInfo(LONG nKind)
{
  return nKind >= 0 && nKind < kKinds ? &m_arrTreeInfo[nKind] : nullptr;
}

void CKsarOutBMDlg::InitBMTreeInfoByKindSum()
{
  CBMTreeInfoList& list = m_arrTreeInfo[0];
  BMTREE_INFO& project = AddNode(list, TitleOf(m_pOutBMStd->m_pDataStd->m_strProject[0], "총괄수량집계"), 0,
                                 BMTREE_INFO::kSummary);
  // The project line takes its rows from the manager, the site lines below from their own object;
  // each site line also keeps the project list as its reference.
  project.pArrBMSumString = &m_pOutBMStd->m_arrBMSumString[0];
  ForEachSite(
      [&](CKsarOutBMObj& obj, LONG i)
      {
        BMTREE_INFO& site =
            AddNode(list, TitleOf(obj.GetTempObj()->GetName(), "전체 수량집계"), 1, BMTREE_INFO::kSummary);
        site.pArrBMSumString = obj.GetSumStringList(0);
        site.pArrBMSumStringRef = &m_pOutBMStd->m_arrBMSumString[0];
        site.pOutBMObj = &obj;
        site.nIdxObj = static_cast<int>(i);
      });
}

void CKsarOutBMDlg::InitBMTreeInfoByKindData()
{
  CBMTreeInfoList& list = m_arrTreeInfo[1];
  struct Block
  {
    const char* heading;
    int group;
    const char* sum;
    const char* basis;
  };
  const Block blocks[] = {{"흙막이공", CKsarOutBMObj::kGeneral, "흙막이공 수량집계표", "흙막이공 산출근거"},
                          {"복공", CKsarOutBMObj::kDeck, "복공 수량집계표", "복공 산출근거"}};
  for (const Block& b : blocks)
  {
    // Added before the sites are visited, so the heading stays even if the pairs below it are
    // later dropped.
    AddNode(list, b.heading, 0, BMTREE_INFO::kHeading);
    ForEachSite(
        [&](CKsarOutBMObj& obj, LONG i)
        {
          const CString strName = obj.GetTempObj()->GetName();
          AddGroupPair(list, obj, i, b.group, TitleOf(strName, b.sum), TitleOf(strName, b.basis), 1);
        });
  }
}

void CKsarOutBMDlg::InitBMTreeInfoByKindGangje()
{
  CBMTreeInfoList& list = m_arrTreeInfo[2];
  AddNode(list, "강재집계", 0, BMTREE_INFO::kHeading);
  struct Block
  {
    const char* heading;
    int group;
    const char* sum;
    const char* basis;
  };
  // Each block gives a heading at level 1, with the sites' summaries at level 2 and their basis
  // nodes at level 3.
  const Block blocks[] = {
      {"인발강재", CKsarOutBMObj::kWithdrawnSteel, "인발강재 수량집계표", "인발강재 산출근거"},
      {"매몰강재", CKsarOutBMObj::kBuriedSteel, "매몰강재 수량집계표", "매몰강재 산출근거"}};
  for (const Block& b : blocks)
  {
    AddNode(list, b.heading, 1, BMTREE_INFO::kHeading);
    ForEachSite(
        [&](CKsarOutBMObj& obj, LONG i)
        {
          const CString strName = obj.GetTempObj()->GetName();
          AddGroupPair(list, obj, i, b.group, TitleOf(strName, b.sum), TitleOf(strName, b.basis), 2);
        });
  }
}

void CKsarOutBMDlg::InitBMTreeInfoByKindGronting()
{
  CBMTreeInfoList& list = m_arrTreeInfo[3];
  AddNode(list, "지반보강공", 0, BMTREE_INFO::kHeading);
  struct Wall
  {
    BOOL bExists;
    const char* text;
    int group;
  };
  // Both checks look through the sites' basis lists, so those lists have to be filled before the
  // tree is built.
  const Wall walls[] = {{CheckBMExistCIP(), "C.I.P", CKsarOutBMObj::kCIPWall},
                        {CheckBMExistSCW(), "S.C.W", CKsarOutBMObj::kSCWWall}};
  for (const Wall& w : walls)
  {
    // Unlike the fixed headings of the other kinds, a wall type without data in the sites gets no
    // heading.
    if (!w.bExists)
      continue;
    AddNode(list, w.text, 1, BMTREE_INFO::kHeading);
    ForEachSite([&](CKsarOutBMObj& obj, LONG i) { AddNamedPair(list, obj, i, w.group, w.text, 2); });
  }
  for (LONG k = 0; k < kGroutingKinds; ++k)
  {
    if (!CheckBMExistGrouting(k))
      continue;
    const CString strKind = CKsarOutBMStd::GetStringKindGroutingBM(k);
    AddNode(list, strKind, 1, BMTREE_INFO::kHeading);
    // Cannot be negative here, because CheckBMExistGrouting has already turned away kinds without
    // a group.
    const int g = CKsarOutBMObj::GetGroupOfGroutingKind(k);
    ForEachSite(
        [&](CKsarOutBMObj& obj, LONG i)
        {
          // The kind exists in at least one site, but a site without a summary for it gets no
          // pair.
          if (obj.GetPtrBMSumString(k))
            AddNamedPair(list, obj, i, g, strKind, 2);
        });
  }
}

void CKsarOutBMDlg::InitBMTreeInfoByKindERT()
{
  CBMTreeInfoList& list = m_arrTreeInfo[4];
  AddNode(list, "EA&RB&TC", 0, BMTREE_INFO::kHeading);
  struct Block
  {
    const char* text;
    int group;
  };
  const Block blocks[] = {{"Earth Anchor 공", CKsarOutBMObj::kEarthAnchor},
                          {"Rock Bolt 공", CKsarOutBMObj::kRockBolt},
                          {"TIE CABLE 공", CKsarOutBMObj::kTieCable}};
  // These three headings are added without a check, so they show even when no site has such work.
  for (const Block& b : blocks)
  {
    AddNode(list, b.text, 1, BMTREE_INFO::kHeading);
    ForEachSite([&](CKsarOutBMObj& obj, LONG i) { AddNamedPair(list, obj, i, b.group, b.text, 2); });
  }
}

void CKsarOutBMDlg::InitBMTreeInfoByKindEarthWork()
{
  CBMTreeInfoList& list = m_arrTreeInfo[5];
  CString strHeading;
  strHeading.Format("%s 총괄 집계표", "토공");
  AddNode(list, strHeading, 0, BMTREE_INFO::kHeading);
  ForEachSite(
      [&](CKsarOutBMObj& obj, LONG i)
      {
        const CString strBase = TitleOf(obj.GetTempObj()->GetName(), "토공");
        BMTREE_INFO& sum = AddNode(list, strBase + " 집계표", 1, BMTREE_INFO::kSummary);
        sum.pArrBMSumString = &m_pOutBMStd->m_arrBMSumString[kEarthworkGroup + 1];
        BMTREE_INFO& basis = AddNode(list, strBase + " 산출근거", 2, BMTREE_INFO::kBasis);
        basis.pOutBMObj = &obj;
        basis.nIdxObj = static_cast<int>(i);
        basis.pArrBMData = obj.GetBMDataList(kEarthworkGroup);
        basis.pArrBMString = obj.GetStringList(kEarthworkGroup);
        basis.pArrBMSumStringRef = obj.GetSumStringList(kEarthworkGroup + 1);
        basis.nPageOpt = 2;
        // An account node has no list of its own. The site index set below is what
        // CheckEmptyTreeInfoSum uses to ask the manager about it.
        BMTREE_INFO& account = AddNode(list, strBase + "량 계산", 2, BMTREE_INFO::kAccount);
        account.pOutBMObj = &obj;
        account.nIdxObj = static_cast<int>(i);
      });
}

void CKsarOutBMDlg::InitBMTreeInfoByKindInstrumentation()
{
  CBMTreeInfoList& list = m_arrTreeInfo[6];
  AddNode(list, "계측", 0, BMTREE_INFO::kHeading);
  ForEachSite(
      [&](CKsarOutBMObj& obj, LONG i)
      {
        const CString strBase = TitleOf(obj.GetTempObj()->GetName(), "계측");
        AddGroupPair(list, obj, i, kInstrumentGroup, strBase + " 집계표", strBase + " 산출근거", 2);
        // Changes the basis node, which AddGroupPair adds last; the line depends on that order.
        // The node keeps its object pointer but no longer carries a site index.
        list[list.GetSize() - 1]->nIdxObj = -1;
      });
}

BOOL CKsarOutBMDlg::CheckBMExistCIP() const
{
  BOOL bExists = FALSE;
  // One site with quantities is enough; once found, the later sites are not examined.
  ForEachSite([&](const CKsarOutBMObj& obj, LONG)
              { bExists = bExists || HasBasisLines(obj.GetStringList(CKsarOutBMObj::kCIPWall)); });
  return bExists;
}

BOOL CKsarOutBMDlg::CheckBMExistSCW() const
{
  BOOL bExists = FALSE;
  ForEachSite([&](const CKsarOutBMObj& obj, LONG)
              { bExists = bExists || HasBasisLines(obj.GetStringList(CKsarOutBMObj::kSCWWall)); });
  return bExists;
}

BOOL CKsarOutBMDlg::CheckBMExistGrouting(LONG nKind) const
{
  const int g = CKsarOutBMObj::GetGroupOfGroutingKind(nKind);
  // A kind without a group is answered before its negative number could be used to fetch a list.
  if (g < 0)
    return FALSE;
  BOOL bExists = FALSE;
  ForEachSite([&](const CKsarOutBMObj& obj, LONG)
              { bExists = bExists || HasBasisLines(obj.GetStringList(g)); });
  return bExists;
}

// Four fixed columns, one per visited site and the total: three sites give 4 + 3 + 1 = 8 titles.
// The site columns follow the order of ForEachSite.
void CKsarOutBMDlg::GetStringSumTitle(CStringArray& titles, const BMTREE_INFO*) const
{
  titles.RemoveAll();
  titles.Add("공종");
  titles.Add("공종");
  titles.Add("규격");
  titles.Add("단위");
  ForEachSite([&](const CKsarOutBMObj& obj, LONG) { titles.Add(obj.GetTempObj()->GetName()); });
  titles.Add("계");
}

// Tells whether a node has nothing to show. Headings do by nature, while a null node and a basis
// node answer FALSE.
BOOL CKsarOutBMDlg::CheckEmptyTreeInfoSum(const BMTREE_INFO* pInfo) const
{
  if (!pInfo)
    return FALSE;
  switch (pInfo->nType)
  {
  case BMTREE_INFO::kHeading:
    return TRUE;
  case BMTREE_INFO::kSummary:
  {
    const CBMSumStringList* p = pInfo->pArrBMSumString;
    // Only a list of exactly one row can count as empty here; a missing list or one of another
    // length answers FALSE. That single row must have its class and size texts blank.
    if (!p || p->GetSize() != 1)
      return FALSE;
    const CBMSumString& row = *p->GetAt(0);
    return row.m_strBigClass.IsEmpty() && row.m_strMidClass.IsEmpty() && row.m_strSize.IsEmpty();
  }
  case BMTREE_INFO::kAccount:
    // Empty while the manager reports no calculation for the site; without a manager the answer is
    // FALSE.
    return m_pOutBMStd && !m_pOutBMStd->CheckCalcBM(pInfo->nIdxObj);
  default:
    return FALSE;
  }
}
