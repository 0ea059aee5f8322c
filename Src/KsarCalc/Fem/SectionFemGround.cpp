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

// A concrete wall strip of EXCAV, t thick and w wide (mm): its section in the centimetres of the
// wall record, the modulus of concrete in kgf/cm².
void FillConcreteWall(CExcavWallSectionCard& section, LONG nKind, double t, double w, double dSpacing)
{
  section.nKind = nKind;
  section.strName.Format("Con'c Wall(%.0fmm)", t);
  section.strName = PadName(section.strName);
  section.dHeight = t;
  section.dWidth = w;
  section.dSpacing = dSpacing;
  section.dModulus = 230000.0;
  section.dArea = w * t * kCm2PerMm2;
  section.dInertia = w * t * t * t * kRectInertiaCm4PerBH3;
  section.dSectionModulus = w * t * t * kRectModulusCm3PerBH2;
  section.dRadiusX = t * kRectRadiusCmPerH;
  section.dRadiusY = w * kRectRadiusCmPerH;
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
      CSoilCard soil;
      soil.strName = in.m_arrSoilName[i];
      soil.dGammaT = side.Soil(in.m_arrGammaT[i]);
      soil.dGammaSub = side.Soil(in.m_arrGammaSub[i]);
      soil.dCohesion = side.Soil(in.m_arrCohesion[i]);
      soil.dPhi = in.m_arrPhi[i];
      soil.dKs = side.Soil(in.m_arrKs[i]);
      pModel->Add(soil);
      continue;
    }
    // EXCAV layers from the wall top, negative downwards; the first always starts at the top. The skin
    // friction τ (tonf/m²) goes as kgf/cm².
    CLayerCard layer;
    layer.dTop = i == 0 ? 0.0 : -(in.m_arrDepth[i - 1] + dShift);
    layer.dBottom = -(in.m_arrDepth[i] + dShift);
    layer.dGammaT = in.m_arrGammaT[i];
    layer.dN = in.m_arrN[i];
    layer.dCohesion = in.m_arrCohesion[i];
    layer.dPhi = in.m_arrPhi[i];
    layer.dFriction = kKgfCm2PerTonfM2 * in.m_arrFriction[i];
    layer.dKs = in.m_arrKs[i];
    pModel->Add(layer);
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
  // The running group of segments of one wall type; its bottom is the length from the wall top.
  CWallSectionCard section;
  LONG nLastType = -1;
  for (std::size_t k = 0; k < bits.size(); ++k)
  {
    const CKsarDBRetainingWall& record = *bits[k].pRecord;
    CVector vTop, vBottom;
    const double h = bits[k].pBit->GetDistVector(dAlong, vTop, vBottom) ? std::fabs(vTop.z - vBottom.z) : 0.0;
    if (nLastType >= 0 && nLastType != record.m_nWallKind)
      pModel->Add(section);
    // kgf/cm² in tonf/m², then into the deck's units like every other stress.
    section.dModulus = side.Soil(WallModulus(*side.pStd, record) * kTonfM2PerKgfCm2);
    section.dBottom += h;
    // A continuous wall is taken per metre: its three widths are 1.
    section.dSpacing = section.dWidthResisting = section.dWidthLoaded = 1.0;
    switch (record.m_nWallKind)
    {
    case kDiaphragm:
      section.dArea = record.GetSidePileArea(0, 0);
      section.dInertia = record.GetSidePileMoment(0, 0, 0);
      break;
    case kSheetPile:
      section.dArea = record.GetSidePileArea(0, 1) * kM2PerCm2;
      section.dInertia = record.GetSidePileMoment(0, 0, 1) * kM4PerCm4;
      break;
    case kCIP:
      section.dArea = record.GetAreaOrMomentCIP(0, side.pStd->m_dEsSteel);
      section.dInertia = record.GetAreaOrMomentCIP(1, side.pStd->m_dEsSteel);
      break;
    default:
    {
      // A rolled side pile: the section of the side's pile, as the side-pile check takes it.
      CDBMatBeam pile;
      const BOOL bPile = pDB && GetSidePileSection(wall, *side.pInfo, record, *pDB, pile);
      const double B = bPile ? pile.m_dB : record.m_pBeam->m_dB;
      section.dArea = (bPile ? pile.m_dArea : record.GetSidePileArea(0, 0)) * kM2PerCm2;
      section.dInertia = (bPile ? pile.m_dIx : record.GetSidePileMoment(0, 0, 0)) * kM4PerCm4;
      section.dSpacing = dSpacing;
      section.dWidthResisting = 0.003 * B;
      section.dWidthLoaded = kMPerMm * B;
      break;
    }
    }
    nLastType = record.m_nWallKind;
  }
  // The model wall ends at the wall's tip: the side's own height, embedment included.
  section.dBottom = side.dHeight * kMPerMm;
  pModel->Add(section);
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
    CExcavWallSectionCard section;
    section.dModulus = WallModulus(*side.pStd, r);
    section.dBottom = dTotal;
    switch (r.m_nWallKind)
    {
    case kTimber:
    case kShotcrete:
    {
      section.nKind = 1;
      if (nTopType == kSheetPile)
        section.nKind = 4;
      else if (nTopType == kCIP)
        section.nKind = 2;
      else if (nTopType == kSCW)
        section.nKind = 3;
      section.dSpacing = dPileSpacing > 0.0 ? dPileSpacing : r.m_dSpace;
      CDBMatBeam pile;
      if (pDB && GetSidePileSection(wall, *side.pInfo, r, *pDB, pile))
      {
        section.strName = PadName(" " + pile.m_strName);
        section.dHeight = pile.m_dH;
        section.dWidth = pile.m_dB;
        section.dWebThick = pile.m_dT1;
        section.dFlangeThick = pile.m_dT2;
        section.dArea = pile.m_dArea;
        section.dInertia = pile.m_dIx;
        section.dSectionModulus = pile.m_dZx;
        section.dRadiusX = pile.m_dRx;
        section.dRadiusY = pile.m_dRy;
      }
      else
      {
        section.strName = PadName(" " + r.m_pBeam->m_strName);
        r.GetSidePileJewon(section.dHeight, section.dWidth, section.dWebThick, section.dFlangeThick);
        section.dArea = r.GetSidePileArea(0, 0);
        section.dInertia = r.GetSidePileMoment(0, 0, 0);
        section.dSectionModulus = r.GetSidePileZxy(0, 0, 0);
        section.dRadiusX = r.GetSidePileRadius(0, 0);
        section.dRadiusY = r.GetSidePileRadius(1, 0);
      }
      pModel->Add(section);
      break;
    }
    case kSheetPile:
      section.nKind = 4;
      section.strName = PadName(" " + r.m_pSheetPile->m_strName);
      section.dHeight = r.m_pSheetPile->m_dH;
      section.dWidth = r.m_pSheetPile->m_dB;
      section.dSpacing = 1.0;
      section.dArea = r.GetSidePileArea(0, 1);
      section.dInertia = r.GetSidePileMoment(0, 0, 1);
      section.dSectionModulus = r.GetSidePileZxy(0, 1, 0);
      section.dRadiusX = r.GetSidePileRadius(0, 0);
      section.dRadiusY = r.GetSidePileRadius(1, 0);
      pModel->Add(section);
      break;
    case kEarthWall:
      FillConcreteWall(section, 5, r.m_dThick * kMmPerM, r.m_dSpace * kMmPerM, r.m_dSpace);
      pModel->Add(section);
      break;
    case kCIP:
    case kSCW:
    {
      // The piles of diameter d as squares of their area.
      const double d = r.m_dThick * kMmPerM;
      const double a = std::sqrt(d * d * 0.7853981635);
      FillConcreteWall(section, 3, a, a, r.m_dSpace);
      pModel->Add(section);
      break;
    }
    default: // a diaphragm wall has no EXCAV wall record
      break;
    }
  }
}
