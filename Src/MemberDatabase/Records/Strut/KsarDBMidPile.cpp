// CKsarDBMidPile members.
#include "Records/Strut/KsarDBMidPile.h"

#include "Archive.h"

namespace {

// Copies and streams a middle-pile type and fills its fitting rows from a fixed table. A load goes
// into a separate record that replaces this one at the end, so whatever the stream lacks must
// first be copied across: the owner, and the name for version 0. The stiffener stream embeds a
// record in this format, so a change here alters that stream too.
constexpr LONG kMidPileVersion = 1;

} // namespace

CKsarDBMidPile& CKsarDBMidPile::operator=(const CKsarDBMidPile& src)
{
  if (this == &src)
    return *this;
  *m_pBeam = *src.m_pBeam;
  *m_pBeamSub = *src.m_pBeamSub;
  m_nInstallType = src.m_nInstallType;
  m_bSubBeam = src.m_bSubBeam;
  m_dSpace = src.m_dSpace;
  CopyObArray<CVolumnBM>(m_arrBM, src.m_arrBM);
  m_nDeckInstallType = src.m_nDeckInstallType;
  return *this;
}

void CKsarDBMidPile::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kMidPileVersion;
    m_pBeam->Serialize(ar);
    m_pBeamSub->Serialize(ar);
    ar << m_nInstallType << m_bSubBeam;
    SerializeObArray<CVolumnBM>(ar, m_arrBM);
    ar << m_dSpace << m_nDeckInstallType << m_strName;
    return;
  }
  CKsarDBMidPile loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kMidPileVersion, "CKsarDBMidPile");
  loaded.m_pBeam->Serialize(ar);
  loaded.m_pBeamSub->Serialize(ar);
  ar >> loaded.m_nInstallType >> loaded.m_bSubBeam;
  SerializeObArray<CVolumnBM>(ar, loaded.m_arrBM);
  ar >> loaded.m_dSpace >> loaded.m_nDeckInstallType;
  if (version > 0)
    ar >> loaded.m_strName;
  else
    loaded.m_strName = m_strName;
  loaded.m_pOwner = m_pOwner;
  *this = std::move(loaded);
}

void CKsarDBMidPile::SetBMMid(double dDensity)
{
  // The 6 here, the loop bound and the length of the table must stay equal.
  MakeFreshRows(m_arrBM, 6);
  struct Row
  {
    const char* name;
    const char* sizeText;
    double volume; // m3 of one plate, or 0 for a cut or weld
    double length; // m
  };
  // clang-format off
  static const Row rows[] = {
    {"강판", "300x245x6", 0.000441, 0},
    {"강판", "505x100x6", 0.000303, 0},
    {"절단", "T=15",      0,        0.61},
    {"절단", "T=15",      0,        0.27},
    {"절단", "T=6",       0,        2.88},
    {"용접", "6V",        0,        2.28},
  };
  // clang-format on
  for (INT_PTR i = 0; i < 6; ++i)
  {
    CVolumnBM& item = *m_arrBM[i];
    item.SetItem(rows[i].name, rows[i].sizeText, 0, rows[i].length);
    // The volumes are worked out from the size texts, so both must change together: 300x245x6 mm
    // is 441000 mm3, or 0.000441 m3. At a density of 7850 that gives a weight of about 3.46,
    // passed on with a 2. Cuts and welds have volume 0 and get no weight.
    if (rows[i].volume > 0)
      item.SetWeights(dDensity * rows[i].volume, 2);
  }
}
