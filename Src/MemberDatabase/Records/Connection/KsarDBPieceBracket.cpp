// CKsarDBPieceBracket and CKsarDBUBolt members.
#include "Records/Connection/KsarDBPieceBracket.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Fabrication/BracketLengths.h"

#include "Archive.h"
#include "Units/AngleUnits.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace {

// The bracket and the U-bolt have their own version numbers and can change layout independently.
constexpr LONG kPieceBracketVersion = 0;
constexpr LONG kUBoltVersion = 0;

} // namespace

// Besides m_strColumnText, m_nBeamIndex also keeps the target's value. Unlike the joints, a
// bracket copies its item rows, so the copy shows the source's rows without a rebuild.
CKsarDBPieceBracket& CKsarDBPieceBracket::operator=(const CKsarDBPieceBracket& src)
{
  if (this == &src)
    return *this;
  m_strName = src.m_strName;
  *m_pBeam = *src.m_pBeam;
  m_bPieceFlag = src.m_bPieceFlag;
  m_dLength = src.m_dLength;
  *m_pBolt = *src.m_pBolt;
  m_nBoltRows = src.m_nBoltRows;
  m_dBoltSpace = src.m_dBoltSpace;
  m_dEndPlateT = src.m_dEndPlateT;
  CopyObArray<CVolumnBM>(m_arrBM1, src.m_arrBM1);
  CopyObArray<CVolumnBM>(m_arrBM2, src.m_arrBM2);
  m_nPieceOpt1 = src.m_nPieceOpt1;
  m_nPieceOpt2 = src.m_nPieceOpt2;
  m_nSpaceType = src.m_nSpaceType;
  m_dSpace = src.m_dSpace;
  return *this;
}

void CKsarDBPieceBracket::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kPieceBracketVersion << m_strName;
    // Section and bolt stand together in the archive, ahead of the flag and the sizes, although
    // the members are declared in another order.
    m_pBeam->Serialize(ar);
    m_pBolt->Serialize(ar);
    ar << m_bPieceFlag << m_dLength << m_nBoltRows << m_dBoltSpace << m_dEndPlateT;
    SerializeObArray<CVolumnBM>(ar, m_arrBM1);
    SerializeObArray<CVolumnBM>(ar, m_arrBM2);
    ar << m_nPieceOpt1 << m_nPieceOpt2 << m_nSpaceType << m_dSpace;
    return;
  }
  CKsarDBPieceBracket loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kPieceBracketVersion, "CKsarDBPieceBracket");
  ar >> loaded.m_strName;
  loaded.m_pBeam->Serialize(ar);
  loaded.m_pBolt->Serialize(ar);
  ar >> loaded.m_bPieceFlag >> loaded.m_dLength >> loaded.m_nBoltRows >> loaded.m_dBoltSpace >> loaded.m_dEndPlateT;
  SerializeObArray<CVolumnBM>(ar, loaded.m_arrBM1);
  SerializeObArray<CVolumnBM>(ar, loaded.m_arrBM2);
  ar >> loaded.m_nPieceOpt1 >> loaded.m_nPieceOpt2 >> loaded.m_nSpaceType >> loaded.m_dSpace;
  // These two are not in the archive; without this step the move would reset them to their
  // defaults. The index is not adjusted to the loaded section.
  loaded.m_strColumnText = m_strColumnText;
  loaded.m_nBeamIndex = m_nBeamIndex;
  *this = std::move(loaded);
}

double CKsarDBPieceBracket::GetCutLength() const
{
  return BracketCutLength(*m_pBeam);
}

double CKsarDBPieceBracket::GetWeldLength() const
{
  return BracketWeldLength(*m_pBeam);
}

void CKsarDBPieceBracket::SetBMPieceBracket(const CDBMatBeam* pColumn, LONG nUnit, LONG nList, double dDensity)
{
  // The check comes before MakeFreshRows, so a rejected call keeps the existing rows.
  if ((nList != 0 && nList != 1) || !pColumn)
    return;
  CVolumnBMArray& rows = nList == 0 ? m_arrBM1 : m_arrBM2;
  MakeFreshRows(rows, 9);
  const double h = pColumn->m_dH, b = pColumn->m_dB, t1 = pColumn->m_dT1, t2 = pColumn->m_dT2;
  const double t = m_dEndPlateT;
  // The bolt's name alone decides. An unnamed bolt is ignored even if it has a diameter, so the
  // text and the hole size come from the same source.
  const bool hasBolt = !m_pBolt->m_strName.IsEmpty();
  const double dia = hasBolt ? m_pBolt->m_dDia : 25.0;
  const CString boltName = hasBolt ? m_pBolt->m_strName : CString("M22×80");
  const LONG boltRows = m_nBoltRows;

  CString sizeText;
  sizeText.Format("%.0f×%.0f×%.0f", b - 12, b, t);
  rows[0]->SetItem("강판", sizeText, 0);
  // For b = 300 and t = 12 the plate is 288 x 300 x 12 mm, or 0.0010368 m3, about 8.14 at 7850 per
  // m3.
  rows[0]->SetWeights((b - 12) * b * t * 1e-9 * dDensity, 1);
  sizeText.Format("%.0f×(145~20)×%.0f", b / 2, t);
  rows[1]->SetItem("강판", sizeText, 0);
  rows[1]->SetWeights(b * b * t * 7.25e-8, 2);
  sizeText.Format("%.0f×%.0f×%.0f×%.0f", h, b, t1, t2);
  const double length = m_dLength * kMPerMm;
  rows[2]->SetItem("H-형강", sizeText, 0, length);
  rows[2]->m_dSize2 = h;
  // A column of 94 per metre and a piece of 500 mm give 94 x 0.5 = 47, or 470 when nUnit is 1.
  rows[2]->SetWeights(pColumn->m_dWeight * length * (nUnit == 1 ? 10.0 : 1.0), 1);
  // With 3 bolt rows, list 1 takes 2 x 3 + 6 = 12 bolts and list 2 takes 4 x 3 + 4 = 16.
  rows[3]->SetItem("BOLT&NUT", boltName, nList == 0 ? 2 * boltRows + 6 : 4 * boltRows + 4);
  sizeText.Format("φ%.0f, T=%.0f", dia, t2);
  // These are the holes through the column's thickness t2: 16 in list 1 and 24 in list 2 for 3
  // bolt rows. The next row counts those in the end plate, which do not depend on the bolt rows.
  rows[4]->SetItem("구멍뚫기", sizeText, nList == 0 ? 4 * boltRows + 4 : 8 * boltRows);
  sizeText.Format("φ%.0f, T=%.0f", dia, t);
  rows[5]->SetItem("구멍뚫기", sizeText, nList == 0 ? 6 : 8);
  sizeText.Format("T=%.0f", t);
  // The cutting and welding lengths come from the bracket's own m_pBeam, while the sizes above
  // come from pColumn, so m_pBeam must be set before this call even if the column's section is
  // used.
  rows[7]->SetItem("절단", sizeText, 0, GetCutLength());
  rows[8]->SetItem("용접", "6V", 0, GetWeldLength());
}

// The bolt and angle are copied into the objects already owned. The target's item rows stay as
// they were until SetBMUBolt rebuilds them.
CKsarDBUBolt& CKsarDBUBolt::operator=(const CKsarDBUBolt& src)
{
  if (this == &src)
    return *this;
  m_strName = src.m_strName;
  *m_pBolt = *src.m_pBolt;
  m_nUBoltType = src.m_nUBoltType;
  *m_pAngle = *src.m_pAngle;
  return *this;
}

void CKsarDBUBolt::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kUBoltVersion << m_nUBoltType << m_strName;
    m_pBolt->Serialize(ar);
    m_pAngle->Serialize(ar);
    return;
  }
  CKsarDBUBolt loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kUBoltVersion, "CKsarDBUBolt");
  ar >> loaded.m_nUBoltType >> loaded.m_strName;
  loaded.m_pBolt->Serialize(ar);
  loaded.m_pAngle->Serialize(ar);
  // The owner and both lists are kept across a load; the move would otherwise clear them.
  loaded.m_pOwner = m_pOwner;
  loaded.m_arrBM1 = std::move(m_arrBM1);
  loaded.m_arrBM2 = std::move(m_arrBM2);
  *this = std::move(loaded);
}

void CKsarDBUBolt::SetBMUBolt(CKsarDBDataStd* pRoot, LONG nStrut, LONG nStiffener, LONG nList)
{
  const CKsarDBDefault* catalogue = pRoot ? pRoot->m_pDBDefault.get() : nullptr;
  // The root is used for this call only and m_pOwner is not set. nStiffener has to be a valid
  // index, but no measure is read from that type.
  if (!catalogue || nStrut < 0 || nStrut >= catalogue->GetStrutSize() || nStiffener < 0 ||
      nStiffener >= catalogue->GetMidPileStiffnerSize())
    return;
  const CKsarDBStrut* strut = catalogue->GetStrut(nStrut);
  const CDBMatBeam* main = strut->GetBeam(0);
  if (!main)
    return;
  // Strut type 1 counts the section width twice: 300 becomes 600.
  const double width = main->m_dB * (strut->m_nStrutType == 1 ? 2.0 : 1.0);
  const double dia = m_pBolt->m_dDia;
  // For a width of 300 and a bolt of 22, each side adds 11 / cos 30° + 50 = 62.7 mm, so the angle
  // is 425.4 mm long, stored as 0.4254 m.
  const double length = (width + 2 * (dia / 2 / std::cos(ToRadian(30.0)) + 50)) * kMPerMm;
  // Weight of one angle, taken ten times when the root's unit type is 1.
  const double piece = length * m_pAngle->m_dWeight * (pRoot->m_nUnitType == 1 ? 10.0 : 1.0);

  CVolumnBMArray& rows = nList == 0 ? m_arrBM1 : m_arrBM2;
  const INT_PTR angles = m_nUBoltType == 1 ? 2 : 1;
  MakeFreshRows(rows, 3 + angles);
  for (INT_PTR i = 0; i < angles; ++i)
  {
    rows[i]->SetItem("L-형강", m_pAngle->m_strName, 0, length);
    // A row stands for 2 angles, so m_nUBoltType 1 gives 4 in all.
    rows[i]->SetWeights(piece, 2);
  }
  // The remaining rows follow the angle rows, so their indexes shift by one with the U-bolt type.
  // The hole and cutting rows hold fixed values that do not follow the bolt or angle.
  rows[angles]->SetItem("BOLT&NUT", m_pBolt->m_strName, 4);
  rows[angles + 1]->SetItem("구멍뚫기", "φ25, T=24", 4);
  rows[angles + 2]->SetItem("절단", "T=10", 0, 0.72);
}
