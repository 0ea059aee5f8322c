// The lining board: copy, stream and its deck-plate record.
#include "Deck/KsarLinningBoard.h"

#include "Deck/DeckStream.h"
#include "Support/MemberCatalogue.h"
#include "Support/MemberCopy.h"
#include "Support/MemberStream.h"

#include "Catalogue/KsarDBDefault.h"
#include "Units/LengthUnits.h"

CKsarLinningBoard& CKsarLinningBoard::operator=(const CKsarLinningBoard& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  m_d = src.m_d;
  return *this;
}

void CKsarLinningBoard::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarLinningBoard::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarLinningBoard>(pSrc);
}

void CKsarLinningBoard::Serialize(CArchive& ar)
{
  SerializeMember(
      ar, *this, m_d, 1, "CKsarLinningBoard",
      [](CArchive& a, CData& f, int v)
      {
        IoAll(a, f.m_nIdxDB, f.m_vMidFirst, f.m_vMidSecond);
        IoXy(a, f.m_ptRefFirst);
        IoXy(a, f.m_ptRefSecond);
        IoDiscardDoubles(a, 3);
        IoAll(a, f.m_strText, f.m_nIndex, f.m_nValue, f.m_strKeyLinning);
        f.m_arrCorner.Serialize(a);
        if (v > 0)
          Io(a, f.m_vDirThick);
      },
      [this](const CKsarSmartData& base, CData&& loaded)
      {
        TakeStoredBase(base);
        m_d = std::move(loaded);
      });
}

CKsarDBBokgong* CKsarLinningBoard::GetDBLinning() const
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  return pDB ? pDB->GetBokgong(m_d.m_nIdxDB) : nullptr;
}

double CKsarLinningBoard::GetWidth() const
{
  const CKsarDBBokgong* p = GetDBLinning();
  return p ? p->m_dDim[0] * kMPerMm : 0.0;
}

double CKsarLinningBoard::GetLength() const
{
  const CKsarDBBokgong* p = GetDBLinning();
  return p ? p->m_dDim[1] * kMPerMm : 0.0;
}

double CKsarLinningBoard::GetThick() const
{
  const CKsarDBBokgong* p = GetDBLinning();
  return p ? p->m_dDim[2] * kMPerMm : 0.0;
}
