// Soil layers, profile, wall records and the EXCAV bottom condition of the analysis model.
#include "Fem/KsarSectionFem.h"

#include "Fem/SectionFemSide.h"
#include "Fem/SideMembers.h"

#include "Driver/KsarCalcStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "Model/TDM_Manager.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatSheetPile.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Units/CentimetreUnits.h"
#include "Units/LengthUnits.h"
#include "Units/StressUnits.h"

#include <cmath>
#include <vector>

namespace
{

// Wall types of the wall catalogue record.
constexpr LONG kTimber = 0, kEarthWall = 1, kShotcrete = 2, kCIP = 3, kSCW = 4, kDiaphragm = 5,
               kSheetPile = 6;

// Elastic modulus of the record's wall (kgf/cm²): the concrete's for a diaphragm wall, that of its
// composite section for a CIP wall (steel's, or the concrete's when converted to concrete), else
// steel's.
double WallModulus(const CKsarDataStd& std, const CKsarDBRetainingWall& record)
{
  if (record.m_nWallKind == kCIP)
    return record.GetModulusCIP(std.m_dEsSteel);
  return record.m_nWallKind == kDiaphragm ? record.m_dEc : std.m_dEsSteel;
}

// A concrete wall strip b × h (mm) in the centimetres of the EXCAV wall record: I = b·h³/12,
// Z = b·h²/6 and r = h/√12, the last with 1/√12 taken to five figures as the decks have carried it.
constexpr double kRectInertiaCm4PerBH3 = kCm4PerMm4 / 12.0;
constexpr double kRectModulusCm3PerBH2 = kCm3PerMm3 / 6.0;
constexpr double kRectRadiusCmPerH = 0.28867 * kCmPerMm;

CString PadName(CString name)
{
  while (name.GetLength() < 20)
    name += " ";
  return name;
}

} // namespace

void CKsarSectionFem::MakeSoilLayer(const CSide& side, CKsarSoilElasticAnalySis* pInput, CTDM_Manager* pModel)
{
  const CKsarSoilElasticAnalySis& in = *pInput;
  const double dShift = side.dDatumShift * kMPerMm;
  for (INT_PTR i = 0; i < in.GetSizeSoilLayer(); ++i)
  {
    if (pModel->m_nSolver == CTDM_Manager::kSolverDavor)
    {
      pModel->AddSoil(in.m_arrSoilName[i], side.Soil(in.m_arrGammaT[i]), side.Soil(in.m_arrGammaSub[i]),
                      side.Soil(in.m_arrCohesion[i]), in.m_arrPhi[i], side.Soil(in.m_arrKs[i]));
      continue;
    }
    // EXCAV layers from the wall top, negative downwards; the first always starts at the top. The skin
    // friction τ (tonf/m²) goes as kgf/cm².
    const double dTop = i == 0 ? 0.0 : -(in.m_arrDepth[i - 1] + dShift);
    const double dBottom = -(in.m_arrDepth[i] + dShift);
    pModel->AddLayer(dTop, dBottom, in.m_arrGammaT[i], in.m_arrN[i], in.m_arrCohesion[i], in.m_arrPhi[i], 0,
                     kKgfCm2PerTonfM2 * in.m_arrFriction[i], in.m_arrKs[i]);
  }
}

void CKsarSectionFem::MakeProfile(const CSide& side, CKsarSoilElasticAnalySis* pInput, CTDM_Manager* pModel)
{
  const CKsarSoilElasticAnalySis& in = *pInput;
  const double dTip = side.dHeight * kMPerMm;
  const INT_PTR n = in.GetSizeSoilLayer();
  for (INT_PTR i = 0; i < n; ++i)
  {
    double dDepth = in.m_arrDepth[i] + side.dDatumShift * kMPerMm;
    if (i == n - 1 && dDepth < dTip)
      dDepth = dTip;
    pModel->AddProfile(static_cast<LONG>(i), dDepth, static_cast<double>(i), static_cast<double>(i));
  }
}

void CKsarSectionFem::MakeVWall(const CSide& side, CKsarSoilElasticAnalySis* /*pInput*/, CTDM_Manager* pModel)
{
  const CKsarRetainingWall& wall = *side.pWall;
  const double dSpacing = GetSidePileSpacing(wall, *side.pInfo);
  CStringArray keys;
  wall.GetSortedBitKeyArray(keys);
  struct CBitRecord
  {
    const CKsarRetainingWallBit* pBit;
    const CKsarDBRetainingWall* pRecord;
  };
  std::vector<CBitRecord> bits;
  for (INT_PTR k = 0; k < keys.GetSize(); ++k)
  {
    const CKsarRetainingWallBit* pBit = wall.GetBit(keys[k]);
    const CKsarDBRetainingWall* pRecord = wall.GetDBDataBit(keys[k]);
    if (pBit && pRecord)
      bits.push_back({pBit, pRecord});
  }
  if (bits.empty())
  {
    AddMessage("흙막이 벽체에 단면 제원이 있는 벽체 구간이 없어 벽체를 넣지 못했습니다.");
    m_bRefused = TRUE;
    return;
  }

  CKsarDBDefault* pDB = m_pCalcStd->GetDBDefault();
  const double dAlong = side.pInfo->m_dDistOnWall * kMPerMm;
  double L = 0.0, A = 0.0, I = 0.0, E = 0.0, w1 = 0.0, w2 = 0.0, w3 = 0.0;
  LONG nLastType = -1;
  for (std::size_t k = 0; k < bits.size(); ++k)
  {
    const CKsarDBRetainingWall& record = *bits[k].pRecord;
    CVector vTop, vBottom;
    const double h = bits[k].pBit->GetDistVector(dAlong, vTop, vBottom) ? std::fabs(vTop.z - vBottom.z) : 0.0;
    if (nLastType >= 0 && nLastType != record.m_nWallKind)
      pModel->AddVWall(L, A, I, E, w1, w2, w3, 0.0);
    // kgf/cm² in tonf/m², then into the deck's units like every other stress.
    E = side.Soil(WallModulus(*side.pStd, record) * kTonfM2PerKgfCm2);
    L += h;
    switch (record.m_nWallKind)
    {
    case kDiaphragm:
      A = record.GetSidePileArea(0, 0);
      I = record.GetSidePileMoment(0, 0, 0);
      w1 = w2 = w3 = 1.0;
      break;
    case kSheetPile:
      A = record.GetSidePileArea(0, 1) * kM2PerCm2;
      I = record.GetSidePileMoment(0, 0, 1) * kM4PerCm4;
      w1 = w2 = w3 = 1.0;
      break;
    case kCIP:
      A = record.GetAreaOrMomentCIP(0, side.pStd->m_dEsSteel);
      I = record.GetAreaOrMomentCIP(1, side.pStd->m_dEsSteel);
      w1 = w2 = w3 = 1.0;
      break;
    default:
    {
      // A rolled side pile: the section of the side's pile, as the side-pile check takes it.
      CDBMatBeam pile;
      const BOOL bPile = pDB && GetSidePileSection(wall, *side.pInfo, record, *pDB, pile);
      const double B = bPile ? pile.m_dB : record.m_pBeam->m_dB;
      A = (bPile ? pile.m_dArea : record.GetSidePileArea(0, 0)) * kM2PerCm2;
      I = (bPile ? pile.m_dIx : record.GetSidePileMoment(0, 0, 0)) * kM4PerCm4;
      w1 = dSpacing;
      w2 = 0.003 * B;
      w3 = kMPerMm * B;
      break;
    }
    }
    nLastType = record.m_nWallKind;
  }
  // The model wall ends at the wall's tip: the side's own height, embedment included.
  L = side.dHeight * kMPerMm;
  pModel->AddVWall(L, A, I, E, w1, w2, w3, 0.0);
}

void CKsarSectionFem::MakeVWall_Excav(const CSide& side, CKsarSoilElasticAnalySis* /*pInput*/,
                                      CTDM_Manager* pModel)
{
  const CKsarRetainingWall& wall = *side.pWall;
  CKsarDBDefault* pDB = m_pCalcStd->GetDBDefault();
  const double dTotal = side.dHeight * kMPerMm;
  const CKsarDBRetainingWall* pTop = wall.GetDBDataBit(wall.GetBitKeyOfTopElev());
  const LONG nTopType = pTop ? pTop->m_nWallKind : -1;
  // The side's piles as built; the type's spacing only for a wall without a built spacing.
  const double dPileSpacing = GetSidePileSpacing(wall, *side.pInfo);
  CStringArray keys;
  m_pCalcStd->GetSortBitKeyArrayByOutput(keys);
  for (INT_PTR k = 0; k < keys.GetSize(); ++k)
  {
    const CKsarDBRetainingWall* pRecord = wall.GetDBDataBit(keys[k]);
    if (!pRecord)
      continue;
    const CKsarDBRetainingWall& r = *pRecord;
    const double E = WallModulus(*side.pStd, r);
    switch (r.m_nWallKind)
    {
    case kTimber:
    case kShotcrete:
    {
      LONG nCode = 1;
      if (nTopType == kSheetPile)
        nCode = 4;
      else if (nTopType == kCIP)
        nCode = 2;
      else if (nTopType == kSCW)
        nCode = 3;
      const double dSpace = dPileSpacing > 0.0 ? dPileSpacing : r.m_dSpace;
      CDBMatBeam pile;
      if (pDB && GetSidePileSection(wall, *side.pInfo, r, *pDB, pile))
        pModel->AddVWall_Excav(nCode, PadName(" " + pile.m_strName), pile.m_dH, pile.m_dB, pile.m_dT1,
                               pile.m_dT2, 0.0, dSpace, E, pile.m_dArea, pile.m_dIx, pile.m_dZx, pile.m_dRx,
                               pile.m_dRy, dTotal);
      else
      {
        double H = 0, B = 0, tw = 0, tf = 0;
        r.GetSidePileJewon(H, B, tw, tf);
        pModel->AddVWall_Excav(nCode, PadName(" " + r.m_pBeam->m_strName), H, B, tw, tf, 0.0, dSpace, E,
                               r.GetSidePileArea(0, 0), r.GetSidePileMoment(0, 0, 0),
                               r.GetSidePileZxy(0, 0, 0), r.GetSidePileRadius(0, 0),
                               r.GetSidePileRadius(1, 0), dTotal);
      }
      break;
    }
    case kSheetPile:
      pModel->AddVWall_Excav(4, PadName(" " + r.m_pSheetPile->m_strName), r.m_pSheetPile->m_dH,
                             r.m_pSheetPile->m_dB, 0.0, 0.0, 0.0, 1.0, E, r.GetSidePileArea(0, 1),
                             r.GetSidePileMoment(0, 0, 1), r.GetSidePileZxy(0, 1, 0),
                             r.GetSidePileRadius(0, 0), r.GetSidePileRadius(1, 0), dTotal);
      break;
    case kEarthWall:
    {
      const double t = r.m_dThick * kMmPerM;
      const double w = r.m_dSpace * kMmPerM;
      CString name;
      name.Format("Con'c Wall(%.0fmm)", t);
      pModel->AddVWall_Excav(5, PadName(name), t, w, 0.0, 0.0, 0.0, r.m_dSpace, 230000.0, w * t * kCm2PerMm2,
                             w * t * t * t * kRectInertiaCm4PerBH3, w * t * t * kRectModulusCm3PerBH2,
                             t * kRectRadiusCmPerH, w * kRectRadiusCmPerH, dTotal);
      break;
    }
    case kCIP:
    case kSCW:
    {
      const double d = r.m_dThick * kMmPerM;
      const double a = std::sqrt(d * d * 0.7853981635);
      CString name;
      name.Format("Con'c Wall(%.0fmm)", a);
      pModel->AddVWall_Excav(3, PadName(name), a, a, 0.0, 0.0, 0.0, r.m_dSpace, 230000.0, a * a * kCm2PerMm2,
                             a * a * a * a * kRectInertiaCm4PerBH3, a * a * a * kRectModulusCm3PerBH2,
                             a * kRectRadiusCmPerH, a * kRectRadiusCmPerH, dTotal);
      break;
    }
    default: // a diaphragm wall has no EXCAV wall record
      break;
    }
  }
}
