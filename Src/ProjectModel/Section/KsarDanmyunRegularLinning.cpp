// The deck record of a cross-section and its design records: lists and streams.
#include "Section/KsarDanmyunRegularLinning.h"

#include "Member/ArchiveIo.h"
#include "Section/OwnedList.h"

#include "ObjectContainers.h"

#include <utility>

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

void CKsarDanmyunRegularLinning::Serialize(CArchive& ar)
{
  int nVersion = kRegularLinningVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kRegularLinningVersion, "CKsarDanmyunRegularLinning");
  CKsarDanmyunRegularLinning loaded;
  CKsarDanmyunRegularLinning& t = ar.IsStoring() ? *this : loaded;
  IoAll(ar, t.m_nBokgong, t.m_strText, t.m_nValue1, t.m_strLinningKey, t.m_bDesign, t.m_nValue2);
  IoAll(ar, t.m_dValue2, t.m_dValue3, t.m_dValue5, t.m_dValue6, t.m_nValue3, t.m_nValue4, t.m_dValue4);
  t.m_arrText2.Serialize(ar);
  t.m_arrText3.Serialize(ar);
  t.m_arrMainGirderKey.Serialize(ar);
  t.m_arrMidPileKey.Serialize(ar);
  t.m_arrPoint1.Serialize(ar);
  t.m_arrMainGirderStt.Serialize(ar);
  t.m_arrMainGirderEnd.Serialize(ar);
  t.m_arrText4.Serialize(ar);
  t.m_arrPoint2.Serialize(ar);
  t.m_arrMidPilePos.Serialize(ar);
  t.m_arrPoint3.Serialize(ar);
  t.m_arrMidPileKey2.Serialize(ar);
  if (ar.IsLoading())
  {
    // The stored lists resize the current records, so the loaded list starts from copies of them.
    CopyObArray<CKsarMainGirderDesign>(loaded.m_arrMainGirderDesign, m_arrMainGirderDesign);
    CopyObArray<CKsarBearingBeamDesign>(loaded.m_arrBearingBeamDesign, m_arrBearingBeamDesign);
  }
  SerializeObArray<CKsarMainGirderDesign>(ar, t.m_arrMainGirderDesign, kMainGirderDesignBytes);
  SerializeObArray<CKsarBearingBeamDesign>(ar, t.m_arrBearingBeamDesign, kBearingBeamDesignBytes);
  if (nVersion > 0)
    Io(ar, t.m_dValue1);
  if (nVersion > 1)
    Io(ar, t.m_strDesignText);
  if (ar.IsLoading())
    TakeStored(loaded);
}

void CKsarDanmyunRegularLinning::TakeStored(CKsarDanmyunRegularLinning& loaded)
{
  m_nBokgong = loaded.m_nBokgong;
  m_strLinningKey = std::move(loaded.m_strLinningKey);
  m_strText = std::move(loaded.m_strText);
  for (auto [pTo, pFrom] : {std::pair{&m_arrMainGirderKey, &loaded.m_arrMainGirderKey},
                            std::pair{&m_arrText2, &loaded.m_arrText2}, std::pair{&m_arrText3, &loaded.m_arrText3},
                            std::pair{&m_arrMidPileKey, &loaded.m_arrMidPileKey},
                            std::pair{&m_arrText4, &loaded.m_arrText4},
                            std::pair{&m_arrMidPileKey2, &loaded.m_arrMidPileKey2}})
    pTo->Copy(*pFrom);
  for (auto [pTo, pFrom] :
       {std::pair{&m_arrPoint1, &loaded.m_arrPoint1}, std::pair{&m_arrMainGirderStt, &loaded.m_arrMainGirderStt},
        std::pair{&m_arrMainGirderEnd, &loaded.m_arrMainGirderEnd}, std::pair{&m_arrPoint2, &loaded.m_arrPoint2},
        std::pair{&m_arrMidPilePos, &loaded.m_arrMidPilePos}, std::pair{&m_arrPoint3, &loaded.m_arrPoint3}})
    *pTo = std::move(*pFrom);
  m_nValue1 = loaded.m_nValue1;
  m_bDesign = loaded.m_bDesign;
  m_dValue1 = loaded.m_dValue1;
  m_strDesignText = std::move(loaded.m_strDesignText);
  m_nValue2 = loaded.m_nValue2;
  m_dValue2 = loaded.m_dValue2;
  m_dValue3 = loaded.m_dValue3;
  m_dValue4 = loaded.m_dValue4;
  m_dValue5 = loaded.m_dValue5;
  m_dValue6 = loaded.m_dValue6;
  m_nValue3 = loaded.m_nValue3;
  m_nValue4 = loaded.m_nValue4;
  DeleteAll();
  m_arrMainGirderDesign.Append(loaded.m_arrMainGirderDesign);
  loaded.m_arrMainGirderDesign.RemoveAll();
  m_arrBearingBeamDesign.Append(loaded.m_arrBearingBeamDesign);
  loaded.m_arrBearingBeamDesign.RemoveAll();
}
