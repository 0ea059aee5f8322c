// The deck record of a cross-section and its design records: lists and streams.
#include "Section/KsarDanmyunRegularLinning.h"

#include "Member/ArchiveIo.h"
#include "Member/StoredItems.h"
#include "Section/OwnedList.h"

#include "ObjectContainers.h"

namespace
{
constexpr LONG kRegularLinningVersion = 2;
// Smallest stored design records: a girder design (version, 2 doubles, int, 2 empty texts, 6
// doubles) and a bearing-beam design (version, 5 texts, 16 ints, 5 doubles).
constexpr std::size_t kMainGirderDesignBytes = 4 + 16 + 4 + 2 + 48;
constexpr std::size_t kBearingBeamDesignBytes = 4 + 5 + 16 * 4 + 5 * 8;
} // namespace

void CKsarMainGirderDesign::Serialize(CArchive& ar)
{
  IoDiscardInt(ar); // a version word 0 when storing, read and ignored when loading
  CKsarMainGirderDesign loaded;
  CKsarMainGirderDesign& t = ar.IsStoring() ? *this : loaded;
  IoAll(ar, t.m_dLength, t.m_dLoad, t.m_bDesign, t.m_strName, t.m_strKey);
  IoAll(ar, t.m_vStt.x, t.m_vStt.y, t.m_vStt.z, t.m_vEnd.x, t.m_vEnd.y, t.m_vEnd.z);
  if (ar.IsLoading())
    *this = loaded;
}

CKsarBearingBeamDesign::CKsarBearingBeamDesign() : m_strResult1("OK"), m_strResult2("OK") {}

void CKsarBearingBeamDesign::Serialize(CArchive& ar)
{
  IoDiscardInt(ar); // a version word 0 when storing, read and ignored when loading
  CKsarBearingBeamDesign loaded;
  CKsarBearingBeamDesign& t = ar.IsStoring() ? *this : loaded;
  IoAll(ar, t.m_strName, t.m_nId, t.m_strText1, t.m_nValue1);
  for (Beam* b : {&t.m_beam1, &t.m_beam2})
    IoAll(ar, b->m_nA, b->m_nB, b->m_nC, b->m_nIdxDB, b->m_dValue, b->m_nIdxBracket, b->m_dBracket);
  IoAll(ar, t.m_nValue2, t.m_dValue3, t.m_nValue3, t.m_bDesign, t.m_strText2, t.m_beam1.m_strKey, t.m_beam2.m_strKey,
        t.m_nValue4);
  if (ar.IsStoring())
    return;
  // The verdicts are not stored: a loaded record keeps the ones it has.
  loaded.m_strResult1 = m_strResult1;
  loaded.m_strResult2 = m_strResult2;
  *this = loaded;
}

CKsarDanmyunRegularLinning::~CKsarDanmyunRegularLinning()
{
  DeleteAll();
}

CKsarMainGirderDesign* CKsarDanmyunRegularLinning::AddMainGirder(LONG nPos)
{
  return AddOwnedAt<CKsarMainGirderDesign>(m_arrMainGirderDesign, nPos);
}

CKsarBearingBeamDesign* CKsarDanmyunRegularLinning::AddBearingBeam(LONG nPos)
{
  return AddOwnedAt<CKsarBearingBeamDesign>(m_arrBearingBeamDesign, nPos);
}

CKsarMainGirderDesign* CKsarDanmyunRegularLinning::GetMainGirder(LONG i) const
{
  return GetOwnedAt<CKsarMainGirderDesign>(m_arrMainGirderDesign, i);
}

CKsarBearingBeamDesign* CKsarDanmyunRegularLinning::GetBearingBeam(LONG i) const
{
  return GetOwnedAt<CKsarBearingBeamDesign>(m_arrBearingBeamDesign, i);
}

void CKsarDanmyunRegularLinning::RemoveMainGirder(LONG i)
{
  RemoveOwnedAt(m_arrMainGirderDesign, i);
}

void CKsarDanmyunRegularLinning::RemoveBearingBeam(LONG i)
{
  RemoveOwnedAt(m_arrBearingBeamDesign, i);
}

void CKsarDanmyunRegularLinning::DeleteAll()
{
  DeleteObArrayEntries<CKsarMainGirderDesign>(m_arrMainGirderDesign);
  DeleteObArrayEntries<CKsarBearingBeamDesign>(m_arrBearingBeamDesign);
}

// Version ledger:
// 0  deck, texts, keys, values, point and key lists, the design records
// 1  m_dValue1
// 2  m_strDesignText
template <class Visit, class... Record>
void CKsarDanmyunRegularLinning::ForEachStoredItem(LONG nVersion, Visit&& visit, Record&... r)
{
  const auto fields = StoredFields(visit, r...);
  using C = CKsarDanmyunRegularLinning;
  fields(&C::m_nBokgong, &C::m_strText, &C::m_nValue1, &C::m_strLinningKey, &C::m_bDesign, &C::m_nValue2);
  fields(&C::m_dValue2, &C::m_dValue3, &C::m_dValue5, &C::m_dValue6, &C::m_nValue3, &C::m_nValue4,
         &C::m_dValue4);
  fields(&C::m_arrText2, &C::m_arrText3, &C::m_arrMainGirderKey, &C::m_arrMidPileKey, &C::m_arrPoint1,
         &C::m_arrMainGirderStt, &C::m_arrMainGirderEnd, &C::m_arrText4, &C::m_arrPoint2, &C::m_arrMidPilePos,
         &C::m_arrPoint3, &C::m_arrMidPileKey2);
  visit(OwnedArrayItem<CKsarMainGirderDesign>{r.m_arrMainGirderDesign, kMainGirderDesignBytes}...);
  visit(OwnedArrayItem<CKsarBearingBeamDesign>{r.m_arrBearingBeamDesign, kBearingBeamDesignBytes}...);
  if (nVersion > 0)
    fields(&C::m_dValue1);
  if (nVersion > 1)
    fields(&C::m_strDesignText);
}

void CKsarDanmyunRegularLinning::Serialize(CArchive& ar)
{
  CKsarDanmyunRegularLinning loaded;
  if (ar.IsLoading())
  {
    // The stored lists resize the current records, so the loaded lists start from copies of them.
    CopyObArray<CKsarMainGirderDesign>(loaded.m_arrMainGirderDesign, m_arrMainGirderDesign);
    CopyObArray<CKsarBearingBeamDesign>(loaded.m_arrBearingBeamDesign, m_arrBearingBeamDesign);
  }
  SerializeVersionedItems(ar, *this, loaded, kRegularLinningVersion, "CKsarDanmyunRegularLinning",
                          [](LONG v, auto&& visit, auto&... objects) { ForEachStoredItem(v, visit, objects...); });
}
