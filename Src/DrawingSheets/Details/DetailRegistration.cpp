// Registration of the detail kinds: each kind's members (or catalogue types) collected by catalogue
// name, one detail record per type (two for girder bracing), one page per N details, and the
// fabrication lists the sheets' tables show. The deck kinds' records are DetailRegistration2.cpp's.
#include "Details/PageDetail.h"

#include "Catalogue/KsarDBDefault.h"
#include "Details/DeckDetailRecords.h"
#include "Member/SmartContainers.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/KsarPageInfo.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Records/Anchor/KsarDBTieRod.h"
#include "Records/Connection/KsarDBBogeoli.h"
#include "Records/Connection/KsarDBJoint.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBMidPile.h"
#include "Records/Strut/KsarDBStiffener.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Records/Wall/WallKinds.h"
#include "Sections/DBMatBeam.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Site/SkedraDetailType.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"
#include "Support/KsarTieCable.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

#include <iterator>

namespace
{
// The steel density every fabrication filler takes.
constexpr double kSteelDensity = 7850.0;

// One row of kKindInfo, which is indexed directly by the detail kind, so the rows must stay in the
// order of the kDetail constants. A row's position and its nBit are two different numberings: row
// 8 has nBit 10, so RegisterSiteDetails tests it with 1 << 8 in its own mask, while MakePageOfKind
// tests it with 1 << 10 in the site's m_dwDetail.
struct CSheetKindInfo
{
  LONG nBit;           // the kind's bit of the site's detail flags
  LONG nSlots;         // details per page (girder bracing: one entry, its end and its centre)
  const char* szTitle; // pages are titled "<title>(%d)"
};

// clang-format off
constexpr CSheetKindInfo kKindInfo[] = {
  {0, 2, "버팀보"}, {1, 2, "화타쐐기"}, {3, 2, "중간파일"}, {4, 1, "레이커"},
  {5, 1, "타이케이블"}, {6, 2, "앵커"}, {7, 2, "록볼트"}, {8, 2, "소일네일"},
  {10, 2, "흙막이벽"}, {12, 2, "용접이음"}, {13, 2, "볼트이음"}, {14, 4, "보걸이"},
  {16, 2, "주형브레이싱"}, {17, 2, "주형받침보,복공피스브라켓"}, {19, 2, "U-볼트"}, {20, 1, "복공판"},
  {21, 1, "CIP"},
};
// clang-format on

// Every member of the level map kind of the site's support levels, in map order.
template <class T, class Fn>
void ForEachLevelMember(const CKsarObj& site, CMapStringToPtr CKsarSppStep::*pMap, Fn&& fn)
{
  // The pointer to member picks which support map of the level is walked, so one loop serves
  // struts, rakers, tie cables, anchors, rock bolts and soil nails. The maps hold untyped
  // pointers, so T must be the type the chosen map really stores; the compiler cannot check it.
  for (CKsarSppStep& step : SmartItems<CKsarSppStep>(site.m_mapSppStep))
    for (T& member : SmartItems<T>(step.*pMap))
      fn(member);
}

// Refills the map with the site's wall segments of C.I.P wall types (bCIP) or of the other types,
// keyed by type name.
void CollectWallSegments(const CKsarObj* pSite, CMapStringToPtr& map, bool bCIP)
{
  // Cleared before the null test, so without a site the map ends up empty and keeps no pointers
  // from an earlier run.
  map.RemoveAll();
  if (!pSite)
    return;
  // Comparing the kind test with bCIP puts each segment that has a catalogue entry into exactly
  // one of the two collections. Segments of one type share a key, so the last one visited stands
  // for the type.
  for (CKsarRetainingWall& wall : SmartItems<CKsarRetainingWall>(pSite->m_mapRetainingWall))
    for (CKsarRetainingWallBit& bit : SmartItems<CKsarRetainingWallBit>(wall.GetMapBit()))
      if (const CKsarDBRetainingWall* pEntry = bit.GetDBDataBit();
          pEntry && (pEntry->m_nWallKind == kWallKindCIP) == bCIP)
        map.SetAt(pEntry->m_strName, &bit);
}

// The catalogue index of the wall of the key (its top segment's); -1 without the wall.
LONG WallIndex(const CKsarObj& site, const CString& strKey)
{
  // An empty key and an unknown wall both give -1, so callers can pass a support's wall key
  // without testing it first.
  const CKsarRetainingWall* pWall = strKey.IsEmpty() ? nullptr : site.GetRetainingWall(strKey);
  return pWall ? pWall->GetBitDBIndex(pWall->GetBitKeyOfTopElev()) : -1;
}

// The detail record of the kind's member; FALSE when the member's catalogue entry (or, for a rock
// bolt, its wall's section) is missing.
BOOL FillDetail(LONG nKind, const CKsarObj& site, const CKsarDBDefault& db, const CString& strKey,
                void* pMember, CSkedraDetailType& rec)
{
  // pMember is untyped and nKind alone decides the cast, so it must point to what the kind's
  // Collect method stored: a site member for supports, piles and walls, a catalogue entry for
  // joints and hangers. A FALSE return may leave rec partly filled; RegisterKind then drops it.
  rec.m_nType = static_cast<int>(nKind);
  switch (nKind)
  {
  case kDetailStrut:
  {
    const auto& strut = *static_cast<const CKsarStrut*>(pMember);
    const CKsarDBStrut* pEntry = strut.GetDBStrut();
    if (!pEntry)
      return FALSE;
    // strKey is the key the Collect method used, here the strut entry's name, and the count is
    // looked up by it. Changing a map's key therefore also changes what the count is taken for.
    rec.m_nCount = site.GetDetailSizeDataStrut(strKey);
    rec.m_strName = pEntry->m_strName;
    rec.m_nIndex = strut.GetIdxDB();
    return TRUE;
  }
  case kDetailHwata:
  {
    const auto& strut = *static_cast<const CKsarStrut*>(pMember);
    const CKsarDBStrut* pEntry = strut.GetDBStrut();
    // The member is a strut, and its wedge entry is reached through the strut entry's
    // m_nHwataIndex. Both entries must exist.
    if (!pEntry || !db.GetHwata(pEntry->m_nHwataIndex))
      return FALSE;
    rec.m_nCount = site.GetDetailSizeDataHwata(strKey);
    // The record carries the strut entry's name but the wedge's index, and strKey is the wedge's
    // name. DetailEntryName goes by the index, so titles taken from it show the wedge's name.
    rec.m_strName = pEntry->m_strName;
    rec.m_nIndex = pEntry->m_nHwataIndex;
    return TRUE;
  }
  case kDetailMidPile:
  {
    const auto& pile = *static_cast<const CKsarTMidPile*>(pMember);
    const CKsarDBMidPile* pEntry = db.GetLMidPile(pile.GetIdxDB());
    if (!pEntry)
      return FALSE;
    // strKey is the stiffener's name here, as set by CollectMidPile, while the record's name and
    // index come from the pile entry.
    rec.m_nCount = site.GetDetailSizeDataMidPile(strKey);
    rec.m_strName = pEntry->m_strName;
    rec.m_nIndex = pile.GetIdxDB();
    return TRUE;
  }
  case kDetailRaker:
  {
    const auto& raker = *static_cast<const CKsarRaker*>(pMember);
    const CKsarDBRaker* pEntry = db.GetRaker(raker.GetIdxDB());
    // The entry is needed both by index, because later steps find it again through rec.m_nIndex,
    // and through the member itself, which supplies the name. Tie cables, anchors, rock bolts and
    // soil nails make the same double test.
    if (!pEntry || !raker.GetDBRaker())
      return FALSE;
    rec.m_nCount = site.GetDetailSizeDataRaker(strKey);
    rec.m_strName = raker.GetDBRaker()->m_strName;
    rec.m_nIndex = raker.GetIdxDB();
    rec.m_nValue9 = raker.GetIdxBaseDB();
    return TRUE;
  }
  case kDetailTieCable:
  {
    const auto& tie = *static_cast<const CKsarTieCable*>(pMember);
    if (!db.GetTieRod(tie.GetIdxDB()) || !tie.GetDBTieCable())
      return FALSE;
    rec.m_nCount = site.GetDetailSizeDataTieCable(strKey);
    rec.m_strName = tie.GetDBTieCable()->m_strName;
    rec.m_nIndex = tie.GetIdxDB();
    // The two walls the cable ties are kept as catalogue indices. A wall that is not found is
    // stored as -1 and does not reject the record, unlike the wall of a rock bolt.
    rec.m_nValue3 = WallIndex(site, tie.GetKeyDataRWall1());
    rec.m_nValue4 = WallIndex(site, tie.GetKeyDataRWall2());
    return TRUE;
  }
  case kDetailAnchor:
  {
    const auto& anchor = *static_cast<const CKsarEarthAnchor*>(pMember);
    if (!db.GetAnchor(anchor.GetIdxDB()) || !anchor.GetDBEarthAnchor())
      return FALSE;
    rec.m_nCount = site.GetDetailSizeDataAnchor(strKey);
    rec.m_strName = anchor.GetDBEarthAnchor()->m_strName;
    rec.m_nIndex = anchor.GetIdxDB();
    return TRUE;
  }
  case kDetailRockBolt:
  {
    const auto& bolt = *static_cast<const CKsarRockBolt*>(pMember);
    const LONG nWall = WallIndex(site, bolt.GetKeyDataRWall());
    // WallIndex gives -1 for an unknown wall, so the catalogue is asked only for an index of 0 or
    // more.
    const CKsarDBRetainingWall* pWallType = nWall >= 0 ? db.GetRetainingWall(nWall, 0) : nullptr;
    // A bolt whose wall cannot be found gets no record; the walk goes on with the next type.
    if (!db.GetRockBolt(bolt.GetIdxDB()) || !bolt.GetDBRockBolt() || !pWallType || !pWallType->m_pBeam)
      return FALSE;
    rec.m_nCount = site.GetDetailSizeDataRockBolt(strKey);
    rec.m_strName = bolt.GetDBRockBolt()->m_strName;
    rec.m_nIndex = bolt.GetIdxDB();
    // The wall section's m_nID is stored, not its index, which is why a wall type without a
    // section is refused above.
    rec.m_nValue5 = pWallType->m_pBeam->m_nID;
    return TRUE;
  }
  case kDetailSoilNail:
  {
    const auto& nail = *static_cast<const CKsarSoilNail*>(pMember);
    if (!db.GetSoilNail(nail.GetIdxDB()) || !nail.GetDBSoilNail())
      return FALSE;
    rec.m_nCount = site.GetDetailSizeDataSoilNail(strKey);
    rec.m_strName = nail.GetDBSoilNail()->m_strName;
    rec.m_nIndex = nail.GetIdxDB();
    return TRUE;
  }
  case kDetailSoilWall:
  case kDetailCIP:
  {
    const auto& bit = *static_cast<const CKsarRetainingWallBit*>(pMember);
    const CKsarDBRetainingWall* pEntry = bit.GetDBDataBit();
    if (!pEntry)
      return FALSE;
    // A C.I.P type has one sheet whatever the number of its segments.
    rec.m_nCount = nKind == kDetailCIP ? 1 : site.GetDetailSizeDataRetWall(strKey);
    rec.m_strName = pEntry->m_strName;
    rec.m_nIndex = bit.GetIdxDB();
    return TRUE;
  }
  case kDetailWeldJoint:
  {
    const auto& entry = *static_cast<const CKsarDBWeldingJoint*>(pMember);
    // Joints are catalogue types with no site member behind them, so the count comes from the
    // members that match the joint's section and member kind, not from strKey.
    rec.m_nCount = site.GetDetailSizeDataWeldJoint(entry.m_sMemberSection, entry.m_nMemberKind);
    rec.m_strName = entry.m_strName;
    // The map holds only the entry pointer, so its index is found again by name. A negative index
    // means the name was not found, and the test below rejects it.
    rec.m_nIndex = db.GetWeldingIndex(entry.m_strName);
    return rec.m_nCount > 0 && rec.m_nIndex >= 0;
  }
  case kDetailBoltJoint:
  {
    const auto& entry = *static_cast<const CKsarDBBoltingJoint*>(pMember);
    rec.m_nCount = site.GetDetailSizeDataBoltJoint(entry.m_sMemberSection, entry.m_nMemberKind);
    rec.m_strName = entry.m_strName;
    rec.m_nIndex = db.GetBoltingIndex(entry.m_strName);
    return rec.m_nCount > 0 && rec.m_nIndex >= 0;
  }
  case kDetailBogeoli:
  {
    const auto& entry = *static_cast<const CKsarDBBogeoli*>(pMember);
    // Hangers are counted like the joints, by member section and member kind.
    rec.m_nCount = site.GetDetailSizeDataBracket(entry.m_sMemberSection, entry.m_nMemberKind);
    rec.m_strName = entry.m_strName;
    rec.m_nIndex = db.GetBogeoliIndex(entry.m_strName);
    return rec.m_nCount > 0 && rec.m_nIndex >= 0;
  }
  default:
    return FillDeckDetail(nKind, site, db, pMember, rec);
  }
}

// The fabrication lists of the record's catalogue entry.
void Fabricate(LONG nKind, CKsarOutDrawStd& set, const CKsarObj& site, CKsarDBDefault& db,
               const CSkedraDetailType& rec, void* pMember, BOOL bAddStrutBolt)
{
  // The lists are written into the catalogue entries themselves, not into the detail record, so
  // every detail of the same entry shares them.
  CKsarDBDataStd* pRoot = set.m_pDBDataStd;
  switch (nKind)
  {
  case kDetailStrut:
    if (CKsarDBStrut* pEntry = static_cast<const CKsarStrut*>(pMember)->GetDBStrut())
    {
      pEntry->SetBMJack(kSteelDensity, 0);
      // The strut is the only kind here that uses bAddStrutBolt; for the others the flag has no
      // effect.
      pEntry->SetBMMaking(kSteelDensity, bAddStrutBolt);
    }
    break;
  case kDetailHwata:
  {
    const auto* pStrut = static_cast<const CKsarStrut*>(pMember);
    const CKsarDBStrut* pEntry = pStrut->GetDBStrut();
    db.GetHwataBMData(pStrut->GetIdxDB(), rec.m_nIndex);
    // The wedge's list also depends on the type of the strut it belongs to, so it is filled for
    // the strut that CollectHwata kept for this wedge name.
    if (CKsarDBHwata* pHwata = db.GetHwata(rec.m_nIndex); pHwata && pEntry)
      pHwata->SetBMHwata(kSteelDensity, pEntry->m_nStrutType);
    break;
  }
  case kDetailMidPile:
    if (CKsarDBMidPile* pEntry = db.GetLMidPile(rec.m_nIndex))
      pEntry->SetBMMid(kSteelDensity);
    break;
  case kDetailAnchor:
    if (CKsarDBAnchor* pEntry = db.GetAnchor(rec.m_nIndex))
      pEntry->SetBMAnchor(kSteelDensity);
    break;
  case kDetailRockBolt:
    if (CKsarDBRockBolt* pEntry = db.GetRockBolt(rec.m_nIndex))
      pEntry->SetBMRockBolt(kSteelDensity);
    break;
  case kDetailWeldJoint:
    if (CKsarDBWeldingJoint* pEntry = db.GetWelding(rec.m_nIndex))
      pEntry->SetBMJoint(pRoot, kSteelDensity);
    break;
  case kDetailBoltJoint:
    if (CKsarDBBoltingJoint* pEntry = db.GetBolting(rec.m_nIndex))
      pEntry->SetBMBolt(pRoot, kSteelDensity);
    break;
  case kDetailJuBracing:
  case kDetailBearingBeam:
  case kDetailUBolt:
    // FabricateDeckDetail takes the project data by reference, so the pointer has to be tested
    // before it is dereferenced.
    if (set.m_pDataStd)
      FabricateDeckDetail(nKind, *set.m_pDataStd, site, db, rec, pMember);
    break;
  default:
    break; // rakers, tie cables, soil nails, walls, hangers and the deck plate fill no list
  }
}
} // namespace

void CKsarPageDetail::RegisterSitePages(LONG nTemp, LONG nCategory)
{
  SetTemp(nTemp);
  // Each kind appends its details and pages after those already registered, so the order of these
  // calls sets the order of the sheets. It differs from the table's row order only in what it adds
  // at the end, the user details.
  MakePageStrut(nTemp, nCategory);
  MakePageHwata(nTemp, nCategory);
  MakePageMidPile(nTemp, nCategory);
  MakePageRaker(nTemp, nCategory);
  MakePageTieCable(nTemp, nCategory);
  MakePageAnchor(nTemp, nCategory);
  MakePageRockBolt(nTemp, nCategory);
  MakePageSoilNail(nTemp, nCategory);
  MakePageSoilWall(nTemp, nCategory);
  MakePageWeldJoint(nTemp, nCategory);
  MakePageBoltJoint(nTemp, nCategory);
  MakePageBogeoli(nTemp, nCategory);
  MakePageJuBracing(nTemp, nCategory);
  MakePageBearingBeam(nTemp, nCategory);
  MakePageUBolt(nTemp, nCategory);
  MakePageLining(nTemp, nCategory);
  MakePageCIP(nTemp, nCategory);
  MakePageUserDetail(nTemp, nCategory);
}

void CKsarPageDetail::RegisterSiteDetails(LONG nTemp, DWORD dwSheetKinds, BOOL bAddStrutBolt)
{
  SetTemp(nTemp);
  // Bit n of dwSheetKinds selects row n of kKindInfo, not the row's nBit: a mask of 5 registers
  // kinds 0 and 2. No pages are made, so the category of -1 is never used.
  for (LONG nKind = 0; nKind < static_cast<LONG>(std::size(kKindInfo)); ++nKind)
    if (dwSheetKinds & (1u << nKind))
      RegisterKind(nKind, -1, FALSE, bAddStrutBolt);
}

void CKsarPageDetail::RegisterKind(LONG nKind, LONG nCategory, BOOL bPages, BOOL bAddStrutBolt)
{
  CKsarObj* pSite = GetSiteObj();
  CKsarDBDefault* pDB = GetCatalogue();
  CKsarOutDrawStd* pSet = GetSet();
  if (!pSite || !pDB || !pSet)
    return;
  // Each case refills its map before pointing pMap at it, so the raw pointers walked below come
  // from the site and catalogue as they are now. A kind without a case registers nothing.
  CMapStringToPtr* pMap = nullptr;
  switch (nKind)
  {
  case kDetailStrut:
    CollectStrut();
    pMap = &m_mapStrut;
    break;
  case kDetailHwata:
    CollectHwata();
    pMap = &m_mapHwata;
    break;
  case kDetailMidPile:
    CollectMidPile();
    pMap = &m_mapMidPile;
    break;
  case kDetailRaker:
    CollectRaker();
    pMap = &m_mapRaker;
    break;
  case kDetailTieCable:
    CollectTieCable();
    pMap = &m_mapTieCable;
    break;
  case kDetailAnchor:
    CollectAnchor();
    pMap = &m_mapAnchor;
    break;
  case kDetailRockBolt:
    CollectRockBolt();
    pMap = &m_mapRockBolt;
    break;
  case kDetailSoilNail:
    CollectSoilNail();
    pMap = &m_mapSoilNail;
    break;
  case kDetailSoilWall:
    CollectSoilWall();
    pMap = &m_mapSoilWall;
    break;
  case kDetailWeldJoint:
    CollectWeldJoint();
    pMap = &m_mapWeldJoint;
    break;
  case kDetailBoltJoint:
    CollectBoltJoint();
    pMap = &m_mapBoltJoint;
    break;
  case kDetailBogeoli:
    CollectBogeoli();
    pMap = &m_mapBogeoli;
    break;
  case kDetailJuBracing:
    CollectJuBracing();
    pMap = &m_mapJuBracing;
    break;
  case kDetailBearingBeam:
    CollectBearingBeam();
    pMap = &m_mapBearingBeam;
    break;
  case kDetailUBolt:
    CollectUBolt();
    pMap = &m_mapUBolt;
    break;
  case kDetailLining:
    CollectLining();
    pMap = &m_mapLining;
    break;
  case kDetailCIP:
    CollectCIP();
    pMap = &m_mapCIP;
    break;
  default:
    return;
  }
  const CMapStringToPtr& map = *pMap;
  // A kind without members leaves no trace: no page, no detail and no fabrication list.
  if (map.GetCount() == 0)
    return;
  const CSheetKindInfo& info = kKindInfo[nKind];
  // Girder bracing has two details an entry, its end and its centre, always on one page.
  const LONG nRecords = nKind == kDetailJuBracing ? 2 : 1;
  // The details of the site share one numbering, and this kind continues it. With 6 details
  // already there, the new ones get positions 6, 7 and so on, and the pages refer to those
  // positions.
  const LONG nBase = static_cast<LONG>(pSite->GetDetailSize());
  // Page numbers continue after the detail pages already counted for the site. Without pages the
  // counter is not used.
  LONG c = bPages ? GetCountTempDetailPage() : 0;
  CKsarPageInfo* pPage = nullptr;
  LONG n = 0; // details registered
  // The walk follows the map's own order, and that order decides which types share a page and how
  // the pages are numbered.
  for (POSITION pos = map.GetStartPosition(); pos;)
  {
    CString strKey;
    void* pMember = nullptr;
    map.GetNextAssoc(pos, strKey, pMember);
    CSkedraDetailType rec;
    // A refused entry is skipped before any page is made and before n moves on, so it leaves
    // neither an empty slot nor an empty page.
    if (!FillDetail(nKind, *pSite, *pDB, strKey, pMember, rec))
      continue;
    // A new page starts when the previous one is full. With 2 slots and 5 details, pages start at
    // n = 0, 2 and 4, titled (1), (2) and (3), and the last holds one detail. Girder bracing adds
    // 2 details an entry on 2 slots, so n is even here and its pair is never split; changing
    // either number breaks that.
    if (bPages && n % info.nSlots == 0)
    {
      CString strTitle;
      strTitle.Format("%s(%d)", info.szTitle, static_cast<int>(n / info.nSlots + 1));
      pPage = pSet->AddPageInfo(m_nTemp, nCategory, c++, strTitle, info.nSlots);
      pPage->m_nKind = nKind;
    }
    // n advances with each detail, not with each entry, so page breaks and positions stay correct
    // for the kind that registers two.
    for (LONG r = 0; r < nRecords; ++r, ++n)
    {
      // If no detail can be added, the whole kind stops here. Details and pages registered so far
      // stay, and the current entry gets no fabrication list.
      CSkedraDetailType* pDetail = pSite->AddDetail(nBase + n);
      if (!pDetail)
        return;
      *pDetail = rec;
      if (nKind == kDetailJuBracing)
        SetBracingPart(*pDetail, r);
      // pPage stays null when only details are registered. With pages it is the page opened last,
      // and it stores the detail's position in the site, not its slot on the page.
      if (pPage)
        pPage->AddDetailPos(nBase + n);
    }
    // Runs once an entry, after its details, and takes rec as FillDetail left it, so the bracing's
    // end and centre do not fabricate twice.
    Fabricate(nKind, *pSet, *pSite, *pDB, rec, pMember, bAddStrutBolt);
  }
}

void CKsarPageDetail::MakePageOfKind(LONG nKind, LONG nTemp, LONG nCategory)
{
  // The site must be set first, because GetSiteObj and RegisterKind take no site argument and work
  // on the current one.
  SetTemp(nTemp);
  const CKsarOutDrawStd* pSet = GetSet();
  // Any missing link (set, options or site) leaves pOpt null, and the kind is then passed over
  // silently.
  const COutDrawingOptionData* pOpt =
      pSet && pSet->m_pOptionStd && GetSiteObj() ? pSet->m_pOptionStd->GetDrawingOption(nTemp) : nullptr;
  // The site's flags are tested with the row's nBit, not with the kind number. nKind indexes the
  // table unchecked, so callers must pass a kind that has a row.
  if (pOpt && (pOpt->m_dwDetail & (1u << kKindInfo[nKind].nBit)))
    RegisterKind(nKind, nCategory, TRUE, pOpt->m_bAddStrutBolt);
}

void CKsarPageDetail::MakePageStrut(LONG nTemp, LONG nCategory)
{
  // This and the other one-line MakePage methods only name their kind; the choice by the site's
  // options and the registration are shared.
  MakePageOfKind(kDetailStrut, nTemp, nCategory);
}

void CKsarPageDetail::MakePageHwata(LONG nTemp, LONG nCategory)
{
  MakePageOfKind(kDetailHwata, nTemp, nCategory);
}

void CKsarPageDetail::MakePageMidPile(LONG nTemp, LONG nCategory)
{
  MakePageOfKind(kDetailMidPile, nTemp, nCategory);
}

void CKsarPageDetail::MakePageRaker(LONG nTemp, LONG nCategory)
{
  MakePageOfKind(kDetailRaker, nTemp, nCategory);
}

void CKsarPageDetail::MakePageTieCable(LONG nTemp, LONG nCategory)
{
  MakePageOfKind(kDetailTieCable, nTemp, nCategory);
}

void CKsarPageDetail::MakePageAnchor(LONG nTemp, LONG nCategory)
{
  MakePageOfKind(kDetailAnchor, nTemp, nCategory);
}

void CKsarPageDetail::MakePageRockBolt(LONG nTemp, LONG nCategory)
{
  MakePageOfKind(kDetailRockBolt, nTemp, nCategory);
}

void CKsarPageDetail::MakePageSoilNail(LONG nTemp, LONG nCategory)
{
  MakePageOfKind(kDetailSoilNail, nTemp, nCategory);
}

void CKsarPageDetail::MakePageSoilWall(LONG nTemp, LONG nCategory)
{
  // Covers the wall types other than C.I.P; MakePageCIP has a flag bit of its own, so either can
  // be switched on without the other.
  MakePageOfKind(kDetailSoilWall, nTemp, nCategory);
}

void CKsarPageDetail::MakePageWeldJoint(LONG nTemp, LONG nCategory)
{
  MakePageOfKind(kDetailWeldJoint, nTemp, nCategory);
}

void CKsarPageDetail::MakePageBoltJoint(LONG nTemp, LONG nCategory)
{
  MakePageOfKind(kDetailBoltJoint, nTemp, nCategory);
}

void CKsarPageDetail::MakePageBogeoli(LONG nTemp, LONG nCategory)
{
  MakePageOfKind(kDetailBogeoli, nTemp, nCategory);
}

void CKsarPageDetail::MakePageCIP(LONG nTemp, LONG nCategory)
{
  MakePageOfKind(kDetailCIP, nTemp, nCategory);
}

void CKsarPageDetail::CollectStrut()
{
  // Emptied even when there is no site, so RegisterKind finds an empty map and not pointers to
  // members of another site. The other Collect methods do the same.
  m_mapStrut.RemoveAll();
  if (const CKsarObj* pSite = GetSiteObj())
    ForEachLevelMember<CKsarStrut>(*pSite, &CKsarSppStep::m_mapStrut,
                                   [&](CKsarStrut& m)
                                   {
                                     // Keyed by the entry's name, so struts of one type collapse
                                     // into a single record and the last one visited represents
                                     // it. The map stores the address of the site's own member, so
                                     // it is valid only as long as that member is.
                                     if (const CKsarDBStrut* pEntry = m.GetDBStrut())
                                       m_mapStrut.SetAt(pEntry->m_strName, &m);
                                   });
}

void CKsarPageDetail::CollectHwata()
{
  m_mapHwata.RemoveAll();
  const CKsarObj* pSite = GetSiteObj();
  const CKsarDBDefault* pDB = GetCatalogue();
  if (!pSite || !pDB)
    return;
  ForEachLevelMember<CKsarStrut>(*pSite, &CKsarSppStep::m_mapStrut,
                                 [&](CKsarStrut& m)
                                 {
                                   const CKsarDBStrut* pEntry = m.GetDBStrut();
                                   // The wedge's name is read below through the strut entry
                                   // without a null test, so the index is first held to 0 up to
                                   // GetHwataSize() - 1. Struts with m_bHwata off are left out.
                                   if (!pEntry || !pEntry->m_bHwata || pEntry->m_nHwataIndex < 0 ||
                                       pEntry->m_nHwataIndex >= pEntry->GetHwataSize())
                                     return;
                                   // The catalogue must know the index as well, since FillDetail
                                   // and Fabricate look the wedge up there.
                                   if (pDB->GetHwata(pEntry->m_nHwataIndex))
                                     m_mapHwata.SetAt(pEntry->GetHwata(pEntry->m_nHwataIndex)->m_strName, &m);
                                 });
}

void CKsarPageDetail::CollectMidPile()
{
  m_mapMidPile.RemoveAll();
  const CKsarObj* pSite = GetSiteObj();
  const CKsarDBDefault* pDB = GetCatalogue();
  if (!pSite || !pDB)
    return;
  for (CKsarTMidPile& pile : SmartItems<CKsarTMidPile>(pSite->m_mapTMidPile))
  {
    // Piles are grouped by stiffener name, not by pile section, so the sheet shows one detail for
    // each stiffener type. A pile lacking either its stiffener entry or its pile entry is left
    // out.
    const CKsarDBStiffener* pStiffener = pDB->GetMidPileStiffner(pile.GetIdxDBStiffner());
    if (pStiffener && pDB->GetLMidPile(pile.GetIdxDB()))
      m_mapMidPile.SetAt(pStiffener->m_strName, &pile);
  }
}

void CKsarPageDetail::CollectRaker()
{
  m_mapRaker.RemoveAll();
  if (const CKsarObj* pSite = GetSiteObj())
    ForEachLevelMember<CKsarRaker>(*pSite, &CKsarSppStep::m_mapRaker,
                                   [&](CKsarRaker& m)
                                   {
                                     // The entry is asked of the member, not looked up by index; a
                                     // raker without one is left out.
                                     if (const CKsarDBRaker* pEntry = m.GetDBRaker())
                                       m_mapRaker.SetAt(pEntry->m_strName, &m);
                                   });
}

void CKsarPageDetail::CollectTieCable()
{
  m_mapTieCable.RemoveAll();
  if (const CKsarObj* pSite = GetSiteObj())
    ForEachLevelMember<CKsarTieCable>(*pSite, &CKsarSppStep::m_mapTieCable,
                                      [&](CKsarTieCable& m)
                                      {
                                        if (const CKsarDBTieRod* pEntry = m.GetDBTieCable())
                                          m_mapTieCable.SetAt(pEntry->m_strName, &m);
                                      });
}

void CKsarPageDetail::CollectAnchor()
{
  m_mapAnchor.RemoveAll();
  if (const CKsarObj* pSite = GetSiteObj())
    ForEachLevelMember<CKsarEarthAnchor>(*pSite, &CKsarSppStep::m_mapEarthAnchor,
                                         [&](CKsarEarthAnchor& m)
                                         {
                                           if (const CKsarDBAnchor* pEntry = m.GetDBEarthAnchor())
                                             m_mapAnchor.SetAt(pEntry->m_strName, &m);
                                         });
}

void CKsarPageDetail::CollectRockBolt()
{
  m_mapRockBolt.RemoveAll();
  if (const CKsarObj* pSite = GetSiteObj())
    ForEachLevelMember<CKsarRockBolt>(*pSite, &CKsarSppStep::m_mapRockBolt,
                                      [&](CKsarRockBolt& m)
                                      {
                                        if (const CKsarDBRockBolt* pEntry = m.GetDBRockBolt())
                                          m_mapRockBolt.SetAt(pEntry->m_strName, &m);
                                      });
}

void CKsarPageDetail::CollectSoilNail()
{
  m_mapSoilNail.RemoveAll();
  if (const CKsarObj* pSite = GetSiteObj())
    ForEachLevelMember<CKsarSoilNail>(*pSite, &CKsarSppStep::m_mapSoilNail,
                                      [&](CKsarSoilNail& m)
                                      {
                                        if (const CKsarDBSoilNail* pEntry = m.GetDBSoilNail())
                                          m_mapSoilNail.SetAt(pEntry->m_strName, &m);
                                      });
}

void CKsarPageDetail::CollectSoilWall()
{
  // Every wall segment but the C.I.P ones, which have their own sheet.
  CollectWallSegments(GetSiteObj(), m_mapSoilWall, false);
}

void CKsarPageDetail::CollectCIP()
{
  CollectWallSegments(GetSiteObj(), m_mapCIP, true);
}

void CKsarPageDetail::CollectWeldJoint()
{
  m_mapWeldJoint.RemoveAll();
  const CKsarObj* pSite = GetSiteObj();
  const CKsarDBDefault* pDB = GetCatalogue();
  if (!pSite || !pDB)
    return;
  // Catalogue order: the joint types whose member kind has a member of the joint's section.
  for (LONG i = 0; i < pDB->GetWeldingSize(); ++i)
  {
    // FillDetail tests the same count again when it builds the record, so the two calls must keep
    // the same arguments or collected joints would be dropped.
    CKsarDBWeldingJoint* pEntry = pDB->GetWelding(i);
    if (pEntry && pSite->GetDetailSizeDataWeldJoint(pEntry->m_sMemberSection, pEntry->m_nMemberKind) > 0)
      m_mapWeldJoint.SetAt(pEntry->m_strName, pEntry);
  }
}

void CKsarPageDetail::CollectBoltJoint()
{
  m_mapBoltJoint.RemoveAll();
  const CKsarObj* pSite = GetSiteObj();
  const CKsarDBDefault* pDB = GetCatalogue();
  if (!pSite || !pDB)
    return;
  for (LONG i = 0; i < pDB->GetBoltingSize(); ++i)
  {
    CKsarDBBoltingJoint* pEntry = pDB->GetBolting(i);
    // Only bolt joints in use on the site are collected. A type whose section and member kind
    // match no member gets no sheet.
    if (pEntry && pSite->GetDetailSizeDataBoltJoint(pEntry->m_sMemberSection, pEntry->m_nMemberKind) > 0)
      m_mapBoltJoint.SetAt(pEntry->m_strName, pEntry);
  }
}

void CKsarPageDetail::CollectBogeoli()
{
  m_mapBogeoli.RemoveAll();
  const CKsarObj* pSite = GetSiteObj();
  const CKsarDBDefault* pDB = GetCatalogue();
  if (!pSite || !pDB)
    return;
  // Catalogue order: the hanger types whose member kind has a member of the hanger's section.
  for (LONG i = 0; i < pDB->GetBogeoliSize(); ++i)
  {
    CKsarDBBogeoli* pEntry = pDB->GetBogeoli(i);
    // The entry itself is stored here, not a site member, and FillDetail casts it back to
    // CKsarDBBogeoli.
    if (pEntry && pSite->GetDetailSizeDataBracket(pEntry->m_sMemberSection, pEntry->m_nMemberKind) > 0)
      m_mapBogeoli.SetAt(pEntry->m_strName, pEntry);
  }
}
