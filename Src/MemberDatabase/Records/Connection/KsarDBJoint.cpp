// CKsarDBWeldingJoint and CKsarDBBoltingJoint members.
#include "Records/Connection/KsarDBJoint.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"

#include "Archive.h"
#include "Units/LengthUnits.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

// The two joint classes carry separate version numbers, so the layout of one can change without
// touching the other.
constexpr LONG kWeldingJointVersion = 0;
constexpr LONG kBoltingJointVersion = 0;

// The text rounds the sizes to whole millimetres, while unitWeight comes from the unrounded sizes:
// 200, 300 and 12 give "200x300x12". The number of plates goes to SetWeights together with the
// weight of one plate, not to SetItem.
void SetPlate(CVolumnBM& row, double first, double second, double thick, LONG count, double unitWeight)
{
  CString sizeText;
  sizeText.Format("%.0fx%.0fx%.0f", first, second, thick);
  row.SetItem("강판", sizeText, 0);
  row.SetWeights(unitWeight, count);
}

// Rounding affects only the text: 12 and 12.4 both print as "T=12", although the callers treat
// them as different thicknesses.
CString ThicknessText(double thick)
{
  CString text;
  text.Format("T=%.0f", thick);
  return text;
}

// A bolt name without its grade: the text after the first blank ("F8T M22" gives "M22"), or
// after the first three characters when the name has no blank.
CString BoltSizeText(const CString& name)
{
  // For "F8T M22" the blank is at index 3, so the text is taken from index 4.
  const int blank = name.Find(' ');
  return blank >= 0 ? name.Mid(blank + 1) : name.Mid(3);
}

} // namespace

// ---- welded joint --------------------------------------------------------------------------------

CKsarDBWeldingJoint& CKsarDBWeldingJoint::operator=(const CKsarDBWeldingJoint& src)
{
  // The owner and the item rows of the target stay as they are, so its rows describe the former
  // sizes until SetBMJoint runs again.
  if (this == &src)
    return *this;
  m_dFlangeW = src.m_dFlangeW;
  m_dFlangeL = src.m_dFlangeL;
  m_dFlangeT = src.m_dFlangeT;
  m_dWebW = src.m_dWebW;
  m_dWebL = src.m_dWebL;
  m_dWebT = src.m_dWebT;
  m_nMemberKind = src.m_nMemberKind;
  m_sMemberSection = src.m_sMemberSection;
  m_dJointLength = src.m_dJointLength;
  return *this;
}

void CKsarDBWeldingJoint::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kWeldingJointVersion << m_dFlangeW << m_dFlangeL << m_dFlangeT << m_dWebW << m_dWebL << m_dWebT
       << m_nMemberKind << m_sMemberSection << m_strName << m_dJointLength;
    return;
  }
  CKsarDBWeldingJoint loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kWeldingJointVersion, "CKsarDBWeldingJoint");
  ar >> loaded.m_dFlangeW >> loaded.m_dFlangeL >> loaded.m_dFlangeT >> loaded.m_dWebW >> loaded.m_dWebL >>
      loaded.m_dWebT >> loaded.m_nMemberKind >> loaded.m_sMemberSection >> loaded.m_strName >> loaded.m_dJointLength;
  // The owner and the rows are not in the archive. They are handed to the local record because the
  // move below would otherwise replace them with a null owner and an empty list. The rows still
  // show the sizes before the load until SetBMJoint rebuilds them.
  loaded.m_pOwner = m_pOwner;
  loaded.m_arrBM = std::move(m_arrBM);
  *this = std::move(loaded);
}

void CKsarDBWeldingJoint::SetBMJoint(CKsarDBDataStd* pRoot, double dDensity)
{
  // A joint that already has an owner keeps it, even when another root is passed.
  if (!m_pOwner)
    m_pOwner = pRoot;
  // The comparison is exact, so the slightest difference in thickness gives two cutting rows. The
  // total is two plates, one or two cutting rows and the weld, which makes 4 or 5.
  const bool equal = m_dFlangeT == m_dWebT;
  MakeFreshRows(m_arrBM, equal ? 4 : 5);
  // The factor 1e-9 turns mm3 into m3. A plate of 200 x 300 x 12 has 0.00072 m3, and at 7850 per
  // m3 it weighs 5.652.
  SetPlate(*m_arrBM[0], m_dFlangeW, m_dFlangeL, m_dFlangeT, 2, m_dFlangeW * m_dFlangeL * m_dFlangeT * 1e-9 * dDensity);
  SetPlate(*m_arrBM[1], m_dWebW, m_dWebL, m_dWebT, 2, m_dWebW * m_dWebL * m_dWebT * 1e-9 * dDensity);
  for (INT_PTR i = 0; i < 2; ++i)
  {
    m_arrBM[i]->m_dSize1 = i == 0 ? m_dFlangeW : m_dWebW;
    m_arrBM[i]->m_dSize2 = i == 0 ? m_dFlangeL : m_dWebL;
    m_arrBM[i]->m_dSize3 = i == 0 ? m_dFlangeT : m_dWebT;
  }
  // Rows 0 and 1 are the plates, so the counter starts at 2 and ends on the weld row, index 3 or
  // 4. It must stay in step with the row count given to MakeFreshRows.
  INT_PTR next = 2;
  if (equal)
    m_arrBM[next++]->SetItem("절단", ThicknessText(m_dFlangeT), 0, GetCutLength(0) + GetCutLength(1));
  else
  {
    m_arrBM[next++]->SetItem("절단", ThicknessText(m_dFlangeT), 0, GetCutLength(0));
    m_arrBM[next++]->SetItem("절단", ThicknessText(m_dWebT), 0, GetCutLength(1));
  }
  m_arrBM[next]->SetItem("용접", "FILLET", 0, GetWeldLength());
}

double CKsarDBWeldingJoint::GetCutLength(LONG nPlate) const
{
  if (nPlate == 0)
    return 2 * (m_dFlangeW + m_dFlangeL) * kMPerMm;
  if (nPlate == 1)
    return 2 * (m_dWebW + m_dWebL) * kMPerMm;
  return 0;
}

double CKsarDBWeldingJoint::GetWeldLength() const
{
  // Four times width plus length is two perimeters, which matches the two plates of each size in
  // SetBMJoint. Plates of 200 x 300 and 100 x 200 give 2000 + 1200 = 3200 mm, or 3.2 m.
  return (4 * (m_dFlangeW + m_dFlangeL) + 4 * (m_dWebW + m_dWebL)) * kMPerMm;
}

CString CKsarDBWeldingJoint::GetJointType() const
{
  switch (m_nMemberKind)
  {
  case 0:
    return "측면말뚝";
  case 1:
    return "띠장";
  case 2:
    return "중간파일";
  default:
    return CString();
  }
}

// ---- bolted joint --------------------------------------------------------------------------------

CKsarDBBoltingJoint& CKsarDBBoltingJoint::operator=(const CKsarDBBoltingJoint& src)
{
  // m_dStiffH stays out of the copy, so GetCutLength(1) on the target works with its former height
  // until SetBMBolt recomputes it.
  if (this == &src)
    return *this;
  m_nMemberKind = src.m_nMemberKind;
  m_sMemberSection = src.m_sMemberSection;
  m_dFlangeL = src.m_dFlangeL;
  m_dFlangeW = src.m_dFlangeW;
  m_dFlangeT = src.m_dFlangeT;
  m_dEndL = src.m_dEndL;
  m_dEndW = src.m_dEndW;
  m_dEndT = src.m_dEndT;
  m_dStiffL = src.m_dStiffL;
  m_dStiffW = src.m_dStiffW;
  m_dStiffT = src.m_dStiffT;
  m_dBoltL = src.m_dBoltL;
  m_dBoltDia = src.m_dBoltDia;
  m_nReserved = src.m_nReserved;
  m_nBoltCount1 = src.m_nBoltCount1;
  m_dBoltPitch1 = src.m_dBoltPitch1;
  m_nBoltCount2 = src.m_nBoltCount2;
  m_dBoltPitch2 = src.m_dBoltPitch2;
  *m_pBolt = *src.m_pBolt;
  m_dJointLength = src.m_dJointLength;
  return *this;
}

void CKsarDBBoltingJoint::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kBoltingJointVersion << m_nMemberKind << m_sMemberSection << m_dFlangeL << m_dFlangeW << m_dFlangeT
       << m_dEndL << m_dEndW << m_dEndT << m_dStiffL << m_dStiffW << m_dStiffT << m_dBoltL << m_dBoltDia << m_nReserved
       << m_nBoltCount1 << m_dBoltPitch1 << m_nBoltCount2 << m_dBoltPitch2 << m_strName;
    // The bolt sits between the name and the joint length in the archive, and the load has to read
    // it at the same place.
    m_pBolt->Serialize(ar);
    ar << m_dJointLength << m_dStiffH;
    return;
  }
  CKsarDBBoltingJoint loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kBoltingJointVersion, "CKsarDBBoltingJoint");
  ar >> loaded.m_nMemberKind >> loaded.m_sMemberSection >> loaded.m_dFlangeL >> loaded.m_dFlangeW >>
      loaded.m_dFlangeT >> loaded.m_dEndL >> loaded.m_dEndW >> loaded.m_dEndT >> loaded.m_dStiffL >> loaded.m_dStiffW >>
      loaded.m_dStiffT >> loaded.m_dBoltL >> loaded.m_dBoltDia >> loaded.m_nReserved >> loaded.m_nBoltCount1 >>
      loaded.m_dBoltPitch1 >> loaded.m_nBoltCount2 >> loaded.m_dBoltPitch2 >> loaded.m_strName;
  loaded.m_pBolt->Serialize(ar);
  ar >> loaded.m_dJointLength >> loaded.m_dStiffH;
  // Like the welded joint, this one passes its owner and rows through the local record so that the
  // move does not clear them.
  loaded.m_pOwner = m_pOwner;
  loaded.m_arrBM = std::move(m_arrBM);
  *this = std::move(loaded);
}

CString CKsarDBBoltingJoint::GetJointType() const
{
  if (m_nMemberKind == 0)
    return "버팀보";
  if (m_nMemberKind == 1)
    return "레이커";
  return CString();
}

CDBMatBeam CKsarDBBoltingJoint::MemberSection() const
{
  if (!m_pOwner || !m_pOwner->m_pDBDefault)
    return CDBMatBeam();
  // The section is returned by value, so the caller works on its own copy and not on the object
  // SetCalcData handed back.
  return *m_pOwner->m_pDBDefault->SetCalcData(0, m_sMemberSection);
}

double CKsarDBBoltingJoint::GetCutLength(LONG nPlate) const
{
  switch (nPlate)
  {
  case 0:
    return (m_dFlangeL + m_dFlangeW) * 2 * kMPerMm;
  case 1:
  {
    // The slanted edge spans the difference of the two heights across the width. With m_dStiffH
    // 140, m_dStiffL 110 and m_dStiffW 40 it is the root of 30² + 40², which is 50, and the result
    // is (110 + 40 + 140 + 50) x 2 = 680 mm, or 0.68 m.
    const double slant = std::sqrt((m_dStiffH - m_dStiffL) * (m_dStiffH - m_dStiffL) + m_dStiffW * m_dStiffW);
    return (m_dStiffL + m_dStiffW + m_dStiffH + slant) * 2 * kMPerMm;
  }
  case 2:
    return (m_dEndL + m_dEndW) * 2 * kMPerMm;
  default:
    return 0;
  }
}

double CKsarDBBoltingJoint::GetWeldLength(const CDBMatBeam& section) const
{
  const double h = section.m_dH, b = section.m_dB, t1 = section.m_dT1;
  // m_dStiffH must be current here too. For h = b = 300, t1 = 10, flange plate 12, end plate 300 x
  // 300 x 20, stiffener height 145 and width 100, the terms are (256 + 290) x 2 = 1092, 245 x 8 =
  // 1960 and 600, together 3652 mm, or 3.652 m.
  return (((b - 2 * m_dFlangeT - m_dEndT) + (h - t1)) * 2 + (m_dStiffH + m_dStiffW) * 8 + m_dEndW + m_dEndL) *
         kMPerMm;
}

double CKsarDBBoltingJoint::GetWeldLength() const
{
  // Without an owner the section measures are zero but the plate terms still count, so the result
  // is not simply 0.
  return GetWeldLength(MemberSection());
}

void CKsarDBBoltingJoint::SetBMBolt(CKsarDBDataStd* pRoot, double w)
{
  // The owner has to be set before MemberSection, which reaches the catalogue through it.
  if (!m_pOwner)
    m_pOwner = pRoot;
  const CDBMatBeam section = MemberSection();
  const double tf = m_dFlangeT, ts = m_dStiffT, te = m_dEndT;
  // The stiffening plate's height first: its cutting length depends on it.
  m_dStiffH = (section.m_dB - section.m_dT1) / 2;

  // Cutting rows: the plates of one thickness share a row.
  std::vector<std::pair<double, double>> cuts; // thickness, length
  // Thicknesses are compared exactly. With 12, 12 and 20 the second branch applies: one row of 12
  // for the flange and stiffening plates, then one of 20 for the end plate. The order of the
  // entries matters, because the drilling text below uses the last one.
  if (tf == ts && ts == te)
    cuts = {{tf, GetCutLength(0) + GetCutLength(1) + GetCutLength(2)}};
  else if (tf == ts)
    cuts = {{tf, GetCutLength(0) + GetCutLength(1)}, {te, GetCutLength(2)}};
  else if (tf == te)
    cuts = {{tf, GetCutLength(2) + GetCutLength(0)}, {ts, GetCutLength(1)}};
  else if (ts == te)
    cuts = {{ts, GetCutLength(2) + GetCutLength(1)}, {tf, GetCutLength(0)}};
  else
    cuts = {{tf, GetCutLength(0)}, {ts, GetCutLength(1)}, {te, GetCutLength(2)}};

  // Three plates, the cutting rows, and four more for the weld, two drillings and the bolts; two
  // different thicknesses give 9 rows.
  MakeFreshRows(m_arrBM, static_cast<INT_PTR>(3 + cuts.size() + 4));
  SetPlate(*m_arrBM[0], m_dFlangeL, m_dFlangeW, tf, 2, m_dFlangeL * m_dFlangeW * tf * 1e-9 * w);
  // The text names the length first, but m_dSize1 holds the width and m_dSize2 the length, as in
  // the welded joint's rows.
  m_arrBM[0]->m_dSize2 = m_dFlangeL;
  m_arrBM[0]->m_dSize1 = m_dFlangeW;
  m_arrBM[0]->m_dSize3 = tf;

  CVolumnBM& stiff = *m_arrBM[1];
  CString sizeText;
  // The height is absent from this text and is kept in m_dSize4 only.
  sizeText.Format("%.0fx%.0fx%.0fx%.0f", m_dStiffL, m_dStiffW - 5, m_dStiffW, ts);
  stiff.SetItem("강판", sizeText, 0);
  stiff.m_dSize2 = m_dStiffL;
  stiff.m_dSize1 = m_dStiffW;
  stiff.m_dSize3 = ts;
  stiff.m_dSize4 = m_dStiffH;
  // 5e-10 is half of 1e-9, so the plate counts as a trapezium with the mean of m_dStiffW and
  // m_dStiffL across its height. With 100, 60, thickness 10 and height 140 that is 0.000112 m3,
  // about 0.88 at 7850 per m3, for each of 4 plates.
  stiff.SetWeights((m_dStiffW + m_dStiffL) * ts * m_dStiffH * 5e-10 * w, 4);

  SetPlate(*m_arrBM[2], m_dEndL, m_dEndW, te, 2, m_dEndL * m_dEndW * te * 1e-9 * w);
  m_arrBM[2]->m_dSize2 = m_dEndL;
  m_arrBM[2]->m_dSize1 = m_dEndW;
  m_arrBM[2]->m_dSize3 = te;

  INT_PTR next = 3;
  for (const auto& [thick, length] : cuts)
    m_arrBM[next++]->SetItem("절단", ThicknessText(thick), 0, length);
  m_arrBM[next++]->SetItem("용접", "FILLET", 0, GetWeldLength(section));
  // This is the thickness of the last cutting row, so reordering the entries of cuts changes both
  // drilling texts: 20 gives "T=20" and "T=23".
  const double drillThick = cuts.back().first;
  // Counts of 4 and 2 give 48. The drilling rows then hold 48 and 4 holes, and the bolt row holds
  // 52, so holes and bolts agree in total.
  const LONG bolts = (m_nBoltCount1 + m_nBoltCount2) * 8;
  m_arrBM[next++]->SetItem("천공", ThicknessText(drillThick), bolts);
  m_arrBM[next++]->SetItem("천공", ThicknessText(drillThick + 3), 4);
  m_arrBM[next]->SetItem("BOLT&NUT", BoltSizeText(m_pBolt->m_strName), bolts + 4);
}
