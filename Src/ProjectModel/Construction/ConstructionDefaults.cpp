// Default step data, steps, water and merged-wall records of a construction-stage model.
#include "Construction/ConstructionDefaults.h"

#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Section/KsarDanmyunStand.h"

#include "String.h"

#include <optional>

namespace
{
// Rebuilds the default records of a construction model from its slabs, walls and stands. Step data
// comes first, because the step builder takes order names and ordinals from it and falls back to
// its own counters where none is found. Water and merged-wall records come last, since they are
// derived from the finished steps and refer to them by step number. Each generator first deletes
// the records of its own sort, so running it again replaces them instead of adding to them.
enum class EItem : std::int32_t
{
  Slab = 0,
  Wall = 1,
  Support = 2,
};

enum class EStepKind : std::int32_t
{
  Structure = 0,
  Removal = 1,
  Install = 2,
};

BOOL IsSlabPresent(const CConstructionSlab* p)
{
  return p && p->m_dThick != 0.0;
}

// A wall whose top and bottom depths coincide counts as absent even when it has a thickness.
BOOL IsWallPresent(const CConstructionWall* p)
{
  return p && p->m_dThick != 0.0 && p->m_dDepthTop != p->m_dDepthBottom;
}

// Both ends are included, so a stand exactly on the border of two ranges belongs to both: with 0
// to 3 and 3 to 6, depth 3 is held twice. dTop must not exceed dBottom, or nothing is held.
struct SRange
{
  double dTop = 0.0;
  double dBottom = 0.0;
  BOOL Holds(double d) const { return dTop <= d && d <= dBottom; }
};

// Steps and orders of one generation: running order number and the text counters.
class CStepBuilder
{
public:
  CStepBuilder(CKsarAnaysisConstruction& model, LONG nFirstStep) : m_model(model), m_nStep(nFirstStep) {}

  // Only structure steps get the three flags set, and the water and merged-wall generators select
  // by them. Without a range the step's two values are left as AddStep made them.
  CConstructionStep* NewStep(EStepKind kind, const SRange* pRange)
  {
    CConstructionStep* p = m_model.AddStep(-1);
    p->m_nStep = m_nStep++;
    p->m_nStepType = static_cast<LONG>(kind);
    p->m_nStructure = kind == EStepKind::Structure ? 1 : 0;
    p->m_nFlag1 = p->m_nStructure;
    p->m_nFlag2 = p->m_nStructure;
    if (pRange)
    {
      p->m_dValue1 = pRange->dTop;
      p->m_dValue2 = pRange->dBottom;
    }
    return p;
  }

  // The counter moves on even when the name came from the step data, so a later fallback name
  // still carries the right number.
  void AddStructureOrder(CConstructionStep* pStep, EItem item, LONG nIndex)
  {
    CConstructionOrder* p = NewOrder(pStep, item, nIndex, 0);
    LONG& nCounter = item == EItem::Slab ? m_nSlabText : m_nWallText;
    if (const CConstructionStepData* pData = m_model.GetStepDataType(static_cast<LONG>(item), nIndex, 0))
      p->m_strName = pData->m_strName;
    else
      p->m_strName.Format(item == EItem::Slab ? CString("Slab %d 설치") : CString("Wall %d 설치"), nCounter + 1);
    ++nCounter;
  }

  // With step data, its name and ordinal are used and the counters stay put. Otherwise struts and
  // anchors count separately: the first strut reads "Strut 1" but stores the value 0.
  void AddSupportOrder(CConstructionStep* pStep, LONG nStand, LONG nRemove)
  {
    CConstructionOrder* p = NewOrder(pStep, EItem::Support, nStand, nRemove);
    const LONG nFamily = m_model.GetTypeStandSunnex(nStand);
    if (const CConstructionStepData* pData = m_model.GetStepDataType(static_cast<LONG>(EItem::Support), nStand, nRemove))
    {
      p->m_strName = pData->m_strName;
      p->m_nValue = pData->m_nOrdinal;
      return;
    }
    LONG& nCounter = nFamily == 0 ? m_nStrutText : m_nAnchorText;
    p->m_strName.Format(SupportText(nFamily, nRemove), nCounter + 1);
    p->m_nValue = nCounter++;
  }

  static CString SupportText(LONG nFamily, LONG nRemove)
  {
    if (nFamily == 0)
      return nRemove ? CString("Strut %d 해체") : CString("Strut %d 설치");
    return nRemove ? CString("Anchor %d 해체") : CString("Anchor %d 설치");
  }

private:
  CKsarAnaysisConstruction& m_model;
  LONG m_nStep;
  // Runs on through all steps of one generation; it does not restart with a new step.
  LONG m_nOrder = 0;
  LONG m_nSlabText = 0;
  LONG m_nWallText = 0;
  LONG m_nStrutText = 0;
  LONG m_nAnchorText = 0;

  CConstructionOrder* NewOrder(CConstructionStep* pStep, EItem item, LONG nIndex, LONG nRemove)
  {
    CConstructionOrder* p = pStep->AddOrder(-1);
    p->m_nNumber = m_nOrder++;
    p->m_nType = static_cast<LONG>(item);
    p->m_nIndex = nIndex;
    p->m_nIndexCopy = nIndex;
    p->m_nRemove = nRemove;
    return p;
  }
};

// nFromSection must match exactly: the step generator asks with 1 for stands it only removes and
// with 0 for stands it also installs.
BOOL AnyStand(const CKsarAnaysisConstruction& m, const SRange& r, LONG nFromSection, BOOL bSkipRaker)
{
  for (LONG i = 0; i < m.GetStandSize(); ++i)
  {
    const CConstructionStand* p = m.GetStand(i);
    if (p->m_nFromSection != nFromSection || !r.Holds(p->m_dDepth))
      continue;
    if (bSkipRaker && p->m_nType == static_cast<LONG>(ConstructionStandKind::Raker))
      continue;
    return TRUE;
  }
  return FALSE;
}

// One step of the kind with an order for every stand of that origin in the range, last stand first.
void AddStandStep(CStepBuilder& b, CKsarAnaysisConstruction& m, EStepKind kind, const SRange& r, LONG nFromSection)
{
  CConstructionStep* pStep = b.NewStep(kind, nullptr);
  const LONG nRemove = kind == EStepKind::Removal ? 1 : 0;
  for (LONG i = m.GetStandSize() - 1; i >= 0; --i)
  {
    const CConstructionStand* p = m.GetStand(i);
    if (p->m_nFromSection == nFromSection && r.Holds(p->m_dDepth))
      b.AddSupportOrder(pStep, i, nRemove);
  }
}
} // namespace

// Returns -1 for a section kind that has no construction counterpart.
LONG GetConstructionStandKind(LONG nDanmyunKind)
{
  switch (static_cast<EDanmyunStandType>(nDanmyunKind))
  {
  case EDanmyunStandType::Strut:
    return static_cast<LONG>(ConstructionStandKind::Strut);
  case EDanmyunStandType::TieCable:
    return static_cast<LONG>(ConstructionStandKind::TieCable);
  case EDanmyunStandType::EarthAnchor:
    return static_cast<LONG>(ConstructionStandKind::Anchor);
  case EDanmyunStandType::Raker:
    return static_cast<LONG>(ConstructionStandKind::Raker);
  case EDanmyunStandType::SoilNail:
    return static_cast<LONG>(ConstructionStandKind::SoilNail);
  case EDanmyunStandType::RockBolt:
    return static_cast<LONG>(ConstructionStandKind::RockBolt);
  default:
    return -1;
  }
}

void MakeDefaultConstructionStepData(CKsarAnaysisConstruction& m)
{
  while (m.GetStepDataSize() > 0)
    m.RemoveStepData(m.GetStepDataSize() - 1);
  const auto add = [&m](const CString& strName, EItem item, LONG nIndex, LONG nRemove, LONG nOrdinal) {
    CConstructionStepData* p = m.AddStepData(-1);
    p->m_strName = strName;
    p->m_nType = static_cast<LONG>(item);
    p->m_nIndex = nIndex;
    p->m_nRemove = nRemove;
    p->m_nOrdinal = nOrdinal;
  };
  // Names count only the slabs present, while nIndex keeps the position in the model: with slabs 0
  // and 2 present, slab 2 is named "Slab 2" and keeps index 2.
  LONG a = 1;
  for (LONG i = 0; i < m.GetSlabSize(); ++i)
    if (IsSlabPresent(m.GetSlab(i)))
    {
      CString s;
      s.Format("Slab %d 설치", a++);
      add(s, EItem::Slab, i, 0, 0);
    }
  LONG b = 1;
  for (LONG i = 0; i < m.GetWallSize(); ++i)
    if (IsWallPresent(m.GetWall(i)))
    {
      CString s;
      s.Format("Wall %d 설치", b++);
      add(s, EItem::Wall, i, 0, 0);
    }
  LONG q = 0;
  LONG p = 0;
  for (LONG i = 0; i < m.GetStandSize(); ++i)
  {
    const LONG f = m.GetTypeStandSunnex(i);
    if (f < 0)
      continue;
    // Installation and removal of one stand share an ordinal, which advances once per stand in its
    // family: strut, anchor, strut get 0, 0, 1.
    LONG& n = f == 0 ? q : p;
    CString s;
    // Stands that come from the section get a removal entry only; the others get both.
    if (m.GetStand(i)->m_nFromSection == 0)
    {
      s.Format(CStepBuilder::SupportText(f, 0), n + 1);
      add(s, EItem::Support, i, 0, n);
    }
    s.Format(CStepBuilder::SupportText(f, 1), n + 1);
    add(s, EItem::Support, i, 1, n);
    ++n;
  }
}

void MakeDefaultConstructionSteps(CKsarAnaysisConstruction& m, LONG nFirstStep)
{
  while (m.GetStepSize() > 0)
    m.RemoveStep(m.GetStepSize() - 1);
  CStepBuilder b(m, nFirstStep);
  // Range of the last level handled. Its stands are taken out when the next level is built, so it
  // is empty until one level is done.
  std::optional<SRange> remembered;
  for (LONG e = 0; e < m.GetSlabSize(); ++e)
  {
    // Slab and wall with the same index form one level; a level lacking either record, or with
    // neither present, is skipped and leaves the remembered range as it was.
    const CConstructionWall* pW = m.GetWall(e);
    const CConstructionSlab* pB = m.GetSlab(e);
    if (!pW || !pB)
      continue;
    const BOOL bW = IsWallPresent(pW);
    const BOOL bB = IsSlabPresent(pB);
    if (!bW && !bB)
      continue;
    const SRange r{pW->m_dDepthTop, pW->m_dDepthBottom};
    const BOOL bX = bW && AnyStand(m, r, 1, FALSE);
    const BOOL bC = bW && AnyStand(m, r, 0, FALSE);
    // A raker alone does not call for this removal step, but once another stand does, AddStandStep
    // lists every matching stand in the range, rakers included.
    const BOOL bR = bW && remembered && AnyStand(m, *remembered, 0, TRUE);
    // The first level places its slab before the section stands come out and its wall after that,
    // so the wall needs a second structure step when there are such stands. Later levels remove
    // first, then build wall and slab in one step.
    if (e == 0)
    {
      CConstructionStep* pS1 = b.NewStep(EStepKind::Structure, &r);
      if (bB)
        b.AddStructureOrder(pS1, EItem::Slab, 0);
      if (bX)
        AddStandStep(b, m, EStepKind::Removal, r, 1);
      if (bW)
      {
        CConstructionStep* pWallStep = pS1;
        if (bX)
        {
          pWallStep = b.NewStep(EStepKind::Structure, &r);
          // Only the first flag is cleared; the step still counts as a structure step and still
          // gets a water record.
          pWallStep->m_nFlag1 = 0;
        }
        b.AddStructureOrder(pWallStep, EItem::Wall, 0);
      }
      if (bC)
        AddStandStep(b, m, EStepKind::Install, r, 0);
    }
    else
    {
      if (bX)
        AddStandStep(b, m, EStepKind::Removal, r, 1);
      if (bR)
        AddStandStep(b, m, EStepKind::Removal, *remembered, 0);
      CConstructionStep* pStep = b.NewStep(EStepKind::Structure, &r);
      if (bW)
        b.AddStructureOrder(pStep, EItem::Wall, e);
      if (bB)
        b.AddStructureOrder(pStep, EItem::Slab, e);
      if (bC)
        AddStandStep(b, m, EStepKind::Install, r, 0);
    }
    remembered = r;
  }
}

// Needs the steps to exist already; with none, only the settings are written. Both water levels
// start at the top of the step's range.
void MakeDefaultConstructionWater(CKsarAnaysisConstruction& m)
{
  m.m_nGroundWater = 1;
  m.m_nWaterRiseAuto = 0;
  m.m_nWaterPerStep = 1;
  m.m_nWaterLevelRise = 1;
  m.m_nWaterPressure = 0;
  while (m.GetWaterSize() > 0)
    m.RemoveWater(m.GetWaterSize() - 1);
  for (LONG i = 0; i < m.GetStepSize(); ++i)
  {
    const CConstructionStep* pStep = m.GetStep(i);
    if (!pStep->m_nStructure || !pStep->m_nFlag2)
      continue;
    CConstructionWater* p = m.AddWater(-1);
    p->m_nStep = pStep->m_nStep;
    p->m_dLevelBack = pStep->m_dValue1;
    p->m_dLevelExcav = pStep->m_dValue1;
    p->m_dUnitWeight = 1.0;
  }
}

// Gives each structure step a record with the same width and modulus as the model-wide back fill,
// so the separate wall step of the first level gets its own as well.
void MakeDefaultConstructionHapWall(CKsarAnaysisConstruction& m)
{
  constexpr double kWidth = 1.0;
  constexpr double kModulus = 1000.0;
  while (m.GetHapWallSize() > 0)
    m.RemoveHapWall(m.GetHapWallSize() - 1);
  m.m_nHapWallMerged = 1;
  m.m_nHapWallNotMerged = 0;
  m.m_nHapWallWhole = 0;
  m.m_dWidthBackFill = kWidth;
  m.m_dElasticBackFill = kModulus;
  for (LONG i = 0; i < m.GetStepSize(); ++i)
  {
    const CConstructionStep* pStep = m.GetStep(i);
    if (!pStep->m_nStructure)
      continue;
    CConstructionHapWall* p = m.AddHapWall(-1);
    p->m_nStep = pStep->m_nStep;
    p->m_dWidth = kWidth;
    p->m_dElastic = kModulus;
  }
}
