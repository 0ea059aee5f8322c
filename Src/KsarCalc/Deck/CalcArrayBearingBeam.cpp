#include "Deck/CalcArrayBearingBeam.h"

#include "Allow/ActingStress.h"
#include "Allow/AllowStress.h"
#include "Deck/DeckGuards.h"
#include "Deck/DeckRecords.h"
#include "Deck/InfluenceLineData.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLinning.h"
#include "Driver/KsarCalcStd.h"
#include "Text/SteelCorrection.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatBolt.h"
#include "Site/KsarObj.h"
#include "Units/CentimetreUnits.h"
#include "Units/LengthUnits.h"
#include "Units/MassUnits.h"

#include <cmath>
#include <numbers>

using deck::AllFinite;

namespace
{

// Pile spacing taken for a part whose spacing is not entered (m).
constexpr double kDefaultSpan = 3.0;

// The allowable shear stress of a high-strength bolt by its grade, kgf/cm², before the increase
// for temporary works; 0 for a grade without one. The catalogue's shear value is a friction-joint
// figure, not the allowable stress of the bolt.
double GradeAllowShear(const CString& strBoltName)
{
  if (strBoltName.Find("F10T") == 0)
    return 1900;
  if (strBoltName.Find("F8T") == 0)
    return 1500;
  return 0;
}

} // namespace

CCalcArrayBearingBeam::CCalcArrayBearingBeam()
    : m_pJewon(std::make_unique<CDBMatBeam>()), m_pInfluence(std::make_unique<CInfluenceLineData>())
{
}

CCalcArrayBearingBeam::~CCalcArrayBearingBeam() = default;

bool CCalcArrayBearingBeam::IsStressOK() const
{
  return m_strReason.IsEmpty() && m_dFba >= m_dFb && m_dTaua >= m_dTau;
}

bool CCalcArrayBearingBeam::IsBoltOK() const
{
  return m_strReason.IsEmpty() && m_dBoltUse >= m_dBoltReq;
}

void CCalcArrayBearingBeam::CalculateAll()
{
  const deck::CDeckSection at =
      deck::FindDeckSection(m_pCalcStd, m_nTempObj, m_nSection, m_nRegularLinning, m_strLinning);
  CKsarDataStd* pRoot = at.pRoot;
  const CKsarDanmyunRegularLinning* pRegular = at.pRegular;
  if (m_dLength == 0)
    m_dLength = kDefaultSpan;
  const CKsarLinning* pDeck = at.pDeck;
  const CKsarBearingBeam* pBearing =
      pDeck && pDeck->GetBearingSize() > 0 ? pDeck->GetBearing(m_strBearing) : nullptr;
  if (!pBearing)
    return;
  CKsarDBDefault* pDB = m_pCalcStd->GetDBDefault();
  const CKsarDBMainGirder* pGirder = deck::FindGirderRecord(pDB, *pRegular, *pDeck);
  const CKsarDBBearingBeam* pRecord = pDB ? pDB->GetBearing(pBearing->GetDBIndex()) : nullptr;
  CKsarDBPieceBracket* pBracket = pDB ? pDB->GetPieceBracket(pBearing->GetIdxPieceBracket()) : nullptr;
  if (!pGirder || !pRecord || !pBracket)
    return;
  const CKsarDataStd& root = *pRoot;
  const bool bSI = root.IsSI() != FALSE;
  const CDBMatBeam& section = *pRecord->m_pBeam;
  const double Zx = section.m_dZx * kMm3PerCm3;
  const double Aw = (section.m_dH - 2 * section.m_dT2) * section.m_dT1;
  const double w = root.GetValueUnitTon(m_pJewon->m_dWeight * kTonPerKg);

  // The bracket's bolt, found by name in the database when the record has no id.
  CDBMatBolt& bolt = *pBracket->m_pBolt;
  if (bolt.m_nID == 0)
  {
    const CString strName = bolt.m_strName;
    const LONG nID = pDB->ReadRowID("Bolt", "Field3", strName);
    if (const CDBMatBolt* pRead = pDB->SetCalcDataBolt(strName))
      bolt = *pRead;
    bolt.m_nID = nID;
    bolt.m_strName = strName;
  }

  const double dGradeShear = GradeAllowShear(bolt.m_strName);
  if (!AllFinite(
          {m_dLength, m_dGirderSpace, m_dP1, m_dP2, m_dP3, Zx, Aw, w, section.m_dB, bolt.m_dDia, m_dBoltUse}))
  {
    m_strReason = "주형받침보 자료에 수치가 아닌 값이 있습니다";
    return;
  }
  if (m_dLength < 0 || m_dGirderSpace <= 0)
  {
    m_strReason = "주형받침보 지간 또는 주형 간격이 0 이하입니다";
    return;
  }
  if (section.m_dB <= 0 || Zx <= 0 || Aw <= 0)
  {
    m_strReason = "주형받침보 플랜지 폭, 복부 단면적 또는 단면계수가 0 이하입니다";
    return;
  }
  if (bolt.m_dDia <= 0 || dGradeShear <= 0)
  {
    m_strReason = "브라켓 볼트의 지름 또는 등급의 허용전단응력이 없습니다";
    return;
  }

  // The three girder reactions at the girder spacing as a moving train.
  const double a = m_dGirderSpace * kMPerMm;
  m_pInfluence->m_arrAxle.RemoveAll();
  m_pInfluence->m_sArrAxleName.RemoveAll();
  m_pInfluence->m_arrAxle.Add(CDPoint(0, m_dP1));
  m_pInfluence->m_arrAxle.Add(CDPoint(a, m_dP2));
  m_pInfluence->m_arrAxle.Add(CDPoint(a, m_dP3));
  m_pInfluence->m_sArrAxleName.Add("P1");
  m_pInfluence->m_sArrAxleName.Add("P2");
  m_pInfluence->m_sArrAxleName.Add("P3");
  m_pInfluence->m_dLength = m_dLength;
  m_pInfluence->m_dDeadLoad = w;
  m_pInfluence->CalculateAll();
  m_dMmax = m_pInfluence->m_dMd + m_pInfluence->m_dMmaxLive;
  // A governing shear of either sign adds to the dead-load shear.
  m_dSmax = m_pInfluence->m_dSd + std::fabs(m_pInfluence->m_dSmaxLive);

  m_dFb = m_dMmax / Zx * MomentOverMm3(bSI);
  m_dTau = m_dSmax / Aw * ForceOverMm2(bSI);
  const double k = GetSteelCorrection(root);
  const double dRatio = pGirder->m_dGirderSpace / section.m_dB;
  m_dFba = k * deck::BaseAllowStress(root, dRatio, CAllowStress::kBendingCompression);
  m_dTaua = k * deck::BaseAllowStress(root, dRatio, CAllowStress::kShear);

  // Bolts: kN with MPa and d in m (c = 1000), or tonf with kgf/cm² and d in cm (c = 0.001).
  m_dBoltAllow = root.GetValueUnitKg_Cm2(dGradeShear);
  m_dBoltTaua = m_dBoltAllow * k * 1.5;
  m_dBoltDia = bolt.m_dDia * (bSI ? kMPerMm : kCmPerMm);
  m_dBoltFactor = ForceOfStressArea(bSI);
  m_dBoltReq = m_dSmax / (m_dBoltFactor * m_dBoltTaua * std::numbers::pi * m_dBoltDia * m_dBoltDia / 4);
  if (m_dBoltUse == 0)
    m_dBoltUse = 2.0 * pBracket->m_nBoltRows;

  if (!AllFinite({m_dMmax, m_dSmax, m_dFb, m_dTau, m_dFba, m_dTaua, m_dBoltReq}))
  {
    for (double* p : {&m_dMmax, &m_dSmax, &m_dFb, &m_dTau, &m_dBoltReq})
      *p = 0;
    m_strReason = "주형받침보 검토 결과가 수치가 아닙니다";
  }
}
