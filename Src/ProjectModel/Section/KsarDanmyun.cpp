// The cross-section: construction, copy, level tables, owned lists and small queries.
#include "Section/KsarDanmyun.h"

#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/OwnedList.h"
#include "Section/TypeDanmyeonDetail.h"

#include "Archive.h"
#include "File.h"
#include "ObjectContainers.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
// Level table of each support kind 0..5 (strut, tie cable, anchor, raker, nail, rock bolt).
constexpr int kTableOfKind[] = {2, 3, 5, 4, 0, 1};
} // namespace

// In-class initialisers set the other plain members, but m_nLevelTable has none. Both InitData
// calls are therefore needed before an entry is read; without them GetLevelIndex would return
// indeterminate values instead of -1.
CKsarDanmyun::CKsarDanmyun()
{
  InitData(0);
  InitData(1);
}

// The owned lists hold raw pointers, and a CObArray frees only its own storage, so the elements
// have to be deleted before the arrays go.
CKsarDanmyun::~CKsarDanmyun()
{
  DeleteAllMember();
}

// The section stays usable afterwards with empty lists, but pointers obtained earlier from the Get
// methods dangle. Level tables, excavation profile and middle-pile record are left alone. A new
// owned list needs its own line here, or its elements leak.
void CKsarDanmyun::DeleteAllMember()
{
  DeleteObArrayEntries<CTypeDanmyeonDetail>(m_arrDetail);
  DeleteObArrayEntries<CKsarAnalysisSoilInfo>(m_arrAnalysisSoilInfo);
  DeleteObArrayEntries<CKsarDanmyunStand>(m_arrStand);
  DeleteObArrayEntries<CKsarDanmyunRegularLinning>(m_arrRegularLinning);
  DeleteObArrayEntries<CKsarAnaysisConstruction>(m_arrConstruction);
  DeleteObArrayEntries<CKsarDanmyunUtility>(m_arrUtility);
  DeleteObArrayEntries<CKsarDanmyunMiddleZone>(m_arrMiddleZone);
  // Brings the cached deck marker back to -1 now that the deck list is empty.
  UpdateCountLinning();
}

void CKsarDanmyun::InitData(LONG nSide)
{
  if (nSide < 0 || nSide >= kSides)
    return;
  m_nCountLevel[nSide] = 0;
  // Each table is a [side][level] array taken by reference, so this clears 6 x 50 = 300 entries of
  // the one side and leaves the other side as it is.
  for (auto& table : m_nLevelTable)
    for (LONG& n : table[nSide])
      n = -1;
}

void CKsarDanmyun::SetDanmyunData(LONG nIndex0, double dValue0, LONG nIndex1, double dValue1)
{
  m_nSideIndex[0] = nIndex0;
  m_dSideValue[0] = dValue0;
  m_nSideIndex[1] = nIndex1;
  m_dSideValue[1] = dValue1;
}

// The tables are not in kind order, so a kind must pass through here before it indexes
// m_nLevelTable: kind 0 gives table 2, kind 2 gives table 5. Kinds from 6 up, such as the
// middle-pile stands of kind 7, give -1.
int CKsarDanmyun::GetLevelTable(LONG nKind)
{
  return nKind >= 0 && nKind < static_cast<LONG>(std::size(kTableOfKind)) ? kTableOfKind[nKind] : -1;
}

void CKsarDanmyun::SetInit(LONG nSide, LONG nLevel, LONG nKind)
{
  if (nSide < 0 || nSide >= kSides || nLevel < 0 || nLevel >= kMaxLevels)
    return;
  // A kind without a table yields -1, which equals no t, so all six entries of the level are
  // cleared. Kind 2 keeps table 5 and clears tables 0 to 4. The kept entry is not written here;
  // SetLevelIndex does that.
  const int nKeep = GetLevelTable(nKind);
  for (int t = 0; t < kLevelTables; ++t)
    if (t != nKeep)
      m_nLevelTable[t][nSide][nLevel] = -1;
}

// A result of -1 has two meanings: the arguments lie outside the tables, or the level holds no
// member of that kind.
LONG CKsarDanmyun::GetLevelIndex(LONG nKind, LONG nSide, LONG nLevel) const
{
  const int t = GetLevelTable(nKind);
  if (t < 0 || nSide < 0 || nSide >= kSides || nLevel < 0 || nLevel >= kMaxLevels)
    return -1;
  return m_nLevelTable[t][nSide][nLevel];
}

void CKsarDanmyun::SetLevelIndex(LONG nKind, LONG nSide, LONG nLevel, LONG nValue)
{
  const int t = GetLevelTable(nKind);
  if (t < 0 || nSide < 0 || nSide >= kSides || nLevel < 0 || nLevel >= kMaxLevels)
    return;
  // Only this entry changes: m_nCountLevel is not raised, and entries of other kinds on the same
  // level stay until SetInit clears them.
  m_nLevelTable[t][nSide][nLevel] = nValue;
}

// A new member must be added either to the stored items or to the assignments at the end,
// otherwise the target silently keeps its old value, as it does for m_dRefSize and m_arrPoint38.
CKsarDanmyun& CKsarDanmyun::operator=(const CKsarDanmyun& src)
{
  if (&src == this)
    return *this;
  // Every stored field and record (sides, stands, decks, utilities, zones, construction data)
  // goes through the stream saving uses, so the copy holds what a save and load would keep.
  // Storing leaves the source as it was; Serialize has the archive's non-const signature.
  CMemFile file;
  {
    // The inner scope ends the storing archive before the file is read, so its buffered bytes have
    // reached the file by then.
    CArchive out(&file, CArchive::store);
    const_cast<CKsarDanmyun&>(src).Serialize(out);
    out.Close();
  }
  // Writing leaves the position at the end of the data; without the rewind, loading would find
  // nothing to read.
  file.Seek(0, CFile::begin);
  CArchive in(&file, CArchive::load);
  Serialize(in);
  // The fields that are copied but not stored.
  m_nOption = src.m_nOption;
  m_strName = src.m_strName;
  m_arrPoint = src.m_arrPoint;
  m_strText = src.m_strText;
  m_strOK = src.m_strOK;
  m_strNG = src.m_strNG;
  m_nFlag35 = src.m_nFlag35;
  m_nFlag36 = src.m_nFlag36;
  return *this;
}

void CKsarDanmyun::SetTempObj(CKsarObj* pTempObj)
{
  // The member has to be set first, because the helpers below pass on m_pTempObj and not the
  // parameter.
  m_pTempObj = pTempObj;
  SetRecordsTemp();
}

void CKsarDanmyun::SetStandTemp()
{
  // The getter's result is used without a null test, so the stand list must not hold null entries.
  for (INT_PTR i = 0; i < m_arrStand.GetSize(); ++i)
    GetDanmyunStand(static_cast<LONG>(i))->SetTempObj(m_pTempObj);
}

void CKsarDanmyun::SetRecordsTemp()
{
  SetStandTemp();
  for (INT_PTR i = 0; i < m_arrUtility.GetSize(); ++i)
    GetDanmyunUtility(static_cast<LONG>(i))->SetTempObj(m_pTempObj);
  for (INT_PTR i = 0; i < m_arrMiddleZone.GetSize(); ++i)
    GetDanmyunMiddleZone(static_cast<LONG>(i))->SetTempObj(m_pTempObj);
}

// The marker is a cached value, so every change to m_arrRegularLinning must be followed by this
// call. Three records give 3 and none gives -1; the result is never 0.
void CKsarDanmyun::UpdateCountLinning()
{
  const INT_PTR n = m_arrRegularLinning.GetSize();
  m_nCountLinning = n > 0 ? static_cast<LONG>(n) : -1;
}

// ---- owned lists ----------------------------------------------------------------------------------

CKsarAnalysisSoilInfo* CKsarDanmyun::AddAnalysisSoilInfo(LONG nPos)
{
  // The position matters: GetLength() measures between the first and the last side record. No
  // construction model is added along with the record.
  return AddOwnedAt<CKsarAnalysisSoilInfo>(m_arrAnalysisSoilInfo, nPos);
}

CKsarAnalysisSoilInfo* CKsarDanmyun::GetAnalysisSoilInfo(LONG i) const
{
  return GetOwnedAt<CKsarAnalysisSoilInfo>(m_arrAnalysisSoilInfo, i);
}

CKsarAnalysisSoilInfo* CKsarDanmyun::GetAnalysisSoilInfo(const CString& strKey) const
{
  // Without this test an empty key would match the first record that has no key yet.
  if (strKey.IsEmpty())
    return nullptr;
  for (INT_PTR i = 0; i < m_arrAnalysisSoilInfo.GetSize(); ++i)
  {
    CKsarAnalysisSoilInfo* p = GetAnalysisSoilInfo(static_cast<LONG>(i));
    if (p && p->GetGUID() == strKey)
      return p;
  }
  return nullptr;
}

void CKsarDanmyun::RemoveAnalysisSoilInfo(LONG i)
{
  RemoveOwnedAt(m_arrAnalysisSoilInfo, i);
}

CKsarDanmyunStand* CKsarDanmyun::AddDanmyunStand(LONG nPos)
{
  CKsarDanmyunStand* p = AddOwnedAt<CKsarDanmyunStand>(m_arrStand, nPos);
  // SetTempObj reaches only the stands present when it is called, so one added later must receive
  // the site here.
  p->SetTempObj(m_pTempObj);
  return p;
}

CKsarDanmyunStand* CKsarDanmyun::GetDanmyunStand(LONG i) const
{
  return GetOwnedAt<CKsarDanmyunStand>(m_arrStand, i);
}

void CKsarDanmyun::RemoveDanmyunStand(LONG i)
{
  RemoveOwnedAt(m_arrStand, i);
}

CKsarDanmyunUtility* CKsarDanmyun::AddDamyunUtility(LONG nPos)
{
  CKsarDanmyunUtility* p = AddOwnedAt<CKsarDanmyunUtility>(m_arrUtility, nPos);
  // Same reason as for a new stand: the site was handed out before this utility existed.
  p->SetTempObj(m_pTempObj);
  return p;
}

CKsarDanmyunUtility* CKsarDanmyun::GetDanmyunUtility(LONG i) const
{
  return GetOwnedAt<CKsarDanmyunUtility>(m_arrUtility, i);
}

void CKsarDanmyun::RemoveDanmyunUtility(LONG i)
{
  RemoveOwnedAt(m_arrUtility, i);
}

CKsarDanmyunMiddleZone* CKsarDanmyun::AddDamyunMiddleZone(LONG nPos)
{
  CKsarDanmyunMiddleZone* p = AddOwnedAt<CKsarDanmyunMiddleZone>(m_arrMiddleZone, nPos);
  p->SetTempObj(m_pTempObj);
  return p;
}

CKsarDanmyunMiddleZone* CKsarDanmyun::GetDanmyunMiddleZone(LONG i) const
{
  return GetOwnedAt<CKsarDanmyunMiddleZone>(m_arrMiddleZone, i);
}

void CKsarDanmyun::RemoveDanmyunMiddleZone(LONG i)
{
  RemoveOwnedAt(m_arrMiddleZone, i);
}

CKsarDanmyunRegularLinning* CKsarDanmyun::AddRegularLinning(LONG nPos)
{
  CKsarDanmyunRegularLinning* p = AddOwnedAt<CKsarDanmyunRegularLinning>(m_arrRegularLinning, nPos);
  UpdateCountLinning();
  return p;
}

CKsarDanmyunRegularLinning* CKsarDanmyun::GetRegularLinning(LONG i) const
{
  return GetOwnedAt<CKsarDanmyunRegularLinning>(m_arrRegularLinning, i);
}

// Unlike the side-record lookup, an empty key is not turned away; it finds the first deck record
// whose key is empty.
CKsarDanmyunRegularLinning* CKsarDanmyun::GetRegularLinning(const CString& strKey) const
{
  for (INT_PTR i = 0; i < m_arrRegularLinning.GetSize(); ++i)
  {
    CKsarDanmyunRegularLinning* p = GetRegularLinning(static_cast<LONG>(i));
    if (p && p->m_strLinningKey == strKey)
      return p;
  }
  return nullptr;
}

void CKsarDanmyun::RemoveRegularLinning(LONG i)
{
  RemoveOwnedAt(m_arrRegularLinning, i);
  // Removing the only record moves the marker from 1 to -1. An index outside the list leaves it
  // unchanged.
  UpdateCountLinning();
}

CTypeDanmyeonDetail* CKsarDanmyun::AddTypeDanmyeonDetail(LONG nPos)
{
  return AddOwnedAt<CTypeDanmyeonDetail>(m_arrDetail, nPos);
}

CTypeDanmyeonDetail* CKsarDanmyun::GetTypeDanmyeonDetail(LONG i) const
{
  return GetOwnedAt<CTypeDanmyeonDetail>(m_arrDetail, i);
}

void CKsarDanmyun::RemoveTypeDanmyeonDetail(LONG i)
{
  RemoveOwnedAt(m_arrDetail, i);
}

CKsarAnaysisConstruction* CKsarDanmyun::AddConstruction(LONG nPos)
{
  return AddOwnedAt<CKsarAnaysisConstruction>(m_arrConstruction, nPos);
}

CKsarAnaysisConstruction* CKsarDanmyun::GetConstruction(LONG i) const
{
  return GetOwnedAt<CKsarAnaysisConstruction>(m_arrConstruction, i);
}

void CKsarDanmyun::RemoveConstruction(LONG i)
{
  RemoveOwnedAt(m_arrConstruction, i);
}

// ---- construction-stage models ------------------------------------------------------------------

void CKsarDanmyun::SetDataDefaultConstruction()
{
  // Existing models are discarded with all slabs, walls, stands and steps entered in them. Two
  // side records then give two fresh models, matched by index.
  DeleteObArrayEntries<CKsarAnaysisConstruction>(m_arrConstruction);
  ResizeObArray<CKsarAnaysisConstruction>(m_arrConstruction, m_arrAnalysisSoilInfo.GetSize());
}

void CKsarDanmyun::AddConstructionStructure(LONG i)
{
  CKsarAnaysisConstruction* p = GetConstruction(i);
  if (!p)
    return;
  // Slab and wall are appended as a pair, which lets RemoveConstructionStructure use one index for
  // both lists. The thickness is in metres, unlike the section's mm lengths.
  p->AddSlab(-1)->m_dThick = 0.4;
  p->AddWall(-1)->m_dThick = 0.4;
}

void CKsarDanmyun::RemoveConstructionStructure(LONG i, LONG j)
{
  if (CKsarAnaysisConstruction* p = GetConstruction(i))
  {
    p->RemoveSlab(j);
    p->RemoveWall(j);
  }
}

void CKsarDanmyun::AddConstructionStand(LONG i, LONG nKind, LONG nMember)
{
  CKsarAnaysisConstruction* p = GetConstruction(i);
  if (!p)
    return;
  CConstructionStand* pStand = p->AddStand(-1);
  pStand->m_nType = nKind;
  pStand->m_nIndexMember = nMember;
  pStand->m_nUse = 1;
  // Only these two kinds span from wall to wall; for the others m_dLength stays as AddStand left
  // it. The section length is in mm, so 12000 becomes 12 m.
  if (nKind == static_cast<LONG>(ConstructionStandKind::Strut) || nKind == static_cast<LONG>(ConstructionStandKind::TieCable))
    pStand->m_dLength = GetLength() * kMPerMm;
}

void CKsarDanmyun::RemoveConstructionStand(LONG i, LONG j)
{
  if (CKsarAnaysisConstruction* p = GetConstruction(i))
    p->RemoveStand(j);
}

void CKsarDanmyun::AddConstructionStep(LONG i, LONG j)
{
  CKsarAnaysisConstruction* p = GetConstruction(i);
  CConstructionStep* pStep = p ? p->GetStep(j) : nullptr;
  if (!pStep)
    return;
  CConstructionOrder* pOrder = pStep->AddOrder(-1);
  // The count is read after the order was appended and so includes it: a step with two orders
  // numbers the new one 3.
  pOrder->m_nNumber = pStep->GetOrderaSize();
}

void CKsarDanmyun::RemoveConstructionStep(LONG i, LONG j, LONG k)
{
  CKsarAnaysisConstruction* p = GetConstruction(i);
  CConstructionStep* pStep = p ? p->GetStep(j) : nullptr;
  if (pStep && pStep->GetOrder(k))
    pStep->RemoveOrder(k);
}

LONG CKsarDanmyun::GetTotalStepAndOrder(LONG i) const
{
  const CKsarAnaysisConstruction* p = GetConstruction(i);
  return p ? p->GetStepSize() : 0;
}

// ---- small queries --------------------------------------------------------------------------------

double CKsarDanmyun::GetLength(int bInPlan) const
{
  if (IsDanilDanmyun())
    return 0.0;
  // Measures between the stored side tops, not the side records, so m_vTop must be filled
  // beforehand. A difference of (3, 4, 12) gives 5 in plan and 13 in space.
  const CVector d = m_vTop[1] - m_vTop[0];
  return bInPlan ? std::sqrt(d.x * d.x + d.y * d.y) : d.GetLength();
}

// Calling with no argument selects this overload, which uses the side records' wall tops and only
// their x. A single record is both first and last, giving 0.
double CKsarDanmyun::GetLength() const
{
  const INT_PTR n = m_arrAnalysisSoilInfo.GetSize();
  if (n == 0)
    return 0.0;
  return std::fabs(GetAnalysisSoilInfo(0)->m_ptWallTop.x - GetAnalysisSoilInfo(static_cast<LONG>(n - 1))->m_ptWallTop.x);
}

double CKsarDanmyun::GetHeight(int nSide) const
{
  // The sides are crossed over: side 0 reads entry 1 and any other value reads entry 0. With tops
  // at 5000 and bottoms at -7000 the height is 12000.
  const int k = nSide == 0 ? 1 : 0;
  if (m_nSideIndex[k] < 0)
    return 0.0;
  return std::fabs(m_vTop[k].z - m_vBottom[k].z);
}

void CKsarDanmyun::GetIdxMiddlePile(CDPointArray* pOut) const
{
  // This return comes before the list is emptied, so without a site the caller's old points
  // remain.
  if (!pOut || !m_pTempObj)
    return;
  pOut->RemoveAll();
  for (INT_PTR i = 0; i < m_MidPile.m_arrIndex.GetSize(); ++i)
  {
    const CDPoint pt(m_MidPile.m_arrIndex[i], 0.0);
    GetMidPileBokgongUse(pt);
    pOut->Add(pt);
  }
  pOut->RemoveSamePoint(1e-10);
}

void CKsarDanmyun::GetMidPileBokgongUse(const CDPoint& /*pt*/) const {}

int CKsarDanmyun::GetXPosMidPile(LONG n, double& dX) const
{
  // The two lists run in parallel but may differ in length; the shorter one bounds the loop.
  const INT_PTR nCount = std::min(m_MidPile.m_arrIndex.GetSize(), m_MidPile.m_arrSpacing.GetSize());
  double dSum = 0.0;
  for (INT_PTR i = 0; i < nCount; ++i)
  {
    // The spacing is added before the comparison, so an entry's own spacing counts. Indices 1, 2,
    // 3 with spacings 1500, 2000, 1800 give 3500 for n = 2.
    dSum += m_MidPile.m_arrSpacing[i];
    if (static_cast<LONG>(m_MidPile.m_arrIndex[i]) == n)
    {
      dX = dSum;
      return 1;
    }
  }
  dX = 0.0;
  return 0;
}

// Compares the stand's own type and not the level tables, so kinds without a table are counted as
// well.
LONG CKsarDanmyun::GetStandTypeSize(LONG nKind) const
{
  LONG n = 0;
  for (INT_PTR i = 0; i < m_arrStand.GetSize(); ++i)
    if (GetDanmyunStand(static_cast<LONG>(i))->GetType() == nKind)
      ++n;
  return n;
}

// The key alone decides, whatever the stand's kind; IsExistSameKey is the variant restricted to
// one kind.
BOOL CKsarDanmyun::IsExistStand(const CString& strKey) const
{
  for (INT_PTR i = 0; i < m_arrStand.GetSize(); ++i)
    if (GetDanmyunStand(static_cast<LONG>(i))->GetKey() == strKey)
      return TRUE;
  return FALSE;
}
