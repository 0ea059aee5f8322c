// CKsarDBPS2Wale members.
#include "Records/Anchor/KsarDBPS2Wale.h"

#include "Catalogue/KsarDBDefault.h"
#include "Sections/DBMatBeam.h"

#include "Archive.h"

namespace {

// Stores a prestressed wale as a kind and a length, and finds its two members by section name in
// the owning catalogue whenever they are asked for.
constexpr LONG kPS2WaleVersion = 0;

// The array type fixes three names, matching the accepted kinds 0 to 2; a new kind needs both
// changed.
CDBMatBeam* LookUp(CKsarDBDefault* catalogue, LONG kind, const char* const (&names)[3])
{
  if (!catalogue || kind < 0 || kind > 2)
    return nullptr;
  return catalogue->SetCalcData(0, names[kind]);
}

} // namespace

CKsarDBPS2Wale& CKsarDBPS2Wale::operator=(const CKsarDBPS2Wale& src)
{
  if (this == &src)
    return *this;
  m_bInclude = src.m_bInclude;
  m_nWaleKind = src.m_nWaleKind;
  m_nLengthType = src.m_nLengthType;
  m_dLength = src.m_dLength;
  return *this;
}

void CKsarDBPS2Wale::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kPS2WaleVersion << m_nWaleKind << m_dLength << m_nLengthType << m_bInclude;
    // The stream holds two section records; the wale keeps none of its own.
    CDBMatBeam empty;
    empty.Serialize(ar);
    empty.Serialize(ar);
    return;
  }
  // The copy starts with this wale's catalogue link, but the closing assignment skips that link,
  // so loading leaves it unchanged.
  CKsarDBPS2Wale loaded(*this);
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kPS2WaleVersion, "CKsarDBPS2Wale");
  ar >> loaded.m_nWaleKind >> loaded.m_dLength >> loaded.m_nLengthType >> loaded.m_bInclude;
  CDBMatBeam dropped;
  // Both records must be read although they are dropped, or whatever follows in the stream would
  // be read from the wrong place.
  dropped.Serialize(ar);
  dropped.Serialize(ar);
  *this = loaded;
}

// A newly constructed wale has length 0 until this runs. Length choice and length are separate
// fields, so set them together.
void CKsarDBPS2Wale::SetDefaultData()
{
  m_bInclude = 1;
  m_nWaleKind = 1;
  m_nLengthType = 0;
  m_dLength = 9.0;
}

CDBMatBeam* CKsarDBPS2Wale::GetBeamUpper() const
{
  static const char* const names[3] = {"H-588x300x12x20", "H-700x300x13x24", "H-800x300x14x26"};
  return LookUp(m_pOwner, m_nWaleKind, names);
}

CDBMatBeam* CKsarDBPS2Wale::GetBeamLower() const
{
  static const char* const names[3] = {"H-300x300x40x20", "H-300x300x41x24", "H-400x300x42x26"};
  return LookUp(m_pOwner, m_nWaleKind, names);
}
