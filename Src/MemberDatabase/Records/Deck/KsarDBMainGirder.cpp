// CKsarDBMainGirder members.
#include "Records/Deck/KsarDBMainGirder.h"

#include "Fabrication/BracketLengths.h"

#include "Archive.h"
#include "Units/LengthUnits.h"

namespace {

constexpr LONG kMainGirderVersion = 0;

CString AngleText(const CDBMatBeam& angle)
{
  CString text;
  text.Format("%.0f×%.0f×%.0f", angle.m_dH, angle.m_dB, angle.m_dT1);
  return text;
}

} // namespace

CKsarDBMainGirder& CKsarDBMainGirder::operator=(const CKsarDBMainGirder& src)
{
  if (this == &src)
    return *this;
  m_strName = src.m_strName;
  m_dStiffSpace = src.m_dStiffSpace;
  m_dStiffThick = src.m_dStiffThick;
  m_dGirderSpace = src.m_dGirderSpace;
  *m_pBeam = *src.m_pBeam;
  *m_pAngleBracing = *src.m_pAngleBracing;
  *m_pAngle = *src.m_pAngle;
  CopyObArray<CVolumnBM>(m_arrBM1, src.m_arrBM1);
  CopyObArray<CVolumnBM>(m_arrBM2, src.m_arrBM2);
  CopyObArray<CVolumnBM>(m_arrBM3, src.m_arrBM3);
  return *this;
}

void CKsarDBMainGirder::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kMainGirderVersion << m_strName << m_dStiffSpace << m_dStiffThick << m_dGirderSpace;
    m_pBeam->Serialize(ar);
    m_pAngleBracing->Serialize(ar);
    SerializeObArray<CVolumnBM>(ar, m_arrBM1);
    SerializeObArray<CVolumnBM>(ar, m_arrBM2);
    m_pAngle->Serialize(ar);
    SerializeObArray<CVolumnBM>(ar, m_arrBM3);
    ar << m_dGirderOpt << m_dValue;
    return;
  }
  CKsarDBMainGirder loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kMainGirderVersion, "CKsarDBMainGirder");
  ar >> loaded.m_strName >> loaded.m_dStiffSpace >> loaded.m_dStiffThick >> loaded.m_dGirderSpace;
  loaded.m_pBeam->Serialize(ar);
  loaded.m_pAngleBracing->Serialize(ar);
  SerializeObArray<CVolumnBM>(ar, loaded.m_arrBM1);
  SerializeObArray<CVolumnBM>(ar, loaded.m_arrBM2);
  loaded.m_pAngle->Serialize(ar);
  SerializeObArray<CVolumnBM>(ar, loaded.m_arrBM3);
  ar >> loaded.m_dGirderOpt >> loaded.m_dValue;
  loaded.m_pOwner = m_pOwner;
  *this = std::move(loaded);
}

double CKsarDBMainGirder::GetWeldLength() const
{
  return BracketWeldLength(*m_pBeam);
}

double CKsarDBMainGirder::GetCutLength() const
{
  return BracketCutLength(*m_pBeam);
}

void CKsarDBMainGirder::SetBMJuhyeung(LONG nUnit, double dLength, double dDensity)
{
  MakeFreshRows(m_arrBM1, 9);
  MakeFreshRows(m_arrBM2, 9);
  MakeFreshRows(m_arrBM3, 3);
  const double h = m_pBeam->m_dH, b = m_pBeam->m_dB, t1 = m_pBeam->m_dT1, t2 = m_pBeam->m_dT2;
  const double unit = nUnit == 1 ? 10.0 : 1.0;
  const double braceWeight = m_pAngleBracing->m_dWeight * unit;
  const double laggingWeight = m_pAngle->m_dWeight * unit;
  const double length = dLength * kMPerMm;
  const double gussetWeight = dDensity * 2.8e-8 * t2 * (b - t1) / 2;

  for (CVolumnBMArray* list : {&m_arrBM1, &m_arrBM2})
  {
    CVolumnBMArray& rows = *list;
    rows[0]->SetItem("강판", "150×150×14", 0);
    rows[0]->SetWeights(dDensity * 0.000315, 1);
    CString gusset;
    if (list == &m_arrBM1)
      gusset.Format("%.0f×%.0f×14", h - 4 * t2, (b - t1) / 2);
    else
      gusset.Format("%.0f×%.0f×14", b / 2, b / 2 - t1 / 2);
    rows[1]->SetItem("강판", gusset, 0);
    rows[1]->SetWeights(gussetWeight, list == &m_arrBM1 ? 2 : 4);
    rows[2]->SetItem("앵글", AngleText(*m_pAngleBracing), 0, length);
    rows[2]->SetWeights(braceWeight * length, 2);
    rows[3]->SetItem("BOLT&NUT", "M22×80", 1);
    rows[4]->SetItem("구멍뚫기", "φ25, T=10", 2);
    rows[5]->SetItem("구멍뚫기", "φ25, T=14", 1);
    rows[6]->SetItem("용접", "6V", 0, GetWeldLength());
    rows[7]->SetItem("절단", "T=14", 0, GetCutLength());
    rows[8]->SetItem("절단", "T=10", 0, 0.34);
  }

  const double laggingLength = (h - 2 * t2) * kMPerMm;
  m_arrBM3[0]->SetItem("앵글", AngleText(*m_pAngle), 0, laggingLength);
  m_arrBM3[0]->SetWeights(laggingWeight * laggingLength, 2);
  m_arrBM3[1]->SetItem("절단", "T=10", 0, 0.34);
  m_arrBM3[2]->SetItem("용접", "6V", 0, 2.56);
}
