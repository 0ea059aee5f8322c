// The side pile: copy and stream.
#include "Wall/KsarSidePile.h"

#include "Support/MemberCopy.h"
#include "Support/MemberStream.h"

// Copies a side pile and moves it through an archive. Its own fields sit in the one block m_d, so
// assignment and loading replace them together, next to the base part. The field order in
// Serialize is the stored layout, so new fields go at the end under a higher version.
CKsarSidePile& CKsarSidePile::operator=(const CKsarSidePile& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  m_d = src.m_d;
  return *this;
}

void CKsarSidePile::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarSidePile::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarSidePile>(pSrc);
}

void CKsarSidePile::Serialize(CArchive& ar)
{
  SerializeMember(
      ar, *this, m_d, 3, "CKsarSidePile",
      [](CArchive& a, CData& f, int v)
      {
        IoAll(a, f.m_bUse, f.m_dAngle, f.m_dSpace, f.m_dDist, f.m_dProtrusion, f.m_dEmbed, f.m_dReserved,
              f.m_dOffset);
        f.m_MatBeam.Serialize(a);
        f.m_MatOBeam.Serialize(a);
        f.m_MatSheetPile.Serialize(a);
        f.m_SlurryWall.Serialize(a);
        // Six doubles follow the sections from version 1 on; skipping them keeps the key and
        // elevation of version 2 at their right place.
        if (v > 0)
          IoDiscardDoubles(a, 6);
        if (v > 1)
          IoAll(a, f.m_strKeyGeo, f.m_dGroundEL);
        if (v > 2)
          IoAll(a, f.m_nReserved);
      },
      [this](const CKsarSmartData& base, CData&& loaded)
      {
        TakeStoredBase(base);
        m_d = std::move(loaded);
      });
}
