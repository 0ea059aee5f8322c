// CKsarDBAnchor members: copying, the stream and the anchor-head fitting items.
#include "Records/Anchor/KsarDBAnchor.h"

#include "Text/Rounding.h"

#include "Archive.h"
#include "Units/AngleUnits.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace {

// Copies, stores and itemises an anchor type. The fitting rows are derived from the wale section,
// wale type and angle but are stored like any other field, so SetBMAnchor has to run again after
// one of those changes.
constexpr LONG kAnchorVersion = 0;

// A plate size of the section in mm as metres, rounded half up at 1 mm.
double SizeInMetres(double mm)
{
  // Three decimals of a metre are whole millimetres: 173.2 mm becomes 0.173 m.
  return RoundHalfUp(mm * kMPerMm, 3);
}

void SetPlate(CVolumnBM& row, const CString& sizeText, const char* mark, LONG count, double unitWeight)
{
  row.SetItem("강판", sizeText, 0);
  row.m_strMark = mark;
  row.SetWeights(unitWeight, count);
}

void SetSizedPlate(CVolumnBM& row, double a, double b, const char* mark, LONG count, double w)
{
  CString sizeText;
  sizeText.Format("%.0fx%.0fx12", a, b);
  // The text shows the sizes in mm, while the weight uses the rounded metres and a thickness of
  // 0.012 m, matching the x12 in the text.
  SetPlate(row, sizeText, mark, count, SizeInMetres(a) * SizeInMetres(b) * 0.012 * w);
}

} // namespace

// Assigns through m_pWire and m_pWale, so this anchor keeps its own record objects. Loading
// differs: it moves new ones in, and pointers to the old records become invalid.
CKsarDBAnchor& CKsarDBAnchor::operator=(const CKsarDBAnchor& src)
{
  if (this == &src)
    return *this;
  m_strName = src.m_strName;
  *m_pWire = *src.m_pWire;
  m_dAngle = src.m_dAngle;
  m_nSpaceType = src.m_nSpaceType;
  m_dSpace = src.m_dSpace;
  m_nWaleType = src.m_nWaleType;
  m_nStrandIdx = src.m_nStrandIdx;
  *m_pWale = *src.m_pWale;
  CopyObArray<CVolumnBM>(m_arrBM, src.m_arrBM);
  m_dFpy = src.m_dFpy;
  m_dFpu = src.m_dFpu;
  return *this;
}

void CKsarDBAnchor::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kAnchorVersion << m_strName << m_dAngle << m_nSpaceType << m_dSpace << m_nWaleType;
    m_pWire->Serialize(ar);
    m_pWale->Serialize(ar);
    ar << m_nStrandIdx;
    SerializeObArray<CVolumnBM>(ar, m_arrBM);
    ar << m_dFpy << m_dFpu;
    return;
  }
  CKsarDBAnchor loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kAnchorVersion, "CKsarDBAnchor");
  ar >> loaded.m_strName >> loaded.m_dAngle >> loaded.m_nSpaceType >> loaded.m_dSpace >> loaded.m_nWaleType;
  loaded.m_pWire->Serialize(ar);
  loaded.m_pWale->Serialize(ar);
  ar >> loaded.m_nStrandIdx;
  SerializeObArray<CVolumnBM>(ar, loaded.m_arrBM);
  ar >> loaded.m_dFpy >> loaded.m_dFpu;
  // The move assignment takes every member, the owner included, so without this line loading would
  // clear the owner.
  loaded.m_pOwner = m_pOwner;
  *this = std::move(loaded);
}

void CKsarDBAnchor::SetBMAnchor(double w)
{
  const double h = m_pWale->m_dH, b = m_pWale->m_dB, t1 = m_pWale->m_dT1, t2 = m_pWale->m_dT2;
  const double alpha = ToRadian(m_dAngle);
  INT_PTR next = 0;
  if (m_nWaleType == 0)
  {
    MakeFreshRows(m_arrBM, 8);
    SetSizedPlate(*m_arrBM[next++], h - 2 * t2, b / 2 - t1 / 2, "①", 4, w);
    SetSizedPlate(*m_arrBM[next++], h, 200, "②", 1, w);
    SetSizedPlate(*m_arrBM[next++], h, std::tan(alpha) * h, "③", 2, w);
    // The fixed plates carry their volume in m3 directly: 0.25 x 0.25 x 0.012 is 0.00075. Change
    // the text and the volume together.
    SetPlate(*m_arrBM[next++], "250x250x12", "④", 1, 0.00075 * w);
  }
  else
  {
    MakeFreshRows(m_arrBM, 9);
    // The cosine of 90 degrees minus the angle is its sine, and fabs makes the sign of the angle
    // irrelevant. At 30 degrees with b 300, e is 0.5 x 936 = 468 and f about 811.
    const double e = std::cos(ToRadian(90.0 - std::fabs(m_dAngle))) * (b + 666 - 30);
    const double f = 2 * std::cos(alpha) * e;
    SetPlate(*m_arrBM[next++], "126x70x12", "①", 4, 0.00010584 * w);
    SetSizedPlate(*m_arrBM[next++], f, e, "②", 2, w);
    SetPlate(*m_arrBM[next++], "270x200x12", "③", 2, 0.000648 * w);
    SetPlate(*m_arrBM[next++], "126x150x12", "④", 2, 0.0002268 * w);
    SetPlate(*m_arrBM[next++], "150x150x12", "⑤", 1, 0.00027 * w);
  }
  // Both branches end with these four rows, so the row counts above must equal the branch's plates
  // plus four: 4 + 4 and 5 + 4.
  m_arrBM[next++]->SetItem("구멍뚫기", "φ25, T=12", 6, 0);
  m_arrBM[next++]->SetItem("구멍뚫기", "φ25, T=15", 6, 0);
  m_arrBM[next++]->SetItem("절단", "T=12", 0, 2.295);
  m_arrBM[next++]->SetItem("용접", "6V", 0, 5.85);
}
