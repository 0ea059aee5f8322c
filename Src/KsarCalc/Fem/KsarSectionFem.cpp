// Building and writing the analysis model of a section side: the look-ups every step shares, the
// order of the steps per analysis program, the checks before a deck is written.
#include "Fem/KsarSectionFem.h"

#include "Fem/SectionFemSide.h"
#include "Fem/SideMembers.h"
#include "Fem/SupportOrdinal.h"

#include "Driver/KsarCalcStd.h"

#include "Ground/KsarGeologicColSec.h"
#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Section/StageDepthDefaults.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include "BoringData.h"
#include "Units/UnitText.h"
#include "Units/LengthUnits.h"

#include <cmath>
#include <initializer_list>

namespace
{

// Fills the analysis model of a section side from the project's input and hands it to the model's
// own writer. MakeInputData calls BuildInputModel, which has Prepare gather the records into a
// CSide, then runs the steps of the model's solver or of construction mode; the deck is written
// only when the build succeeded. The steps share that CSide, its model, the message list and the
// refusal flag, so Prepare has to come first: it clears the last two and empties the model.
constexpr const char kSolverTitle[] = "%s_%s_단면%d_%d";

} // namespace

// Takes a figure in tonf/m² and converts it to the unit the project uses for that quantity, so a
// value must go through here only once.
double CKsarSectionFem::CSide::Soil(double d) const
{
  return GetValueUnitChange(d, "tonf/m²", pStd->GetStringUnitType("tonf/m²"), kUnitGravity);
}

double CKsarSectionFem::CSide::Force(double d) const
{
  return GetValueUnitChange(d, "tonf", pStd->GetStringUnitType("tonf"), kUnitGravity);
}

double CKsarSectionFem::CSide::Pressure(double d) const
{
  return pStd->GetValueUnitTon_M2(d);
}

double CKsarSectionFem::CSide::UnitWeight(double d) const
{
  return pStd->GetValueUnitTon_M3(d);
}

void CKsarSectionFem::AddMessage(const CString& strText)
{
  m_arrMessage.Add(strText);
}

// Collects the records into side and stops at the first one missing, leaving a message for the
// user. The model is emptied only after the last check, so a failed call leaves the previous model
// contents in place.
BOOL CKsarSectionFem::Prepare(CSide& side, int nMode)
{
  m_arrMessage.RemoveAll();
  m_bRefused = FALSE;
  if (!m_pCalcStd || !m_pCalcStd->m_pDataStd || !m_pCalcStd->m_pTempObj)
  {
    AddMessage("해석할 현장이 지정되지 않았습니다.");
    return FALSE;
  }
  // The result is not tested here because the null checks below tell the user which record is
  // missing. The refresh must precede reading the target, whose pointers may be out of date after
  // a project change.
  m_pCalcStd->RefreshSide();
  side.pStd = m_pCalcStd->m_pDataStd;
  side.pSite = m_pCalcStd->m_pTempObj;
  side.nSection = m_pCalcStd->m_nSection;
  side.bSI = side.pStd->IsSI();
  CKsarObj& site = *side.pSite;
  const CAnalysisTarget& target = m_pCalcStd->GetSide();
  side.pSection = target.pSection;
  side.pDanmyun = target.pDanmyun;
  side.pInfo = target.pSide;
  if (!side.pSection || !side.pDanmyun || !side.pInfo)
  {
    AddMessage("해석할 설계 단면이 없습니다.");
    return FALSE;
  }
  side.pInput = target.pInput;
  if (!side.pInput)
  {
    AddMessage("설계 단면의 해석 입력 자료가 없습니다.");
    return FALSE;
  }
  // Mode 1 selects the construction-stage model, any other mode the normal one. MakeInputData
  // repeats this choice, and the two must agree or it would write a model that was not just built.
  side.pModel = site.GetSoilTDMManager(side.nSection, nMode == 1 ? TRUE : FALSE);
  if (!side.pModel)
  {
    AddMessage("설계 단면의 해석 모델이 없습니다.");
    return FALSE;
  }
  side.pWall = target.pWall;
  if (!side.pWall)
  {
    AddMessage("설계 단면의 흙막이 벽체가 없습니다.");
    return FALSE;
  }
  if (side.pInput->GetSizeSoilLayer() == 0)
  {
    AddMessage("설계 단면의 해석 입력에 지층 자료가 없습니다.");
    return FALSE;
  }
  side.nSideNumber = site.GetAnalysisSoilInfoIndex(side.nSection);
  side.nSectionNumber = site.GetIdxAnalysis(side.pSection);

  // The column at the side, topped at the side's ground level: its water depth is then measured
  // from the same ground as the layers and the supports.
  const CVector vPos(side.pInfo->m_vPos.x, side.pInfo->m_vPos.y, side.pInfo->m_vPos.z * kMPerMm);
  const std::unique_ptr<CKsarGeologicColSec> pColumn =
      side.pStd->GetGeoColSecInfo(vPos, 1, side.pInfo->m_dGroundLevel * kMPerMm);
  const CBoringDataEx* pBoring = pColumn ? pColumn->GetBoringDataEx() : nullptr;
  // A missing boring is not an error: the boring and water fields keep the values CSide starts
  // with and the build goes on.
  if (pBoring)
  {
    side.bBoring = TRUE;
    side.dBoringTop = pBoring->m_dELTop;
    side.bWater = pBoring->m_bWater ? TRUE : FALSE;
    side.dWaterLevel = pBoring->m_dELWater;
  }

  // The side's wall top follows its side pile as laid out, as the input's defaults take it; its
  // tip is the input's final excavation and embedment, so the model and the checks read one wall.
  CDPoint ptTop, ptBottom;
  side.pDanmyun->GetSoilWallPos(side.nSideNumber, ptTop, ptBottom);
  // Height of the wall top above the side's ground level, negative when it lies below. It is added
  // to the final depth before comparing with the support levels.
  side.dDatumShift = side.pInfo->m_ptWallTop.y - side.pInfo->m_dGroundLevel;
  side.arrDigging = GetSupportChain(*side.pDanmyun, *side.pInfo, *side.pInput);
  // The stage list must match the support levels the excavation reaches: its defaults are taken
  // again (the rest of the input, soil constants included, stays the user's), before the wall's
  // tip is read from them.
  INT_PTR nReached = 0;
  // Counting stops at the first deeper level, so the chain has to run downwards. With a final
  // depth of 10000 and a shift of 500 the limit is 10500: levels 2000, 6000, 10200 and 11000 give
  // 3, and a stage list of 2 entries is then too short.
  while (nReached < side.arrDigging.GetSize() &&
         side.arrDigging[nReached].y <= side.pInput->m_dDepthFinal + side.dDatumShift)
    ++nReached;
  if (nReached > 0 && side.pInput->m_arrDepthSupport.GetSize() < nReached)
  {
    // This changes the project's own input record, not a copy, so the new stages remain after the
    // build; the message tells the user. A list longer than the reached count is left alone.
    SetDefaultStageDepths(site, *side.pDanmyun, side.nSideNumber, *side.pInfo, *side.pInput);
    AddMessage("지보 단수가 바뀌어 해석 입력의 굴착 단계를 기본값으로 다시 정했습니다.");
  }
  // The wall is analysed down to the final excavation and the embedment below it, as the
  // excavation-stage page shows them: without either there is no wall to analyse.
  if (!(side.pInput->m_dDepthFinal > 0.0) || !(side.pInput->m_dEmbedLength > 0.0))
  {
    CString text;
    text.Format("설계 단면 해석 입력의 최종 굴착깊이(%.0f mm)와 근입장(%.0f mm)은 0보다 커야 합니다.",
                side.pInput->m_dDepthFinal, side.pInput->m_dEmbedLength);
    AddMessage(text);
    return FALSE;
  }
  side.dHeight = GetAnalysedWallLength(*side.pInfo, *side.pInput);
  side.pDeckGirder = FindDeckStrutGirder(*side.pDanmyun, side.arrDigging);

  CTDM_Manager& model = *side.pModel;
  // Everything from an earlier build goes before the steps add their records; otherwise repeated
  // builds would pile up duplicates.
  model.RemoveAllData();
  CString title;
  // Both numbers are stored from 0 and shown from 1: project A, site B, section 0 and side 1 give
  // "A_B_단면1_2".
  title.Format(kSolverTitle, side.pStd->m_strProject[0], site.GetName(), side.nSectionNumber + 1,
               side.nSideNumber + 1);
  model.m_strTitle = title;
  model.m_nUnit = side.pStd->m_nUnitType;
  return TRUE;
}

// Mode 1 leaves through BuildConstructModel, whose result is returned as it is. Other modes make
// the soil layers first, for either solver, then the solver's own members.
BOOL CKsarSectionFem::BuildInputModel(int nMode)
{
  CSide side;
  if (!Prepare(side, nMode))
    return FALSE;
  if (nMode == 1)
    return BuildConstructModel(side);
  CKsarSoilElasticAnalySis* pInput = side.pInput;
  CTDM_Manager* pModel = side.pModel;
  MakeSoilLayer(side, pInput, pModel);
  if (pModel->m_nSolver == CTDM_Manager::kSolverDavor)
  {
    MakeProfile(side, pInput, pModel);
    MakeVWall(side, pInput, pModel);
    MakeStrut(side, pInput, pModel);
    MakeAnchor(side, pInput, pModel);
    MakeStepData(side, pInput, pModel, nMode);
  }
  else if (pModel->m_nSolver == CTDM_Manager::kSolverExcav)
  {
    MakeLoadData_Excav(side, pInput, pModel);
    MakeVWall_Excav(side, pInput, pModel);
    MakeAnchorStrut_Excav(side, pInput, pModel);
    MakeWale_Excav(side, pInput, pModel);
    MakeWall_Excav(side, pInput, pModel);
    if (side.bWater)
    {
      pModel->m_bWater = 1;
      // The sign is turned: a water level of -3.5 is stored as 3.5. Without water these three
      // model fields are not set here.
      pModel->m_dWater1 = -side.dWaterLevel;
      pModel->m_dWater3 = 1.0;
    }
    MakeConstructionData(side, pInput, pModel);
  }
  // The refusal flag is read once, after the steps have run, so a refusal does not cut the
  // sequence short. The number check runs only on a model that was not refused.
  return m_bRefused ? FALSE : CheckFinite(*pModel);
}

// Builds afresh on each call, so the deck reflects the current input; when the build fails, no
// writing is attempted and the messages give the reason.
BOOL CKsarSectionFem::MakeInputData(const CString& strPath, int nMode)
{
  if (!BuildInputModel(nMode))
    return FALSE;
  CKsarObj& site = *m_pCalcStd->m_pTempObj;
  return WriteDeck(*site.GetSoilTDMManager(m_pCalcStd->m_nSection, nMode == 1 ? TRUE : FALSE), strPath);
}

BOOL CKsarSectionFem::WriteDeck(CTDM_Manager& model, const CString& strPath)
{
  if (model.MakeInputData(strPath))
    return TRUE;
  AddMessage("해석 입력 파일을 쓰지 못했습니다: " + strPath);
  return FALSE;
}

namespace
{

// Infinities fail as well as NaN. An empty list passes, so a stage without pressure points or
// loads is accepted.
bool AllFinite(std::initializer_list<double> values)
{
  for (double d : values)
  {
    if (!std::isfinite(d))
      return false;
  }
  return true;
}

bool AllFinite(const CDoubleArray& values)
{
  for (INT_PTR i = 0; i < values.GetSize(); ++i)
  {
    if (!std::isfinite(values[i]))
      return false;
  }
  return true;
}

} // namespace

// The loops share the text bad: once it is filled, the remaining loops are skipped, so the user is
// told of the first bad record only. An empty text at the end means success.
BOOL CKsarSectionFem::CheckFinite(const CTDM_Manager& model)
{
  // The engine refuses a deck with a number it cannot read; the record is named instead.
  CString bad;
  for (INT_PTR i = 0; bad.IsEmpty() && i < model.m_arrSoil.GetSize(); ++i)
  {
    const CModelData_Soil& r = *model.m_arrSoil[i];
    if (!AllFinite({r.m_dValue1, r.m_dValue2, r.m_dValue3, r.m_dValue4, r.m_dValue5, r.m_dValue6, r.m_dValue7,
                    r.m_dValue8, r.m_dValue9, r.m_dValue10, r.m_dValue11, r.m_dValue12, r.m_dValue13}))
      bad.Format("%d번째 지층(%s)", static_cast<int>(i + 1), r.m_strName);
  }
  for (INT_PTR i = 0; bad.IsEmpty() && i < model.m_arrProfile.GetSize(); ++i)
  {
    if (!std::isfinite(model.m_arrProfile[i]->m_dDepth))
      bad.Format("%d번째 지층 깊이", static_cast<int>(i + 1));
  }
  for (INT_PTR i = 0; bad.IsEmpty() && i < model.m_arrVWall.GetSize(); ++i)
  {
    const CModelData_VWall& r = *model.m_arrVWall[i];
    if (!AllFinite({r.m_dValue1, r.m_dValue2, r.m_dValue3, r.m_dValue4, r.m_dValue5, r.m_dValue6, r.m_dValue7,
                    r.m_dValue8, r.m_dExcavValue1, r.m_dExcavValue2, r.m_dExcavValue3, r.m_dExcavValue4,
                    r.m_dExcavValue5, r.m_dExcavValue6, r.m_dExcavValue7, r.m_dExcavValue8}))
      bad.Format("%d번째 벽체", static_cast<int>(i + 1));
  }
  for (INT_PTR i = 0; bad.IsEmpty() && i < model.m_arrStrut.GetSize(); ++i)
  {
    const CModelData_Strut& r = *model.m_arrStrut[i];
    if (!AllFinite({r.m_dValue1, r.m_dValue2, r.m_dValue3, r.m_dValue4, r.m_dValue5, r.m_dValue6, r.m_dValue7,
                    r.m_dValue8}))
      bad.Format("%d번째 버팀보", static_cast<int>(i + 1));
  }
  for (INT_PTR i = 0; bad.IsEmpty() && i < model.m_arrAnchor.GetSize(); ++i)
  {
    const CModelData_Anchor& r = *model.m_arrAnchor[i];
    if (!AllFinite({r.m_dValue1, r.m_dValue2, r.m_dValue3, r.m_dValue4, r.m_dValue5, r.m_dValue6, r.m_dValue7,
                    r.m_dValue8}))
      bad.Format("%d번째 앵커", static_cast<int>(i + 1));
  }
  for (INT_PTR i = 0; bad.IsEmpty() && i < model.m_arrSlab.GetSize(); ++i)
  {
    const CModelData_Slab& r = *model.m_arrSlab[i];
    if (!AllFinite({r.m_dValue1, r.m_dValue2, r.m_dValue3}))
      bad.Format("%d번째 슬래브", static_cast<int>(i + 1));
  }
  for (INT_PTR i = 0; bad.IsEmpty() && i < model.m_arrWall.GetSize(); ++i)
  {
    const CModelData_Wall& r = *model.m_arrWall[i];
    if (!AllFinite({r.m_dValue1, r.m_dValue2}))
      bad.Format("%d번째 구조물 벽체", static_cast<int>(i + 1));
  }
  for (INT_PTR i = 0; bad.IsEmpty() && i < model.m_arrStepDAVOR.GetSize(); ++i)
  {
    // A stage is named by its own step number, whereas the other records are named by their
    // position counted from 1.
    const CStepData_DAVOR& r = *model.m_arrStepDAVOR[i];
    if (!AllFinite({r.m_dExcavation, r.m_dGWL1, r.m_dGWL2, r.m_dGWL3, r.m_dSurcharge1, r.m_dSurcharge2,
                    r.m_dLoad1, r.m_dLoad2, r.m_dSlope1, r.m_dSlope2, r.m_dGap, r.m_dEGap, r.m_dTheory3}) ||
        !AllFinite(r.m_arrEarthDepth) || !AllFinite(r.m_arrEarthPressure) || !AllFinite(r.m_arrWaterDepth) ||
        !AllFinite(r.m_arrWaterPressure) || !AllFinite(r.m_arrLoadPos1) || !AllFinite(r.m_arrLoadValue1))
      bad.Format("%d단계", static_cast<int>(r.m_nStep));
  }
  if (bad.IsEmpty())
    return TRUE;
  AddMessage("해석 모델의 " + bad + "에 숫자가 아닌 값이 있어 해석 입력을 만들 수 없습니다.");
  return FALSE;
}

// Maps a soil name to the solver's soil number by searching it for known words, so "매립토층" gives 3
// without an exact match.
LONG CKsarSectionFem::GetNumberSoilExcav(const CString& strSoilName)
{
  // clang-format off
  static const struct { const char* word; LONG number; } kinds[] = {
      {"점성토", 0}, {"사질토", 1}, {"풍화토", 2}, {"매립토", 3}, {"자갈", 4}, {"풍화암", 5},
      {"연암", 6},   {"경암", 7},   {"충적토", 8}, {"잔적토", 9}, {"운적토", 10},
  };
  // clang-format on
  for (const auto& kind : kinds)
  {
    // Table order decides when a name holds two words: "자갈 섞인 매립토" gives 3, not 4, because 매립토 is
    // listed before 자갈.
    if (strSoilName.Find(kind.word) >= 0)
      return kind.number;
  }
  // An empty or unrecognised name gets the same number as 사질토.
  return 1;
}
