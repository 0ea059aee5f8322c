// The construction-stage model: lists, copy, stream, the support keywords and the step numbering.
#include "Construction/KsarAnaysisConstruction.h"

#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Member/ArchiveIo.h"
#include "Member/SmartContainers.h"
#include "Section/OwnedList.h"

#include "ObjectContainers.h"

#include "Arrays/VectorArray.h"

#include <utility>
#include <vector>

namespace
{
// Holds the lists of the construction-stage model and keeps their cross-references in order. Water
// and back-fill records belong to a step by its number m_nStep, not by position, so the numbering
// methods change steps and records together. Orders and catalogue entries name a slab, wall or
// support by kind and list index, and SetConstructionSave copies a catalogue entry into an order.
// The model owns every entry of its seven lists; loading builds a second model and swaps the
// lists, which leaves the old entries to that model's destructor.
constexpr LONG kConstructionVersion = 1;
// Smallest stored records of the lists, in list order.
constexpr std::size_t kSlabBytes = 4 + 4 * 8;
constexpr std::size_t kWallBytes = 4 + 4 * 8;
// This must stay equal to the constant of the same name in the step's source, since both describe
// the same stand record.
constexpr std::size_t kStandBytes = 4 + 2 * 4 + 8 * 8 + 4 + 1 + 1 + 4;
// Version, two integers, two doubles, three integers and the counts of two empty lists make 48
// bytes.
constexpr std::size_t kStepBytes = 4 + 2 * 4 + 2 * 8 + 3 * 4 + 4 + 4;
constexpr std::size_t kWaterBytes = 4 + 4 + 9 * 8;
constexpr std::size_t kHapWallBytes = 4 + 4 + 2 * 8 + 4;
constexpr std::size_t kStepDataBytes = 4 + 1 + 4 * 4;

// The step number of a water or back-fill record.
template <class T>
LONG& StepOf(CObArray& arr, INT_PTR i)
{
  // Returns a reference so that callers can change the number in place. The cast is unchecked: T
  // must be the type the list holds, and i must be a valid index.
  return static_cast<T*>(arr[i])->m_nStep;
}

// The record of arr whose step number is first equal to nStep; -1 when none.
template <class T>
INT_PTR FindStepRecord(const CObArray& arr, LONG nStep)
{
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    if (static_cast<const T*>(arr[i])->m_nStep == nStep)
      return i;
  return -1;
}

// Renumbers the records of arr from the steps' old numbers to their new ones: the k-th step with an
// old number takes the k-th record still carrying that old number; records of no step keep theirs.
template <class T>
void RenumberStepRecords(CObArray& arr, const std::vector<LONG>& oldNumbers, const std::vector<LONG>& newNumbers)
{
  // Matching uses a snapshot of the old numbers, because a number just given out may equal the old
  // number of another step. With old numbers 4, 6, 5 and new ones 4, 5, 6, the record of step 6
  // becomes 5; searching the live values for old number 5 could then find that record again.
  std::vector<LONG> before(static_cast<std::size_t>(arr.GetSize()));
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    before[static_cast<std::size_t>(i)] = StepOf<T>(arr, i);
  // Marks the records already taken, so that steps with equal old numbers get different records.
  // If two steps carried 7 and become 5 and 6, the first record with 7 becomes 5 and the second
  // becomes 6.
  std::vector<bool> moved(before.size(), false);
  for (std::size_t s = 0; s < oldNumbers.size(); ++s)
    for (std::size_t i = 0; i < before.size(); ++i)
      if (!moved[i] && before[i] == oldNumbers[s])
      {
        StepOf<T>(arr, static_cast<INT_PTR>(i)) = newNumbers[s];
        moved[i] = true;
        break;
      }
}
} // namespace

CKsarAnaysisConstruction::~CKsarAnaysisConstruction()
{
  DeleteAllMember();
}

// Frees the entries of all seven lists; the switches and back-fill values keep their settings.
void CKsarAnaysisConstruction::DeleteAllMember()
{
  DeleteObArrayEntries<CConstructionSlab>(m_arrSlab);
  DeleteObArrayEntries<CConstructionWall>(m_arrWall);
  DeleteObArrayEntries<CConstructionStand>(m_arrStand);
  DeleteObArrayEntries<CConstructionStep>(m_arrStep);
  DeleteObArrayEntries<CConstructionWater>(m_arrWater);
  DeleteObArrayEntries<CConstructionHapWall>(m_arrHapWall);
  DeleteObArrayEntries<CConstructionStepData>(m_arrStepData);
}

CKsarAnaysisConstruction& CKsarAnaysisConstruction::operator=(const CKsarAnaysisConstruction& src)
{
  if (&src == this)
    return *this;
  CopyObArray<CConstructionSlab>(m_arrSlab, src.m_arrSlab);
  CopyObArray<CConstructionWall>(m_arrWall, src.m_arrWall);
  CopyObArray<CConstructionStand>(m_arrStand, src.m_arrStand);
  CopyObArray<CConstructionStep>(m_arrStep, src.m_arrStep);
  CopyObArray<CConstructionWater>(m_arrWater, src.m_arrWater);
  CopyObArray<CConstructionHapWall>(m_arrHapWall, src.m_arrHapWall);
  m_nUse = src.m_nUse;
  m_nPeckMethodExcav = src.m_nPeckMethodExcav;
  m_nPeckMethodDismantle = src.m_nPeckMethodDismantle;
  m_nPeckExcav = src.m_nPeckExcav;
  m_nPeckDismantle = src.m_nPeckDismantle;
  m_nWaterLevelRise = src.m_nWaterLevelRise;
  m_nWaterPressure = src.m_nWaterPressure;
  m_nHapWallMerged = src.m_nHapWallMerged;
  m_nHapWallNotMerged = src.m_nHapWallNotMerged;
  m_nHapWallWhole = src.m_nHapWallWhole;
  m_nFlag = src.m_nFlag;
  m_dWidthBackFill = src.m_dWidthBackFill;
  m_dElasticBackFill = src.m_dElasticBackFill;
  return *this;
}

void CKsarAnaysisConstruction::SwapLists(CKsarAnaysisConstruction& o)
{
  // The seven pairs must cover every owned list of the model: a list left out would lose its
  // loaded entries when the temporary model is destroyed.
  for (auto [a, b] : {std::pair{&m_arrSlab, &o.m_arrSlab}, {&m_arrWall, &o.m_arrWall}, {&m_arrStand, &o.m_arrStand},
                      {&m_arrStep, &o.m_arrStep}, {&m_arrWater, &o.m_arrWater}, {&m_arrHapWall, &o.m_arrHapWall},
                      {&m_arrStepData, &o.m_arrStepData}})
    SwapOwnedPointers(*a, *b);
}

void CKsarAnaysisConstruction::Serialize(CArchive& ar)
{
  int nVersion = kConstructionVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kConstructionVersion, "CKsarAnaysisConstruction");
  // Everything is read into this second model, so a read that throws partway leaves the current
  // lists and switches untouched, and the destructor frees whatever was already read.
  CKsarAnaysisConstruction loaded;
  CKsarAnaysisConstruction& t = ar.IsStoring() ? *this : loaded;
  IoAll(ar, t.m_nUse, t.m_nPeckMethodExcav, t.m_nPeckMethodDismantle, t.m_nPeckDismantle, t.m_nWaterLevelRise,
        t.m_nWaterPressure, t.m_nHapWallMerged, t.m_nHapWallNotMerged, t.m_nHapWallWhole, t.m_nFlag,
        t.m_dWidthBackFill, t.m_dElasticBackFill, t.m_nWaterPerStep, t.m_nWaterRiseAuto, t.m_nGroundWater);
  SerializeObArray<CConstructionSlab>(ar, t.m_arrSlab, kSlabBytes);
  SerializeObArray<CConstructionWall>(ar, t.m_arrWall, kWallBytes);
  SerializeObArray<CConstructionStand>(ar, t.m_arrStand, kStandBytes);
  SerializeObArray<CConstructionStep>(ar, t.m_arrStep, kStepBytes);
  SerializeObArray<CConstructionWater>(ar, t.m_arrWater, kWaterBytes);
  SerializeObArray<CConstructionHapWall>(ar, t.m_arrHapWall, kHapWallBytes);
  SerializeObArray<CConstructionStepData>(ar, t.m_arrStepData, kStepDataBytes);
  // This switch came with version 1 and therefore stands after the lists, apart from the other
  // Peck settings. For a version 0 file it keeps the default of a new model.
  if (nVersion > 0)
    Io(ar, t.m_nPeckExcav);
  if (ar.IsStoring())
    return;
  // Taken over field by field because operator= covers less: the step catalogue and the per-step
  // water, automatic rise and ground-water switches are not part of it. A new stored field needs a
  // line here as well as in the stream above.
  m_nUse = loaded.m_nUse;
  m_nPeckMethodExcav = loaded.m_nPeckMethodExcav;
  m_nPeckMethodDismantle = loaded.m_nPeckMethodDismantle;
  m_nPeckExcav = loaded.m_nPeckExcav;
  m_nPeckDismantle = loaded.m_nPeckDismantle;
  m_nWaterLevelRise = loaded.m_nWaterLevelRise;
  m_nWaterPressure = loaded.m_nWaterPressure;
  m_nWaterPerStep = loaded.m_nWaterPerStep;
  m_nWaterRiseAuto = loaded.m_nWaterRiseAuto;
  m_nGroundWater = loaded.m_nGroundWater;
  m_nHapWallMerged = loaded.m_nHapWallMerged;
  m_nHapWallNotMerged = loaded.m_nHapWallNotMerged;
  m_nHapWallWhole = loaded.m_nHapWallWhole;
  m_nFlag = loaded.m_nFlag;
  m_dWidthBackFill = loaded.m_dWidthBackFill;
  m_dElasticBackFill = loaded.m_dElasticBackFill;
  // The previous entries pass to loaded and are deleted at the end of this method, so pointers
  // obtained from the Get methods before a load must not be used afterwards.
  SwapLists(loaded);
}

// clang-format off
CConstructionSlab* CKsarAnaysisConstruction::AddSlab(LONG nPos) { return AddOwnedAt<CConstructionSlab>(m_arrSlab, nPos); }
CConstructionSlab* CKsarAnaysisConstruction::GetSlab(LONG nIndex) const { return GetOwnedAt<CConstructionSlab>(m_arrSlab, nIndex); }
// Changes the slab list alone. Orders and catalogue entries refer to slabs by index, so the
// indices of later slabs in them have to be brought in line by the caller; the same holds for
// walls and stands.
void CKsarAnaysisConstruction::RemoveSlab(LONG nIndex) { RemoveOwnedAt(m_arrSlab, nIndex); }
CConstructionWall* CKsarAnaysisConstruction::AddWall(LONG nPos) { return AddOwnedAt<CConstructionWall>(m_arrWall, nPos); }
CConstructionWall* CKsarAnaysisConstruction::GetWall(LONG nIndex) const { return GetOwnedAt<CConstructionWall>(m_arrWall, nIndex); }
void CKsarAnaysisConstruction::RemoveWall(LONG nIndex) { RemoveOwnedAt(m_arrWall, nIndex); }
CConstructionStand* CKsarAnaysisConstruction::AddStand(LONG nPos) { return AddOwnedAt<CConstructionStand>(m_arrStand, nPos); }
CConstructionStand* CKsarAnaysisConstruction::GetStand(LONG nIndex) const { return GetOwnedAt<CConstructionStand>(m_arrStand, nIndex); }
void CKsarAnaysisConstruction::RemoveStand(LONG nIndex) { RemoveOwnedAt(m_arrStand, nIndex); }
CConstructionStep* CKsarAnaysisConstruction::AddStep(LONG nPos) { return AddOwnedAt<CConstructionStep>(m_arrStep, nPos); }
CConstructionStep* CKsarAnaysisConstruction::GetStep(LONG nIndex) const { return GetOwnedAt<CConstructionStep>(m_arrStep, nIndex); }
// Leaves the other steps' numbers and the water and back-fill records as they are;
// SetStepArrangeRemove is the call that removes a step along with its records and closes the gap.
void CKsarAnaysisConstruction::RemoveStep(LONG nIndex) { RemoveOwnedAt(m_arrStep, nIndex); }
CConstructionWater* CKsarAnaysisConstruction::AddWater(LONG nPos) { return AddOwnedAt<CConstructionWater>(m_arrWater, nPos); }
CConstructionWater* CKsarAnaysisConstruction::GetWater(LONG nIndex) const { return GetOwnedAt<CConstructionWater>(m_arrWater, nIndex); }
void CKsarAnaysisConstruction::RemoveWater(LONG nIndex) { RemoveOwnedAt(m_arrWater, nIndex); }
CConstructionHapWall* CKsarAnaysisConstruction::AddHapWall(LONG nPos) { return AddOwnedAt<CConstructionHapWall>(m_arrHapWall, nPos); }
CConstructionHapWall* CKsarAnaysisConstruction::GetHapWall(LONG nIndex) const { return GetOwnedAt<CConstructionHapWall>(m_arrHapWall, nIndex); }
void CKsarAnaysisConstruction::RemoveHapWall(LONG nIndex) { RemoveOwnedAt(m_arrHapWall, nIndex); }
CConstructionStepData* CKsarAnaysisConstruction::AddStepData(LONG nPos) { return AddOwnedAt<CConstructionStepData>(m_arrStepData, nPos); }
CConstructionStepData* CKsarAnaysisConstruction::GetStepData(LONG nIndex) const { return GetOwnedAt<CConstructionStepData>(m_arrStepData, nIndex); }
void CKsarAnaysisConstruction::RemoveStepData(LONG nIndex) { RemoveOwnedAt(m_arrStepData, nIndex); }
// clang-format on

LONG CKsarAnaysisConstruction::GetTypeStandSunnex(LONG nIndex)
{
  // The lookup has a side effect: it writes the keyword into the stand's m_strType and returns 1
  // for the anchored kinds, 0 for struts and rakers. An index without a stand gives -1. A kind
  // that is not in the table gives 1 and leaves the text as it was.
  CConstructionStand* pStand = GetStand(nIndex);
  if (!pStand)
    return -1;
  // clang-format off
  struct Keyword { ConstructionStandKind kind; const char* text; LONG nAnchored; };
  static constexpr Keyword kKeywords[] = {
    {ConstructionStandKind::StrutOld, "Strut",    0},
    {ConstructionStandKind::Strut,    "Strut",    0},
    {ConstructionStandKind::TieCable, "Ticable",  1},
    {ConstructionStandKind::Anchor,   "Anchor",   1},
    {ConstructionStandKind::Raker,    "Raker",    0},
    {ConstructionStandKind::RockBolt, "Rockbolt", 1},
    {ConstructionStandKind::SoilNail, "SoilNail", 1},
  };
  // clang-format on
  for (const Keyword& k : kKeywords)
    if (static_cast<LONG>(k.kind) == pStand->m_nType)
    {
      pStand->m_strType = k.text;
      return k.nAnchored;
    }
  return 1;
}

CConstructionStepData* CKsarAnaysisConstruction::GetStepDataType(LONG nType, LONG nIndex, LONG nRemove) const
{
  // A linear search that returns the first match. All three values are needed, since a support can
  // have both an install and a removal entry under the same kind and index.
  for (INT_PTR i = 0; i < m_arrStepData.GetSize(); ++i)
  {
    auto* p = static_cast<CConstructionStepData*>(m_arrStepData[i]);
    if (p->m_nType == nType && p->m_nIndex == nIndex && p->m_nRemove == nRemove)
      return p;
  }
  return nullptr;
}

void CKsarAnaysisConstruction::SetConstructionSave(LONG nStep, LONG nOrder, LONG nData)
{
  // Does nothing unless the step, the order and the catalogue entry all exist. The order's own
  // number and value are not touched.
  CConstructionStep* pStep = GetStep(nStep);
  CConstructionOrder* pOrder = pStep ? pStep->GetOrder(nOrder) : nullptr;
  const CConstructionStepData* pData = GetStepData(nData);
  if (!pOrder || !pData)
    return;
  pOrder->m_nType = pData->m_nType;
  pOrder->m_nIndex = pData->m_nIndex;
  pOrder->m_nRemove = pData->m_nRemove;
  pOrder->m_strName = pData->m_strName;
  pOrder->m_nIndexCopy = pData->m_nIndex;
  constexpr LONG kSupport = 2;
  // Only a step whose single order installs a support becomes kind 2. In other cases the kind
  // stays as it was; it is not set back here when a different entry is chosen later.
  if (pStep->GetOrderaSize() == 1 && pData->m_nType == kSupport && pData->m_nRemove == 0)
    pStep->m_nStepType = 2;
}

void CKsarAnaysisConstruction::SetStepArrange()
{
  if (m_arrStep.GetSize() == 0)
    return;
  // The first step keeps its number and the others follow without gaps in list order: 4, 7, 9
  // becomes 4, 5, 6.
  const LONG nFirst = GetStep(0)->m_nStep;
  std::vector<LONG> oldNumbers;
  std::vector<LONG> newNumbers;
  for (INT_PTR i = 0; i < m_arrStep.GetSize(); ++i)
  {
    CConstructionStep* pStep = GetStep(static_cast<LONG>(i));
    oldNumbers.push_back(pStep->m_nStep);
    newNumbers.push_back(nFirst + static_cast<LONG>(i));
    pStep->m_nStep = newNumbers.back();
  }
  // Runs after the loop because it needs the complete lists of old and new numbers, paired by
  // position. The steps already carry the new numbers, so the old ones survive only in oldNumbers.
  RenumberStepRecords<CConstructionWater>(m_arrWater, oldNumbers, newNumbers);
  RenumberStepRecords<CConstructionHapWall>(m_arrHapWall, oldNumbers, newNumbers);
}

void CKsarAnaysisConstruction::SetStepArrangeRemove(LONG k)
{
  CConstructionStep* pRemoved = GetStep(k);
  if (!pRemoved)
    return;
  // The number is saved first because RemoveStep deletes the step that pRemoved points to.
  const LONG nRemoved = pRemoved->m_nStep;
  // The removed step's own records go before the shift below; otherwise the next step's records
  // would come down to the same number and two records would share it.
  RemoveOwnedAt(m_arrWater, FindStepRecord<CConstructionWater>(m_arrWater, nRemoved));
  RemoveOwnedAt(m_arrHapWall, FindStepRecord<CConstructionHapWall>(m_arrHapWall, nRemoved));
  RemoveStep(k);
  // Goes upward so that each number is free before the next step moves into it. Removing step 6
  // from 5, 6, 7, 8 first turns step 7 and its records into 6, then step 8 into 7. Going downward,
  // the records of 8 would become 7 while those of step 7 still carried that number.
  for (INT_PTR i = k; i < m_arrStep.GetSize(); ++i)
  {
    CConstructionStep* pStep = GetStep(static_cast<LONG>(i));
    // The records are looked up with the step's old number, so the step itself is decremented
    // last. A step may have no water or back-fill record.
    const INT_PTR nWater = FindStepRecord<CConstructionWater>(m_arrWater, pStep->m_nStep);
    if (nWater >= 0)
      --StepOf<CConstructionWater>(m_arrWater, nWater);
    const INT_PTR nHapWall = FindStepRecord<CConstructionHapWall>(m_arrHapWall, pStep->m_nStep);
    if (nHapWall >= 0)
      --StepOf<CConstructionHapWall>(m_arrHapWall, nHapWall);
    --pStep->m_nStep;
  }
}

void CKsarAnaysisConstruction::SetStepWaterWallArrange(int bUp)
{
  // Any non-zero bUp shifts up, including a negative one. The steps' own numbers are not changed
  // here, so the link by number holds only if the steps move by the same amount.
  const LONG nDelta = bUp ? 1 : -1;
  for (INT_PTR i = 0; i < m_arrWater.GetSize(); ++i)
    StepOf<CConstructionWater>(m_arrWater, i) += nDelta;
  for (INT_PTR i = 0; i < m_arrHapWall.GetSize(); ++i)
    StepOf<CConstructionHapWall>(m_arrHapWall, i) += nDelta;
}

void CKsarAnaysisConstruction::GetPrevStepOrder(CVectorArray& vArrOut, LONG n) const
{
  // The output is cleared first, so it is empty when n is 0 or negative; an n beyond the last step
  // takes all steps.
  vArrOut.RemoveAll();
  for (LONG i = 0; i < n && i < GetStepSize(); ++i)
  {
    const CConstructionStep* pStep = GetStep(i);
    for (LONG j = 0; j < pStep->GetOrderaSize(); ++j)
      if (const CConstructionOrder* pOrder = pStep->GetOrder(j))
        vArrOut.Add(CVector(pOrder->m_nType, pOrder->m_nIndex, pOrder->m_nRemove));
  }
}
