// The construction-stage model: the excavation model's soils, wall and stages, the permanent
// structure's slabs and walls, the supports of the construction stages and one stage per
// construction step, numbered on from the excavation stages.
#include "Fem/KsarSectionFem.h"

#include "Fem/PeckStage.h"
#include "Fem/SectionFemSide.h"

#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <memory>

namespace
{

// Extends a wall model with the construction sequence. Supports, slabs and walls go in before the
// stages, because a stage refers to them only by kind, coded by these constants, and 1-based
// number. MakeSlabWall returns such numbers by data index, whereas SupportNumber recounts the
// stands and so depends on the support loops adding records in stand order. BuildConstructModel
// fixes the order of calls, and MakeStepData_Construct continues the numbering from the stages
// MakeStepData has left in the model.
constexpr LONG kEntryStrut = 0, kEntryAnchor = 1, kEntrySlab = 2, kEntryWall = 3;

LONG Kind(const CConstructionStand& stand)
{
  return stand.m_nType;
}

bool IsAnchorKind(LONG nKind)
{
  using K = ConstructionStandKind;
  // A kind not listed here counts as a strut, so this split must agree with GetTypeStandSunnex,
  // which sorts the stands when the records are added; otherwise SupportNumber would point at the
  // wrong record.
  return nKind == static_cast<LONG>(K::TieCable) || nKind == static_cast<LONG>(K::Anchor) ||
         nKind == static_cast<LONG>(K::RockBolt) || nKind == static_cast<LONG>(K::SoilNail);
}

// The model's anchor kind code of a construction stand kind.
LONG AnchorCode(LONG nKind)
{
  switch (static_cast<ConstructionStandKind>(nKind))
  {
  case ConstructionStandKind::RockBolt:
    return 1;
  case ConstructionStandKind::TieCable:
    return 2;
  case ConstructionStandKind::SoilNail:
    return 3;
  // Anchor itself takes 0, together with any kind not named above.
  default:
    return 0;
  }
}

// Number (1-based) of construction stand i among the model records of its kind (struts and rakers,
// or the anchor kinds), which are added in stand order.
LONG SupportNumber(const CKsarAnaysisConstruction& data, LONG i)
{
  const CConstructionStand* pStand = data.GetStand(i);
  if (!pStand)
    return 0;
  const bool bAnchor = IsAnchorKind(Kind(*pStand));
  LONG n = 0;
  // Stand i is included in the count, which makes the result 1-based. For strut, anchor, strut,
  // index 2 counts stands 0 and 2 and gives 2, while index 1 gives 1. Null stands are not counted,
  // just as they get no record.
  for (LONG k = 0; k <= i; ++k)
  {
    const CConstructionStand* p = data.GetStand(k);
    if (p && IsAnchorKind(Kind(*p)) == bAnchor)
      ++n;
  }
  return n;
}

// Adds an installed (or removed) entry when the stage has room.
void AddEntry(CStepData_DAVOR& stage, BOOL bRemove, LONG nKind, LONG nNumber)
{
  LONG* kinds = bRemove ? stage.m_nRemoveKind : stage.m_nConstructKind;
  LONG* numbers = bRemove ? stage.m_nRemoveNumber : stage.m_nConstructNumber;
  for (int i = 0; i < CStepData_DAVOR::SUPPORT_ENTRIES; ++i)
  {
    // A negative number marks a free slot, so entries fill from the front in the order of the
    // calls.
    if (numbers[i] < 0)
    {
      kinds[i] = nKind;
      numbers[i] = nNumber;
      stage.SetFlag(bRemove ? DavorCard::Remove : DavorCard::Construction, TRUE);
      return;
    }
  }
}

} // namespace

BOOL CKsarSectionFem::MakeInputData_Construct(const CString& strPath)
{
  return MakeInputData(strPath, 1);
}

BOOL CKsarSectionFem::BuildConstructModel(CSide& side)
{
  CKsarAnaysisConstruction* pData = side.pSite->GetConstructionByEla(side.nSection);
  if (!pData)
  {
    AddMessage("설계 단면의 시공단계 자료가 없습니다.");
    return FALSE;
  }
  CTDM_Manager* pModel = side.pModel;
  CKsarSoilElasticAnalySis* pInput = side.pInput;
  CString title;
  title.Format("%s_%s_단면%d_%d_시공단계", side.pStd->m_strProject[0], side.pSite->GetName(),
               static_cast<int>(side.nSection + 1), static_cast<int>(side.nSideNumber + 1));
  pModel->m_strTitle = title;
  MakeSoilLayer(side, pInput, pModel);
  // A model for the other solver gets only its title and soil layers here; the records below are
  // for DAVOR.
  if (pModel->m_nSolver != CTDM_Manager::kSolverDavor)
    return CheckFinite(*pModel);
  MakeProfile(side, pInput, pModel);
  MakeVWall(side, pInput, pModel);
  MakeStrut_Construct(side, *pData, pModel);
  MakeAnchor_Construct(side, *pData, pModel);
  const CRecordNumbers slabs = MakeSlabWall(side, *pData, pModel, TRUE);
  const CRecordNumbers walls = MakeSlabWall(side, *pData, pModel, FALSE);
  // One gap for the whole wall goes into the model itself. MakeStepData_Construct tests the same
  // two settings with the second one reversed, so the model-wide and the per-stage gap never apply
  // together.
  const BOOL bGapForAll = pData->m_nHapWallNotMerged != 0 && pData->m_nHapWallWhole != 0;
  pModel->m_bGap = bGapForAll ? 1 : 0;
  pModel->m_dGap = bGapForAll ? pData->m_dWidthBackFill : 0.0;
  pModel->m_dEGap = bGapForAll ? side.Pressure(pData->m_dElasticBackFill) : 0.0;
  // The excavation stages must exist before the construction stages are made: their count gives
  // the next stage number, and the first of them supplies the initial water level.
  MakeStepData(side, pInput, pModel, 1);
  MakeStepData_Construct(side, *pData, pModel, slabs, walls);
  // A refused record fails the build even when every value in the model is finite.
  return m_bRefused ? FALSE : CheckFinite(*pModel);
}

CKsarSectionFem::CRecordNumbers CKsarSectionFem::MakeSlabWall(const CSide& side,
                                                              CKsarAnaysisConstruction& data,
                                                              CTDM_Manager* pModel, int bSlabs)
{
  // The shift is in mm and the record depths in m. A shift of 500 puts a slab recorded at 3.0 into
  // the model at 3.5.
  const double dShift = side.dDatumShift * kMPerMm;
  CRecordNumbers numbers;
  if (bSlabs)
  {
    for (LONG i = 0; i < data.GetSlabSize(); ++i)
    {
      // A slab without length has no stiffness: the engine refuses it, so it is left out like one
      // without thickness.
      const CConstructionSlab* p = data.GetSlab(i);
      const bool bAdd = p && p->m_dThick != 0.0 && p->m_dLength != 0.0;
      if (bAdd)
        pModel->AddSlab(p->m_dDepth + dShift, p->m_dThick, p->m_dLength);
      // An entry is pushed for a skipped or null slab too, so that positions stay equal to data
      // indices. Added, skipped, added gives 1, 0, 2.
      numbers.push_back(bAdd ? static_cast<LONG>(pModel->m_arrSlab.GetSize()) : 0);
    }
    return numbers;
  }
  for (LONG i = 0; i < data.GetWallSize(); ++i)
  {
    const CConstructionWall* p = data.GetWall(i);
    // Equal top and bottom depths mean a wall without height, which is left out like one without
    // thickness.
    const bool bAdd = p && p->m_dThick != 0.0 && p->m_dDepthTop != p->m_dDepthBottom;
    if (bAdd)
      pModel->AddWall(p->m_dDepthTop + dShift, p->m_dDepthBottom + dShift);
    numbers.push_back(bAdd ? static_cast<LONG>(pModel->m_arrWall.GetSize()) : 0);
  }
  return numbers;
}

void CKsarSectionFem::MakeStrut_Construct(const CSide& side, CKsarAnaysisConstruction& data,
                                          CTDM_Manager* pModel)
{
  for (LONG i = 0; i < data.GetStandSize(); ++i)
  {
    const CConstructionStand* p = data.GetStand(i);
    if (!p || data.GetTypeStandSunnex(i) == 1)
      continue;
    const LONG nKind = Kind(*p);
    CStrutCard strut;
    strut.dDepth = p->m_dDepth + side.dDatumShift * kMPerMm;
    strut.dArea = p->m_dArea;
    strut.dLength = p->m_dLength;
    strut.dSpacing = p->m_dSpacing;
    strut.dPrestress = side.Force(p->m_dStressInit);
    strut.dLossRate = p->m_dLossRate;
    strut.dAngle = p->m_dAngle;
    // Kinds other than Raker, the old strut included, go in as 0; the old strut is told apart by
    // bDeck below.
    strut.nKind = nKind == static_cast<LONG>(ConstructionStandKind::Raker) ? 1 : 0;
    strut.nCatalogue = p->m_nIndexMember;
    strut.bDeck = nKind == static_cast<LONG>(ConstructionStandKind::StrutOld);
    pModel->Add(strut);
  }
}

void CKsarSectionFem::MakeAnchor_Construct(const CSide& side, CKsarAnaysisConstruction& data,
                                           CTDM_Manager* pModel)
{
  for (LONG i = 0; i < data.GetStandSize(); ++i)
  {
    const CConstructionStand* p = data.GetStand(i);
    // This is the reverse of the test in MakeStrut_Construct, so a stand that is not null lands in
    // exactly one of the two record lists.
    if (!p || data.GetTypeStandSunnex(i) != 1)
      continue;
    CAnchorCard anchor;
    anchor.dDepth = p->m_dDepth + side.dDatumShift * kMPerMm;
    anchor.dArea = p->m_dArea;
    anchor.dAngle = p->m_dAngle;
    anchor.dLength = p->m_dLength;
    anchor.dSpacing = p->m_dSpacing;
    anchor.dPrestress = side.Force(p->m_dStressInit);
    anchor.dLossRate = p->m_dLossRate;
    anchor.nKind = AnchorCode(Kind(*p));
    anchor.strName = p->m_strType;
    pModel->Add(anchor);
  }
}

void CKsarSectionFem::MakeStepData_Construct(const CSide& side, CKsarAnaysisConstruction& data,
                                             CTDM_Manager* pModel, const CRecordNumbers& slabs,
                                             const CRecordNumbers& walls)
{
  const double dShift = side.dDatumShift * kMPerMm;
  // The final excavation of the input is below the ground at the side; the deck's depths are below
  // the wall top.
  const double dFinal = side.pInput->m_dDepthFinal * kMPerMm + dShift;
  const CStepData_DAVOR* pFirst = pModel->m_arrStepDAVOR.GetSize() > 0
                                      ? static_cast<const CStepData_DAVOR*>(pModel->m_arrStepDAVOR[0])
                                      : nullptr;
  // Stays 0 when there is no first stage or it carries no water level; it later serves as the
  // upper limit for the automatic level.
  const double g0 = pFirst && pFirst->IsFlag(DavorCard::Gwl) ? pFirst->m_dGWL1 : 0.0;
  const BOOL bWaterPerStep = data.m_nWaterPerStep != 0;
  const BOOL bWaterRecords = data.m_nGroundWater != 0;
  const BOOL bLevels = data.m_nWaterLevelRise != 0;
  const BOOL bGapPerStep = data.m_nHapWallNotMerged != 0 && data.m_nHapWallWhole == 0;
  // With four stages already in the model the first construction stage is number 5.
  LONG nNext = static_cast<LONG>(pModel->m_arrStepDAVOR.GetSize()) + 1;
  LONG nHapWall = 0;
  // Kept outside the step loop, so a step that adds no slab or wall still has the depth of an
  // earlier one.
  double L = 0.0;

  auto addWater = [&](CStepData_DAVOR& stage, LONG nStep)
  {
    for (LONG i = 0; i < data.GetWaterSize(); ++i)
    {
      const CConstructionWater* w = data.GetWater(i);
      // Records are matched by their step number, not by position. If several match, the last
      // one's levels win, while pressure points accumulate.
      if (!w || w->m_nStep != nStep)
        continue;
      if (bLevels)
      {
        stage.SetFlag(DavorCard::Gwl, TRUE);
        stage.m_dGWL1 = w->m_dLevelBack;
        stage.m_dGWL2 = w->m_dLevelExcav;
        stage.m_dGWL3 = side.UnitWeight(w->m_dUnitWeight);
      }
      else
      {
        stage.SetFlag(DavorCard::WaterPressure, TRUE);
        for (const auto& [y, p] : {std::pair{w->m_dY1, w->m_dP1}, {w->m_dY2, w->m_dP2}, {w->m_dY3, w->m_dP3}})
        {
          stage.m_arrWaterDepth.Add(y);
          stage.m_arrWaterPressure.Add(side.Pressure(p));
        }
      }
    }
  };

  for (LONG s = 0; s < data.GetStepSize(); ++s)
  {
    CConstructionStep* pStep = data.GetStep(s);
    if (!pStep)
      continue;
    // A step whose only order installs a support becomes type 2. The change is written into the
    // construction data itself, not into a copy.
    if (pStep->GetOrderaSize() == 1 && pStep->GetOrder(0) && pStep->GetOrder(0)->m_nType == 2 &&
        pStep->GetOrder(0)->m_nRemove == 0)
      pStep->m_nStepType = 2;
    // Skipped before nNext is advanced, so the stage numbers stay without gaps.
    if (pStep->m_nStepType < 0 || pStep->m_nStepType > 2)
      continue;
    auto pStage = std::make_unique<CStepData_DAVOR>();
    CStepData_DAVOR& stage = *pStage;
    stage.m_nStep = nNext++;
    stage.SetFlag(DavorCard::Excavation, TRUE);
    stage.m_dExcavation = dFinal;
    const BOOL bRemoval = pStep->m_nStepType == 1;
    for (LONG o = 0; o < pStep->GetOrderaSize(); ++o)
    {
      const CConstructionOrder* pOrder = pStep->GetOrder(o);
      if (!pOrder)
        continue;
      if (pOrder->m_nType == 2)
      {
        // A removal step takes only removal orders, and the other types take only installations.
        if ((pOrder->m_nRemove != 0) != (bRemoval != FALSE))
          continue;
        const CConstructionStand* pStand = data.GetStand(pOrder->m_nIndex);
        if (!pStand)
          continue;
        AddEntry(stage, bRemoval, IsAnchorKind(Kind(*pStand)) ? kEntryAnchor : kEntryStrut,
                 SupportNumber(data, pOrder->m_nIndex));
        continue;
      }
      if (pStep->m_nStepType != 0)
        continue;
      const bool bSlab = pOrder->m_nType == 0;
      const CRecordNumbers& numbers = bSlab ? slabs : walls;
      // An index outside the list is treated like a record left out of the model: number 0, then a
      // message.
      const LONG nNumber = pOrder->m_nIndex >= 0 && pOrder->m_nIndex < static_cast<LONG>(numbers.size())
                               ? numbers[static_cast<std::size_t>(pOrder->m_nIndex)]
                               : 0;
      if (nNumber == 0)
      {
        CString text;
        text.Format("시공단계 %d의 %s은(는) %s 해석 모델에 넣지 않았습니다.", static_cast<int>(pStep->m_nStep + 1),
                    bSlab ? "슬래브" : "벽체", bSlab ? "두께나 길이가 없어" : "두께가 없거나 상단과 하단이 같아");
        AddMessage(text);
        continue;
      }
      AddEntry(stage, FALSE, bSlab ? kEntrySlab : kEntryWall, nNumber);
      // The last slab or wall order of the step decides L, whatever its depth. A nonzero number
      // proves that the record exists, so the pointer needs no test.
      if (bSlab)
        L = data.GetSlab(pOrder->m_nIndex)->m_dDepth + dShift;
      else
        L = data.GetWall(pOrder->m_nIndex)->m_dDepthTop + dShift;
    }

    switch (pStep->m_nStepType)
    {
    case 0:
      stage.m_strTitle = "SLAB OR WALL 설치";
      if (bWaterPerStep)
      {
        if (bWaterRecords)
          addWater(stage, pStep->m_nStep);
        if (data.m_nWaterRiseAuto != 0)
        {
          // Depths grow downward, so the larger value is the lower level: a slab at 2 with a
          // first-stage level of 3 gives 3. This runs after addWater and replaces any levels set
          // there.
          L = std::max(L, g0);
          // Only the first water record's unit weight is used; without that record no automatic
          // level is set.
          if (const CConstructionWater* w = data.GetWater(0))
          {
            stage.SetFlag(DavorCard::Gwl, TRUE);
            stage.m_dGWL1 = L;
            stage.m_dGWL2 = L;
            stage.m_dGWL3 = side.UnitWeight(w->m_dUnitWeight);
          }
        }
        if (bGapPerStep)
        {
          // The index moves on even when the record is missing or switched off, so later steps
          // keep their own records.
          const CConstructionHapWall* pGap = data.GetHapWall(nHapWall++);
          if (pGap && pGap->m_nHap != 0)
          {
            stage.m_dGap = pGap->m_dWidth;
            stage.m_dEGap = side.Pressure(pGap->m_dElastic);
          }
        }
      }
      break;
    case 1:
      stage.m_strTitle = "지보재 삭제";
      if (bWaterPerStep && bWaterRecords)
        addWater(stage, pStep->m_nStep);
      break;
    default:
      stage.m_strTitle = "지보재 설치";
      break;
    }
    // The stage is complete before the model's array takes the raw pointer; until then the
    // unique_ptr frees it on an early exit.
    pModel->m_arrStepDAVOR.Add(pStage.release());
  }

  if (data.m_nPeckDismantle != 0)
  {
    std::unique_ptr<CStepData_DAVOR> pPeck = MakePeckStage(nNext, data.m_nPeckMethodDismantle);
    // MakePeckStage sets no excavation, so the final depth is added here as for the other
    // construction stages.
    pPeck->SetFlag(DavorCard::Excavation, TRUE);
    pPeck->m_dExcavation = dFinal;
    pModel->m_arrStepDAVOR.Add(pPeck.release());
  }
}
