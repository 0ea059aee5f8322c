// CKsarDBBearingBeam and CKsarDBBokgong members.
#include "Records/Deck/KsarDBBearingBeam.h"

#include "Fabrication/BracketLengths.h"

#include "Archive.h"
#include "Units/LengthUnits.h"

namespace {

constexpr LONG kBearingBeamVersion = 0;
constexpr LONG kBokgongVersion = 0;

} // namespace

CKsarDBBearingBeam& CKsarDBBearingBeam::operator=(const CKsarDBBearingBeam& src)
{
  if (this == &src)
    return *this;
  m_strName = src.m_strName;
  *m_pBeam = *src.m_pBeam;
  *m_pAngle = *src.m_pAngle;
  CopyObArray<CVolumnBM>(m_arrBMOut, src.m_arrBMOut);
  CopyObArray<CVolumnBM>(m_arrBMIn, src.m_arrBMIn);
  return *this;
}

void CKsarDBBearingBeam::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kBearingBeamVersion << m_strName;
    m_pBeam->Serialize(ar);
    SerializeObArray<CVolumnBM>(ar, m_arrBMOut);
    SerializeObArray<CVolumnBM>(ar, m_arrBMIn);
    m_pAngle->Serialize(ar);
    return;
  }
  CKsarDBBearingBeam loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kBearingBeamVersion, "CKsarDBBearingBeam");
  ar >> loaded.m_strName;
  loaded.m_pBeam->Serialize(ar);
  SerializeObArray<CVolumnBM>(ar, loaded.m_arrBMOut);
  SerializeObArray<CVolumnBM>(ar, loaded.m_arrBMIn);
  loaded.m_pAngle->Serialize(ar);
  *this = std::move(loaded);
}

double CKsarDBBearingBeam::GetCutLength() const
{
  return BracketCutLength(*m_pBeam);
}

double CKsarDBBearingBeam::GetWeldLength() const
{
  return BracketWeldLength(*m_pBeam);
}

void CKsarDBBearingBeam::SetBMBearingBeam(const CDBMatBolt* pBolt, LONG nUnit, LONG nSide, double w,
                                          double dAngleLength)
{
  const CString bolt = pBolt ? pBolt->m_strName : CString("M22×80");
  if (nSide == 0)
  {
    CVolumnBMArray& rows = m_arrBMOut;
    MakeFreshRows(rows, 7);
    rows[0]->SetItem("강판", "270×145×14", 0);
    rows[0]->SetWeights(0.0005481 * w, 2);
    rows[1]->SetItem("BOLT&NUT", bolt, 4);
    rows[2]->SetItem("구멍뚫기", "φ25, T=24", 4);
    rows[3]->SetItem("구멍뚫기", "φ25, T=14", 4);
    rows[4]->SetItem("용접", "6V", 0, GetWeldLength());
    rows[5]->SetItem("절단", "T=14", 0, GetCutLength());
    // The angle of the outer bracket has a row of its own after the six fittings.
    CString angle;
    angle.Format("%.0f×%.0f×%.0f", m_pAngle->m_dH, m_pAngle->m_dB, m_pAngle->m_dT1);
    const double length = dAngleLength * kMPerMm;
    rows[6]->SetItem("앵글", angle, 0, length);
    rows[6]->SetWeights(length * m_pAngle->m_dWeight * (nUnit == 1 ? 10.0 : 1.0), 1);
  }
  else if (nSide == 1)
  {
    CVolumnBMArray& rows = m_arrBMIn;
    MakeFreshRows(rows, 7);
    rows[0]->SetItem("강판", "404×144×14", 0);
    rows[0]->SetWeights(0.000814464 * w, 2);
    rows[1]->SetItem("BOLT&NUT", bolt, 4);
    rows[2]->SetItem("구멍뚫기", "φ25, T=24", 4);
    rows[3]->SetItem("구멍뚫기", "φ25, T=18", 4);
    rows[4]->SetItem("용접", "6V", 0, GetWeldLength());
    rows[5]->SetItem("절단", "T=15", 0, GetCutLength());
    rows[6]->SetItem("절단", "T=14", 0, GetCutLength());
  }
}

void CKsarDBBokgong::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kBokgongVersion << m_strName << m_strType << m_strNote << m_nValue;
    for (double value : m_dDim)
      ar << value;
    return;
  }
  CKsarDBBokgong loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kBokgongVersion, "CKsarDBBokgong");
  ar >> loaded.m_strName >> loaded.m_strType >> loaded.m_strNote >> loaded.m_nValue;
  for (double& value : loaded.m_dDim)
    ar >> value;
  *this = loaded;
}
