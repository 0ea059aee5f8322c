// The loads, supports and stages of the EXCAV model. They are built by the DAVOR model's own steps
// on a DAVOR twin of the side and carried over, so both models describe the same wall: the same
// loads, supports in the same order with the same values, the same stage sequence. EXCAV values are
// tonf and m unconverted, section values in cm², depths negative downward.
#include "Fem/KsarSectionFem.h"

#include "Fem/SectionFemSide.h"
#include "Fem/SideMembers.h"

#include "Driver/KsarCalcStd.h"

#include "Davor/StepDataDAVOR.h"
#include "Catalogue/KsarDBDefault.h"
#include "Model/AnalysisData.h"
#include "Model/TDM_Manager.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Sections/DBMatBeam.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Units/CentimetreUnits.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <map>
#include <utility>

namespace
{

constexpr LONG kStrut = 0, kAnchor = 1;

// The factor of a converting function at 1 (the project's unit per tonf-based unit), 1 when none.
template <class F> double FactorOf(F convert)
{
  const double f = convert(1.0);
  return f != 0.0 ? f : 1.0;
}

CString PadName(CString name)
{
  while (name.GetLength() < 20)
    name += " ";
  return name;
}

// The support row of the i-th (0-based) DAVOR strut or anchor card: its prestress back in tonf
// (force is the project's force unit per tonf), installed at nStage, never removed.
template <class CARD> CExcavSupportCard SupportRowOf(const CARD& card, INT_PTR i, double force, LONG nStage)
{
  CExcavSupportCard row;
  row.nNumber = static_cast<LONG>(i + 1);
  row.dDepth = card.dDepth;
  row.dSpacing = card.dSpacing;
  row.dPrestress = card.dPrestress / force;
  row.dLossRate = card.dLossRate;
  row.nInstallStage = nStage;
  return row;
}

} // namespace

void CKsarSectionFem::MakeLoadData_Excav(const CSide& side, CKsarSoilElasticAnalySis* pInput,
                                         CTDM_Manager* pModel)
{
  // The DAVOR model's first-stage loads, in tonf/m² again: the surcharge as one uniform row, each
  // surface load as one row per segment of its polyline (steps, of no width, give no row).
  CStepData_DAVOR stage;
  MakeFirstStageLoads(side, *pInput, stage);
  CAnalysisData_Load& load = *pModel->m_pLoad;
  load.RemoveAll();
  if (stage.IsFlag(DavorCard::Surcharge))
  {
    const double q = stage.m_dSurcharge1 / FactorOf([&side](double d) { return side.Soil(d); });
    load.AddLoad(0.0, 0.0, q, q);
  }
  const double pressure = FactorOf([&side](double d) { return side.Pressure(d); });
  const CDoubleArray& xs = stage.m_arrLoadPos1;
  const CDoubleArray& qs = stage.m_arrLoadValue1;
  for (INT_PTR i = 0; i + 1 < xs.GetSize() && i + 1 < qs.GetSize(); ++i)
  {
    if (xs[i + 1] > xs[i])
      load.AddLoad(xs[i], xs[i + 1], qs[i] / pressure, qs[i + 1] / pressure);
  }
}

void CKsarSectionFem::MakeAnchorStrut_Excav(const CSide& side, CKsarSoilElasticAnalySis* pInput,
                                            CTDM_Manager* pModel)
{
  CTDM_Manager twin(0);
  twin.m_nUnit = pModel->m_nUnit;
  MakeStrut(side, pInput, &twin);
  MakeAnchor(side, pInput, &twin);
  MakeStepData(side, pInput, &twin, 0);

  // The stage sequence: an installation stage repeats the depth before it.
  std::map<std::pair<LONG, LONG>, LONG> installed; // (kind, 1-based number) -> stage
  m_arrExcavStageDepth.clear();
  double depth = 0.0;
  for (INT_PTR i = 0; i < twin.m_arrStepDAVOR.GetSize(); ++i)
  {
    const CStepData_DAVOR& s = *twin.m_arrStepDAVOR[i];
    if (s.IsFlag(DavorCard::Excavation))
      depth = s.m_dExcavation;
    if (s.IsFlag(DavorCard::Construction))
      installed[{s.m_nConstructKind[0], s.m_nConstructNumber[0]}] = static_cast<LONG>(i + 1);
    m_arrExcavStageDepth.push_back(depth);
  }
  m_dExcavWallFriction = twin.m_arrStepDAVOR.GetSize() > 0 ? twin.m_arrStepDAVOR[0]->m_dTheory3 : 0.0;
  // A support the excavation never reaches has no stage: number 2 is 0 (never installed).
  auto stageOf = [&installed](LONG kind, INT_PTR i)
  {
    const auto it = installed.find({kind, static_cast<LONG>(i + 1)});
    return it == installed.end() ? LONG{0} : it->second;
  };
  const double force = FactorOf([&side](double d) { return side.Force(d); });

  // Anchor rows (the four anchor kinds), then strut rows (the deck girder first, struts, rakers).
  for (INT_PTR i = 0; i < twin.m_arrAnchor.GetSize(); ++i)
  {
    const CAnchorCard a = twin.GetAnchorCard(i);
    CExcavAnchorCard row;
    row.dArea = a.dArea * kCm2PerM2;
    row.dLength = a.dLength;
    row.dAngle = a.dAngle;
    row.nKind = a.nKind;
    pModel->Add(row);
  }
  for (INT_PTR i = 0; i < twin.m_arrStrut.GetSize(); ++i)
  {
    const CStrutCard s = twin.GetStrutCard(i);
    CExcavStrutCard row;
    row.strName = PadName(s.nKind == 1 ? "   RAKER" : "   STRUT");
    row.dAngle = s.dAngle;
    row.dArea = s.dArea * kCm2PerM2;
    row.dLength = s.dLength;
    row.nNumber = static_cast<LONG>(i + 1);
    row.nKind = s.nKind;
    row.nCatalogue = s.nCatalogue;
    pModel->Add(row);
  }
  for (INT_PTR i = 0; i < twin.m_arrAnchor.GetSize(); ++i)
    pModel->Add(SupportRowOf(twin.GetAnchorCard(i), i, force, stageOf(kAnchor, i)));
  for (INT_PTR i = 0; i < twin.m_arrStrut.GetSize(); ++i)
    pModel->Add(SupportRowOf(twin.GetStrutCard(i), i, force, stageOf(kStrut, i)));
}

// Wales and permanent walls are not part of the excavation-stage wall analysis.
void CKsarSectionFem::MakeWale_Excav(const CSide&, CKsarSoilElasticAnalySis*, CTDM_Manager*) {}
void CKsarSectionFem::MakeWall_Excav(const CSide&, CKsarSoilElasticAnalySis*, CTDM_Manager*) {}

void CKsarSectionFem::MakeConstructionData(const CSide& side, CKsarSoilElasticAnalySis* /*pInput*/,
                                           CTDM_Manager* pModel)
{
  CStringArray keys;
  m_pCalcStd->GetSortBitKeyArrayByOutput(keys);
  const CKsarDBRetainingWall* pLast =
      keys.GetSize() > 0 ? side.pWall->GetDBDataBit(keys[keys.GetSize() - 1]) : nullptr;
  // A rolled side pile gives its flange width: the section of the side's pile.
  double B = 0;
  CDBMatBeam pile;
  CKsarDBDefault* pDB = m_pCalcStd->GetDBDefault();
  if (pLast && pLast->m_nSectionKind == 0 && pDB &&
      GetSidePileSection(*side.pWall, *side.pInfo, *pLast, *pDB, pile))
    B = pile.m_dB;
  // The wall ends at its tip: value 1 is the wall's length below the deepest stage.
  const double dDeepest = m_arrExcavStageDepth.empty() ? 0.0 : m_arrExcavStageDepth.back();
  pModel->m_nBottom1 = 1;
  pModel->m_nBottom2 = 11;
  pModel->m_nBottom3 = 2;
  pModel->m_dBottom1 = side.dHeight * kMPerMm - dDeepest;
  pModel->m_dBottom2 = B * kMPerMm;
  pModel->m_dBottom3 = pLast ? pLast->m_dSpace : 0.0;
  pModel->m_dBottom4 = 1.0;
  pModel->m_dBottom5 = 3.0;
  pModel->m_dBottom6 = 1.2;
  pModel->m_dBottom7 = 1.0;
  pModel->m_dBottom8 = side.pStd->m_nStressDecreaseMode == 1 ? 1.5 : 0.9;
  if (pModel->m_dBottom1 <= 0.0)
  {
    AddMessage("벽체 끝이 최종 굴착 깊이보다 얕아 EXCAV 해석 입력을 만들 수 없습니다.");
    m_bRefused = TRUE;
    return;
  }
  for (std::size_t i = 0; i < m_arrExcavStageDepth.size(); ++i)
  {
    CExcavStageCard stage;
    stage.nStage = static_cast<LONG>(i + 1);
    stage.dExcavation = -m_arrExcavStageDepth[i];
    if (i == 0)
    {
      // The earth-pressure theory chosen on the excavation-stage page.
      stage.nTheory = std::max<LONG>(side.pSite->m_nAnaOption1, 0);
      stage.dWallFriction = m_dExcavWallFriction;
    }
    pModel->Add(stage);
  }
}
