// CKsarDBStrut members: copying, the stream, corner braces, and the jack and fabrication items.
#include "Records/Strut/KsarDBStrut.h"

#include "Archive.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace {

// Copies and streams a strut type, completes its corner braces and builds the rows for the jack
// and for making the strut end. The row builders work from element 0 of the beam and bolt lists
// and from the end plate, so these must be up to date before SetBMJack or SetBMMaking runs.
// SetBMMaking takes its cut and weld quantities from GetCutLength and GetWeldLength. A missing
// section leaves the rows that need it empty instead of stopping the caller.
constexpr LONG kStrutVersion = 1;

} // namespace

// The target keeps its own m_strName, m_pOwner, m_dJackLength, m_strRemark, m_dStrutSpace and
// m_nValue. A copy is therefore not the same as storing and loading, since the stream holds these
// fields except the owner.
CKsarDBStrut& CKsarDBStrut::operator=(const CKsarDBStrut& src)
{
  if (this == &src)
    return *this;
  CopyObArray<CDBMatBeam>(m_arrBeam, src.m_arrBeam);
  CopyObArray<CDBMatPlate>(m_arrPlate, src.m_arrPlate);
  CopyObArray<CDBMatBolt>(m_arrBolt, src.m_arrBolt);
  CopyObArray<CKsarDBHwata>(m_arrHwata, src.m_arrHwata);
  *m_pJack = *src.m_pJack;
  *m_pBracket = *src.m_pBracket;
  *m_pConnectShear = *src.m_pConnectShear;
  *m_pEndPlate = *src.m_pEndPlate;
  m_dCtc = src.m_dCtc;
  m_nHwataIndex = src.m_nHwataIndex;
  m_bBracket = src.m_bBracket;
  m_bHwata = src.m_bHwata;
  m_nPlateIndex = src.m_nPlateIndex;
  m_nStiffType = src.m_nStiffType;
  m_dDistLeft = src.m_dDistLeft;
  m_dDistRight = src.m_dDistRight;
  m_nJackType = src.m_nJackType;
  m_dJackCapacity = src.m_dJackCapacity;
  m_nJackCapacityIndex = src.m_nJackCapacityIndex;
  m_nStrutType = src.m_nStrutType;
  m_dJackMinLength = src.m_dJackMinLength;
  m_dJackPosition = src.m_dJackPosition;
  // Pairs each target list with its source so that the six item lists go through one copy call; a
  // new item list needs a pair here and a place in both loops of Serialize.
  for (auto [to, from] : {std::pair{&m_arrBMMaking, &src.m_arrBMMaking}, std::pair{&m_arrBM2, &src.m_arrBM2},
                          std::pair{&m_arrBM3, &src.m_arrBM3}, std::pair{&m_arrBM4, &src.m_arrBM4},
                          std::pair{&m_arrBM5, &src.m_arrBM5}, std::pair{&m_arrBMJack, &src.m_arrBMJack}})
    CopyObArray<CVolumnBM>(*to, *from);
  m_bPipe = src.m_bPipe;
  *m_pPipe = *src.m_pPipe;
  m_nSetting1 = src.m_nSetting1;
  m_nSetting2 = src.m_nSetting2;
  m_nSetting3 = src.m_nSetting3;
  *m_pBeamSub = *src.m_pBeamSub;
  *m_pBeamPiece = *src.m_pBeamPiece;
  m_bBeamPiece = src.m_bBeamPiece;
  m_nValue2 = src.m_nValue2;
  *m_pPushAngle = *src.m_pPushAngle;
  m_bReinForce = src.m_bReinForce;
  return *this;
}

void CKsarDBStrut::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kStrutVersion << m_strName;
    SerializeObArray<CDBMatBeam>(ar, m_arrBeam);
    SerializeObArray<CDBMatPlate>(ar, m_arrPlate);
    SerializeObArray<CDBMatBolt>(ar, m_arrBolt);
    SerializeObArray<CKsarDBHwata>(ar, m_arrHwata);
    m_pJack->Serialize(ar);
    m_pBracket->Serialize(ar);
    m_pConnectShear->Serialize(ar);
    ar << m_dCtc << m_dJackPosition << m_nHwataIndex << m_bBracket << m_bHwata << m_nPlateIndex << m_nStiffType
       << m_nJackType << m_dJackCapacity << m_nJackCapacityIndex << m_nStrutType;
    m_pEndPlate->Serialize(ar);
    // Nothing in the stream names these lists. They are told apart by position alone, so this
    // order must match the loading loop.
    for (CVolumnBMArray* items : {&m_arrBMMaking, &m_arrBM2, &m_arrBM3, &m_arrBM4, &m_arrBM5, &m_arrBMJack})
      SerializeObArray<CVolumnBM>(ar, *items);
    ar << m_dJackMinLength;
    m_pPipe->Serialize(ar);
    ar << m_bPipe << m_dJackLength << m_strRemark << m_dDistLeft << m_dDistRight << m_dStrutSpace;
    m_pBeamPiece->Serialize(ar);
    ar << m_nSetting1 << m_nSetting2 << m_nSetting3;
    m_pBeamSub->Serialize(ar);
    ar << m_nValue;
    // The beam piece goes a second time; on load the second copy is the one kept.
    m_pBeamPiece->Serialize(ar);
    ar << m_bBeamPiece << m_nValue2;
    m_pPushAngle->Serialize(ar);
    // Two unused slots; the LONG type fixes their width to match the two reads into unused on
    // loading.
    ar << LONG(0) << LONG(0) << m_bReinForce;
    return;
  }
  CKsarDBStrut loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kStrutVersion, "CKsarDBStrut");
  ar >> loaded.m_strName;
  SerializeObArray<CDBMatBeam>(ar, loaded.m_arrBeam);
  SerializeObArray<CDBMatPlate>(ar, loaded.m_arrPlate);
  SerializeObArray<CDBMatBolt>(ar, loaded.m_arrBolt);
  SerializeObArray<CKsarDBHwata>(ar, loaded.m_arrHwata);
  loaded.m_pJack->Serialize(ar);
  loaded.m_pBracket->Serialize(ar);
  loaded.m_pConnectShear->Serialize(ar);
  ar >> loaded.m_dCtc >> loaded.m_dJackPosition >> loaded.m_nHwataIndex >> loaded.m_bBracket >> loaded.m_bHwata >>
      loaded.m_nPlateIndex >> loaded.m_nStiffType >> loaded.m_nJackType >> loaded.m_dJackCapacity >>
      loaded.m_nJackCapacityIndex >> loaded.m_nStrutType;
  loaded.m_pEndPlate->Serialize(ar);
  for (CVolumnBMArray* items : {&loaded.m_arrBMMaking, &loaded.m_arrBM2, &loaded.m_arrBM3, &loaded.m_arrBM4,
                                &loaded.m_arrBM5, &loaded.m_arrBMJack})
    SerializeObArray<CVolumnBM>(ar, *items);
  ar >> loaded.m_dJackMinLength;
  loaded.m_pPipe->Serialize(ar);
  ar >> loaded.m_bPipe >> loaded.m_dJackLength >> loaded.m_strRemark >> loaded.m_dDistLeft >> loaded.m_dDistRight >>
      loaded.m_dStrutSpace;
  // This first copy has to be read even though the later one overwrites it, because the settings
  // come right after it in the stream.
  loaded.m_pBeamPiece->Serialize(ar);
  ar >> loaded.m_nSetting1 >> loaded.m_nSetting2 >> loaded.m_nSetting3;
  loaded.m_pBeamSub->Serialize(ar);
  ar >> loaded.m_nValue;
  loaded.m_pBeamPiece->Serialize(ar);
  ar >> loaded.m_bBeamPiece >> loaded.m_nValue2;
  loaded.m_pPushAngle->Serialize(ar);
  LONG unused = 0;
  ar >> unused >> unused;
  // Version 0 streams end before this flag, so reading it would run past the record; the value
  // held before the load is kept instead.
  if (version > 0)
    ar >> loaded.m_bReinForce;
  else
    loaded.m_bReinForce = m_bReinForce;
  loaded.m_pOwner = m_pOwner;
  *this = std::move(loaded);
}

void CKsarDBStrut::MakeHwata(LONG n)
{
  if (n < 0)
    return;
  ResizeObArray<CKsarDBHwata>(m_arrHwata, n);
  for (LONG i = 0; i < GetHwataSize(); ++i)
  {
    CKsarDBHwata* hwata = GetHwata(i);
    // Gives each brace at least one end plate, wedge plate and bolt, since SetBMHwata looks up
    // element 0 of each list and fills nothing when one is missing. Lists that already have
    // elements are left as they are, so the call can be repeated without losing sections.
    if (hwata->GetPlateMagamSize() == 0)
      hwata->MakePlateMagam(1);
    if (hwata->GetPlateSize() == 0)
      hwata->MakePlate(1);
    if (hwata->GetBoltSize() == 0)
      hwata->MakeBolt(1);
  }
}

double CKsarDBStrut::GetCutLength() const
{
  const CDBMatBeam* beam = GetBeam(0);
  if (!beam)
    return 0;
  // b is the flange overhang on one side of the web and d half the height. Each of the two
  // stiffening pieces is a trapezoid with parallel sides b and 20, height d and a sloping edge
  // over a run of b - 20. With H 300, B 300 and web 10, b is 145, d is 150 and the slope 195.3, so
  // one outline is 510.3. Twice that plus B + H is 1620.5 mm, or about 1.62 m.
  const double b = (beam->m_dB - beam->m_dT1) / 2;
  const double d = beam->m_dH / 2;
  return (2 * (b + d + std::sqrt((b - 20) * (b - 20) + d * d) + 20) + beam->m_dB + beam->m_dH) * kMPerMm;
}

double CKsarDBStrut::GetWeldLength() const
{
  const CDBMatBeam* beam = GetBeam(0);
  if (!beam)
    return 0;
  const double h = beam->m_dH, bw = beam->m_dB, t1 = beam->m_dT1, t2 = beam->m_dT2;
  const double b = (bw - t1) / 2;
  const double d = h / 2;
  // Unlike the cut length, the weld length depends on the end plate: each extra mm of thickness
  // takes 2 mm off, through the 2 * (h - tp) term.
  const double tp = m_pEndPlate->m_dT;
  return (2 * (b + d) + 2 * (h - tp) + h + bw + 2 * ((bw - 2 * t1 - t2) + (h - t2))) * kMPerMm;
}

void CKsarDBStrut::SetBMJack(double /*dDensity*/, LONG /*nUnused*/)
{
  MakeFreshRows(m_arrBMJack, 2);
  // clang-format off
  static const char* const capacities[2][3] = {{"50TON", "100TON", "150TON"}, {"100TON", "150TON", "200TON"}};
  // clang-format on
  const bool known = m_nJackType >= 0 && m_nJackType <= 1 && m_nJackCapacityIndex >= 0 && m_nJackCapacityIndex <= 2;
  m_arrBMJack[0]->SetItem("JACK", known ? capacities[m_nJackType][m_nJackCapacityIndex] : "", 1);
  if (const CDBMatBolt* bolt = GetBolt(0))
    m_arrBMJack[1]->SetItem("BOLT,NUT", bolt->m_strName, 4);
}

void CKsarDBStrut::SetBMMaking(double dDensity, LONG /*nUnused*/)
{
  MakeFreshRows(m_arrBMMaking, 6);
  const CDBMatBeam* beam = GetBeam(0);
  if (!beam)
    return;
  const double h = beam->m_dH, bw = beam->m_dB;
  const double b = (bw - beam->m_dT1) / 2;
  const double t = m_pEndPlate->m_dT;

  CString text;
  CVolumnBM& piece = *m_arrBMMaking[0];
  // For b 145, H 300 and a 12 mm end plate this reads "20x(145x150)x12", the trapezoid that
  // GetCutLength measures.
  text.Format("%.0fx(%.0fx%.0f)x%.0f", 20.0, b, h / 2, t);
  piece.SetItem("강종", text, 0);
  piece.m_dSize2 = h / 2;
  piece.m_dSize1 = b + 20;
  piece.m_dSize3 = t;
  // The factor 5e-10 joins the half of the trapezoid area, (b + 20) / 2 times h / 2, with 1e-9 for
  // mm3 to m3. With the same numbers 165 * 12 * 150 * 5e-10 is 0.0001485 m3 for one piece.
  piece.SetWeights(dDensity * (b + 20) * t * h / 2 * 5e-10, 2);

  CVolumnBM& plate = *m_arrBMMaking[1];
  text.Format("%.0fx%.0fx%.0f", bw - 12, h, t);
  plate.SetItem("강판", text, 0);
  plate.m_dSize2 = h;
  plate.m_dSize1 = bw - 12;
  plate.m_dSize3 = t;
  // A full rectangle, hence 1e-9 without the half: 288 x 300 x 12 mm is 0.0010368 m3, which weighs
  // about 8.14 at a density of 7850.
  plate.SetWeights(dDensity * t * h * (bw - 12) * 1e-9, 1);

  text.Format("T=%.0f", t);
  m_arrBMMaking[2]->SetItem("절단", text, 0, GetCutLength());
  text.Format("%.0fV", 6.0);
  m_arrBMMaking[4]->SetItem("용접", text, 0, GetWeldLength());

  // The bolt is looked up only after the plate, cut and weld rows are filled, so a strut without
  // bolts still gets those and leaves just rows 3 and 5 empty.
  const CDBMatBolt* bolt = GetBolt(0);
  if (!bolt)
    return;
  text.Format("φ%.0f, T=%.0f", bolt->m_dDia, t);
  m_arrBMMaking[3]->SetItem("구멍뚫기", text, 4);
  m_arrBMMaking[5]->SetItem("BOLT,NUT", bolt->m_strName, 4);
}
