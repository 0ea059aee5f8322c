// The construction-stage page's model edits.
#include "ConstructionStage/ConstructionStageEdits.h"

#include "AnalysisRun/AnalysisInputState.h"
#include "ExcavationStage/DefaultElasticData.h"

#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Driver/KsarCalcStd.h"
#include "Fem/KsarSectionFem.h"
#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"

#include "MessageBox.h"
#include "Units/LengthUnits.h"

// Applies each page edit to the construction model found by an analysis index, either directly on
// the model or, for slabs, supports and orders, through the section that owns the side. GetModel
// and GetSideIndex resolve that index and most edits return without effect when they find nothing.
// Edits that depend on the analysis model get it from EnsureAnalysisModel and fill it with
// BuildAnalysisModel, which leaves its text in m_strMessages. ApplyRecommended runs
// BringModelsInLine first, so that it works on models that match their sections. Root, site and
// calc are held by reference and must outlive this object.
CConstructionStageEdits::CConstructionStageEdits(CKsarDataStd& root, CKsarObj& site, CKsarCalcStd& calc)
    : m_root(root), m_site(site), m_calc(calc)
{
}

LONG CConstructionStageEdits::GetSideIndex(LONG g) const
{
  // The result counts sides within their section, whereas g counts analyses over the site. A
  // result of 0 or more also proves that GetAnalysisByElas(g) is not null, which Add and Delete
  // rely on when they dereference it.
  return m_site.GetAnalysisByElas(g) && m_site.GetSoilElasticAnalySis(g) ? m_site.GetAnalysisSoilInfoIndex(g)
                                                                         : -1;
}

CKsarAnaysisConstruction* CConstructionStageEdits::GetModel(LONG g) const
{
  return m_site.GetSoilElasticAnalySis(g) ? m_site.GetConstructionByEla(g) : nullptr;
}

CTDM_Manager* CConstructionStageEdits::EnsureAnalysisModel(LONG g)
{
  // A model that exists is returned untouched. Only a missing one leads to the costly path below,
  // which remakes the models of every section and not just the one of g.
  if (CTDM_Manager* pModel = m_site.GetSoilTDMManager(g, TRUE))
    return pModel;
  // The defaults go in before the sections make their models from the site's inputs.
  SetDefaultElasticData(m_site);
  for (LONG i = 0; i < m_site.GetDesignSecSize(); ++i)
  {
    CKsarMapSoilAnalysis* pSection = m_site.GetDesingSec(i);
    if (!pSection)
      continue;
    pSection->MakeTDM();
    pSection->MakeConTDM();
  }
  // The second lookup can still give null, so callers test the result.
  return m_site.GetSoilTDMManager(g, TRUE);
}

BOOL CConstructionStageEdits::BuildAnalysisModel(LONG g)
{
  // Emptied before any return, so FALSE with no messages means that the input or the model was
  // missing, not that the build failed.
  m_strMessages.Empty();
  CKsarSoilElasticAnalySis* pInput = m_site.GetSoilElasticAnalySis(g);
  CTDM_Manager* pModel = pInput ? m_site.GetSoilTDMManager(g, TRUE) : nullptr;
  if (!pModel)
    return FALSE;
  // The calc must point at g before m_pSectionFem is used. The site number is the one the calc
  // already holds, so it has to name the same site as m_site.
  m_calc.PointAt(&m_root, m_calc.m_nSite, g);
  pModel->SetSolver(CTDM_Manager::kSolverDavor);
  const BOOL bBuilt = m_calc.m_pSectionFem->BuildInputModel(1);
  // The messages are taken after a successful build too, so text in them does not by itself mean
  // failure.
  m_strMessages = JoinAnalysisLines(m_calc.m_pSectionFem->GetMessages());
  return bBuilt;
}

void CConstructionStageEdits::SwitchPeckExcavation(LONG g, BOOL bOn)
{
  CKsarAnaysisConstruction* pModel = GetModel(g);
  if (!pModel)
    return;
  // Call this only when the switch really changes, because every call shifts the numbers by one.
  // Steps 1, 2, 3 become 2, 3, 4 when it goes on and 1, 2, 3 again when it goes off.
  pModel->m_nPeckExcav = bOn ? 1 : 0;
  if (!EnsureAnalysisModel(g))
    return;
  BuildAnalysisModel(g);
  for (LONG i = 0; i < pModel->GetStepSize(); ++i)
    pModel->GetStep(i)->m_nStep += bOn ? 1 : -1;
  pModel->SetStepWaterWallArrange(bOn ? 1 : 0);
}

void CConstructionStageEdits::SwitchGroundWater(LONG g, BOOL bOn)
{
  CKsarAnaysisConstruction* pModel = GetModel(g);
  if (!pModel)
    return;
  pModel->m_nGroundWater = bOn ? 1 : 0;
  // The first record is removed until none is left, since the size shrinks with each removal.
  // Switching on adds no record.
  if (!bOn)
    while (pModel->GetWaterSize() > 0)
      pModel->RemoveWater(0);
}

void CConstructionStageEdits::ApplyLevelForms(LONG g)
{
  // With g below 0 the walk starts at 0 and ends at the first index without an analysis. With g =
  // 2 the body runs once, for n = 2.
  for (LONG n = g < 0 ? 0 : g; g < 0 ? m_site.GetSoilElasticAnalySis(n) != nullptr : n == g; ++n)
  {
    CKsarAnaysisConstruction* pModel = GetModel(n);
    const CKsarAnalysisSoilInfo* pSide = m_site.GetAnalysisSoilInfoByAna(n);
    if (!pModel || !pSide)
      continue;
    // Level and depth mirror each other about this reference, so one subtraction serves both ways:
    // with a reference of 10, level 4 gives depth 10 - 4 = 6, and depth 6 gives level 4 again.
    const double dReference = pSide->m_dGroundLevel * kMPerMm;
    const BOOL bLevels = m_site.m_nStructDepthType == 1;
    for (LONG i = 0; i < pModel->GetSlabSize(); ++i)
    {
      CConstructionSlab* pSlab = pModel->GetSlab(i);
      // A wall belongs to the slab of the same index. It may be null, in which case only the slab
      // is converted.
      CConstructionWall* pWall = pModel->GetWall(i);
      if (bLevels)
      {
        pSlab->m_dDepth = dReference - pSlab->m_dLevel;
        if (pWall)
        {
          pWall->m_dDepthTop = dReference - pWall->m_dLevelTop;
          pWall->m_dDepthBottom = dReference - pWall->m_dLevelBottom;
        }
      }
      else
      {
        pSlab->m_dLevel = dReference - pSlab->m_dDepth;
        if (pWall)
        {
          pWall->m_dLevelTop = dReference - pWall->m_dDepthTop;
          pWall->m_dLevelBottom = dReference - pWall->m_dDepthBottom;
        }
      }
    }
  }
}

BOOL CConstructionStageEdits::Add(LONG g, int nTab, LONG nStep, LONG nType, LONG nKind)
{
  const LONG k = GetSideIndex(g);
  if (k < 0 || !GetModel(g) || nTab > kTabStep)
    return FALSE;
  CKsarDanmyun* pDanmyun = m_site.GetAnalysisByElas(g)->GetDanmyun();
  // The site is set only where the section has none, so one already in place is kept.
  if (!pDanmyun->GetTempObj())
    pDanmyun->SetTempObj(&m_site);
  if (nTab == kTabStructure)
    pDanmyun->AddConstructionStructure(k);
  else if (nTab == kTabSupport)
    pDanmyun->AddConstructionStand(k, nType, nKind);
  else
    pDanmyun->AddConstructionStep(k, nStep);
  return TRUE;
}

void CConstructionStageEdits::Delete(LONG g, int nTab, LONG nStep, int nRow)
{
  const LONG k = GetSideIndex(g);
  CKsarAnaysisConstruction* pModel = GetModel(g);
  // The tab range also guards the index into kHeaderRows, which has entries for tabs 0 to 3 only.
  if (k < 0 || !pModel || nTab < kTabStructure || nTab > kTabWater)
    return;
  // Grid row 5 is record 5 - 3 = 2 on the structure tab, but record 5 - 1 = 4 on the support tab.
  const LONG nIndex = nRow - kHeaderRows[nTab];
  CKsarDanmyun* pDanmyun = m_site.GetAnalysisByElas(g)->GetDanmyun();
  if (nTab == kTabStructure)
    pDanmyun->RemoveConstructionStructure(k, nIndex);
  else if (nTab == kTabSupport)
    pDanmyun->RemoveConstructionStand(k, nIndex);
  else if (nTab == kTabStep)
  {
    if (CConstructionStep* pStep = pModel->GetStep(nStep))
      pStep->RemoveOrder(nIndex);
  }
  else
    pModel->RemoveWater(nIndex);
}

void CConstructionStageEdits::AddStep(LONG g, LONG nStep)
{
  CKsarAnaysisConstruction* pModel = GetModel(g);
  if (!pModel)
    return;
  const CTDM_Manager* pAnalysis = EnsureAnalysisModel(g);
  if (!pAnalysis)
    return;
  // A model that already holds results is not built again, so those results stay.
  if (!pAnalysis->m_bResult)
    BuildAnalysisModel(g);
  // nStep counts from 0, so a step added after step 2 goes in at index 3. Renumbering has to
  // follow the insertion to take in the new step.
  pModel->AddStep(nStep + 1);
  pModel->SetStepArrange();
}

void CConstructionStageEdits::DeleteStep(LONG g, LONG nStep)
{
  if (CKsarAnaysisConstruction* pModel = GetModel(g))
    pModel->SetStepArrangeRemove(nStep);
}

BOOL InsertWaterStep(CKsarAnaysisConstruction& model, LONG nStepNumber, CString& strMessage)
{
  strMessage.Empty();
  // The scan relies on records in ascending step order and keeps them so. With records 1, 3, 5, a
  // new 4 stops at position 2 and goes in before 5, a new 6 runs off the end and is passed as -1
  // to be appended, and a new 3 is refused before anything changes.
  LONG nPos = 0;
  for (; nPos < model.GetWaterSize(); ++nPos)
  {
    const LONG nHas = model.GetWater(nPos)->m_nStep;
    if (nHas == nStepNumber)
    {
      strMessage = CConstructionStageEdits::kDuplicateWater;
      return FALSE;
    }
    if (nHas > nStepNumber)
      break;
  }
  model.AddWater(nPos < model.GetWaterSize() ? nPos : -1)->m_nStep = nStepNumber;
  return TRUE;
}

BOOL CConstructionStageEdits::AddWaterStep(LONG g, LONG nStepNumber, CString& strMessage)
{
  strMessage.Empty();
  CKsarAnaysisConstruction* pModel = GetModel(g);
  // Without a model the result is FALSE with an empty message, which tells this case from a
  // duplicate.
  return pModel ? InsertWaterStep(*pModel, nStepNumber, strMessage) : FALSE;
}

void CConstructionStageEdits::BringModelsInLine()
{
  // This pass comes before the one over the supports, because a model made anew here has none and
  // is then filled there. Sections whose counts agree keep their records.
  for (LONG i = 0; i < m_site.GetDesignSecSize(); ++i)
  {
    const CKsarMapSoilAnalysis* pSection = m_site.GetDesingSec(i);
    CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
    if (pDanmyun && pDanmyun->GetConstructionSize() != pDanmyun->GetAnalysisSoilInfoSize())
      pDanmyun->SetDataDefaultConstruction();
  }
  // A model whose supports were never entered takes them from its section, as the recommendation
  // gives them: its deck would name supports it does not define.
  for (LONG n = 0; m_site.GetSoilElasticAnalySis(n); ++n)
    if (const CKsarAnaysisConstruction* pModel = GetModel(n); pModel && pModel->GetStandSize() == 0)
      m_site.SetDataDefaultConstruction_Stand(n);
}

void CConstructionStageEdits::ApplyRecommended(LONG g, BOOL bAll, LONG nScope)
{
  const auto asks = [](const char* pszQuestion)
  { return AfxMessageBox(pszQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES; };
  BOOL bStructures = FALSE, bSupports = FALSE;
  // One answer covers structures and supports in the full scope. The step, water and merged-wall
  // scopes delete neither, so they ask nothing.
  if (nScope == kScopeAll)
    bStructures = bSupports = asks(kAskAll);
  else if (nScope == kScopeStructure)
    bStructures = asks(kAskStructure);
  else if (nScope == kScopeSupport)
    bSupports = asks(kAskSupport);
  const auto in = [nScope](std::initializer_list<LONG> scopes)
  {
    for (LONG s : scopes)
      if (s == nScope)
        return true;
    return false;
  };

  // Done whatever the answer was, and before the loop, so the model pointers fetched there are not
  // ones this call replaces.
  BringModelsInLine();
  for (LONG n = 0; m_site.GetSoilElasticAnalySis(n); ++n)
  {
    CKsarAnaysisConstruction* pModel = GetModel(n);
    if (!pModel || (!bAll && n != g))
      continue;
    // Both flags are set for every scope, also after "No".
    pModel->m_nPeckExcav = 0;
    pModel->m_nPeckDismantle = 1;
    if (bStructures)
    {
      while (pModel->GetSlabSize() > 0)
        pModel->RemoveSlab(0);
      while (pModel->GetWallSize() > 0)
        pModel->RemoveWall(0);
    }
    if (bSupports)
      m_site.SetDataDefaultConstruction_Stand(n);
    if (in({kScopeAll, kScopeStep, kScopeStepWaterHapWall}))
    {
      const CTDM_Manager* pAnalysis = EnsureAnalysisModel(n);
      if (pAnalysis && !pAnalysis->m_bResult)
        BuildAnalysisModel(n);
      // The catalogue of works is refreshed after the structures and supports above have changed,
      // and before the steps whose orders draw on it.
      m_site.SetDataDefaultConstruction_StepData(n);
      m_site.SetDataDefaultConstrutcion_Step(n);
      m_site.SetDataDefaultConstrutcion_Water(n);
      m_site.SetDataDefaultConstrutcion_HapWall(n);
    }
    // The water scope skips the step block and reaches only this call, so the steps stay as
    // entered.
    if (in({kScopeAll, kScopeWater, kScopeStepWaterHapWall}))
      m_site.SetDataDefaultConstrutcion_Water(n);
    if (in({kScopeAll, kScopeHapWall, kScopeStepWaterHapWall}))
      m_site.SetDataDefaultConstrutcion_HapWall(n);
  }
}
