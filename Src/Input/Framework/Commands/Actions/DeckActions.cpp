// The deck zone and user-defined deck areas drawn by their corners, and bearing beams by two points.
#include "Commands/Actions/DeckActions.h"

#include "StructureLayout/Deck/DeckPageParts.h"

#include "Commands/DeckEntities.h"
#include "Commands/InputCommands.h"
#include "Commands/MapKeys.h"
#include "Commands/ModifyMembers.h"
#include "Commands/SupportingActions.h"

#include "Command/Actions/CmdActHelpers.h"
#include "Deck/KsarBearingBeam.h"

#include "Catalogue/KsarDBDefault.h"
#include "Command/CmdManage.h"
#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarLinningBoard.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarPeaceBracket.h"
#include "Deck/KsarMainGirder.h"
#include "Deck/KsarUserDefLinning.h"
#include "Member/EraseTakeOut.h"
#include "Member/SmartContainers.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Site/KsarObj.h"
#include "Support/MemberCatalogue.h"
#include "Values/TwVector.h"
#include "VxLtEntityItem.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
// Twice the plan area of the polygon.
double PlanArea2(const CVectorArray& pts)
{
  double d = 0.0;
  for (INT_PTR i = 0, n = pts.GetSize(); i < n; ++i)
  {
    const CVector& a = pts[i];
    const CVector& b = pts[(i + 1) % n];
    d += a.x * b.y - b.x * a.y;
  }
  return d;
}
} // namespace

void CCmdActOutline::TakePoint(const CVector& pt)
{
  if (m_bTaken)
    return;
  if (m_arrCorner.GetSize() > 0)
  {
    const CVector d = pt - m_arrCorner[m_arrCorner.GetUpperBound()];
    if (std::hypot(d.x, d.y) < kMinMemberLength)
    {
      ShowStatusText(kZeroLengthRefused);
      return;
    }
  }
  m_arrCorner.Add(pt);
  m_arrPick.Add(pt);
  Prompt(CornerPrompt());
}

BOOL CCmdActOutline::OnReturn()
{
  if (IsFinished())
    return FALSE;
  if (m_bTaken)
    return TRUE;
  // An outline needs an area: three corners or more, not on one line.
  double dLongest = 0.0;
  for (INT_PTR i = 0; i < m_arrCorner.GetSize(); ++i)
    for (INT_PTR j = i + 1; j < m_arrCorner.GetSize(); ++j)
      dLongest = std::max(
          dLongest, std::hypot(m_arrCorner[i].x - m_arrCorner[j].x, m_arrCorner[i].y - m_arrCorner[j].y));
  if (m_arrCorner.GetSize() < 3 || std::fabs(PlanArea2(m_arrCorner)) < 2.0 * kMinMemberLength * dLongest)
  {
    ShowStatusText(kDeckZoneFlat);
    return TRUE;
  }
  m_bTaken = TRUE;
  m_bMade = MakeFromOutline(m_arrCorner);
  if (EndsWithOutline() || !m_bMade)
    Finish();
  return TRUE;
}

// ---- a deck zone ----------------------------------------------------------------------------------

void CCmdActDeckZone::Begin()
{
  Prompt(CornerPrompt());
}

BOOL CCmdActDeckZone::MakeFromOutline(const CVectorArray& corners)
{
  CKsarObj& site = Site();
  // The deck lies on the highest wall top of the site (the picks' own height without walls).
  CVectorArray tops;
  site.GetAreaOfWallTops(tops);
  CVectorArray outline = corners;
  if (tops.GetSize() > 0)
  {
    double z = tops[0].z;
    for (INT_PTR i = 1; i < tops.GetSize(); ++i)
      z = std::max(z, tops[i].z);
    for (INT_PTR i = 0; i < outline.GetSize(); ++i)
      outline[i].z = z;
  }
  const std::set<CString> before = KeysOf(site.m_mapLinning);
  site.SetLinningCreate(outline);
  CKsarLinning* pDeck = nullptr;
  for (POSITION pos = site.m_mapLinning.GetStartPosition(); pos && !pDeck;)
  {
    CString strKey;
    void* pValue = nullptr;
    site.m_mapLinning.GetNextAssoc(pos, strKey, pValue);
    if (!before.count(strKey))
      pDeck = site.GetLining(strKey);
  }
  if (!pDeck)
    return FALSE;
  // The deck's own group items leave with it on undo.
  if (CVxLtEntityItem* pOwn = GetDeckTreeItem(site, *pDeck))
    FileLayerItemInStep(pOwn->GetKey());
  FileInStep(*AddDeckZoneEntity(Manage(), site, *pDeck));
  return TRUE;
}

// ---- a user-defined area --------------------------------------------------------------------------

void CCmdActUserDeck::Begin()
{
  if (Site().GetBokgongSize() == 0)
  {
    ShowStatusText(kPlaceNoDeck);
    Finish();
    return;
  }
  Prompt(CornerPrompt());
}

BOOL CCmdActUserDeck::MakeFromOutline(const CVectorArray& corners)
{
  CKsarObj& site = Site();
  CKsarLinning* pDeck = site.GetLining(site.GetLinningKeyInPoint(CDPoint(corners[0].x, corners[0].y)));
  if (!pDeck)
  {
    ShowStatusText("복공 구역 안에서 시작하십시오.");
    return FALSE;
  }
  // At the deck's level.
  const CVectorArray deckOutline = pDeck->GetOutline3D();
  CVectorArray polygon = corners;
  if (deckOutline.GetSize() > 0)
    for (INT_PTR i = 0; i < polygon.GetSize(); ++i)
      polygon[i].z = deckOutline[0].z;
  CKsarUserDefLinning* pArea = pDeck->CreateUserDefLinning(polygon, 0.0);
  if (!pArea)
    return FALSE;
  auto* pEtt = new CSmartPieceUserLinning;
  pEtt->SetTempObj(&site);
  pEtt->SetKeyData(pArea->GetKey());
  pEtt->SetKeyLinning(pDeck->GetKey());
  CVxLtEntityItem* pParent = GetDeckGroupOrSiteItem(Manage(), site, *pDeck, "사용자정의복공");
  pParent->TakeLtEtt(pEtt, pArea->GetName());
  pArea->SetKeyEtt(pEtt->GetKey());
  pEtt->Make();
  FileInStep(*pEtt);
  return TRUE;
}

// ---- a bearing beam by two points -----------------------------------------------------------------

namespace
{
// The stored bytes of the deck's bearing beams by key.
using CBeamImages = std::vector<std::pair<CString, std::vector<BYTE>>>;

CBeamImages BeamImages(const CKsarLinning& deck)
{
  CBeamImages images;
  for (POSITION pos = deck.GetMapBearing().GetStartPosition(); pos;)
  {
    CString strKey;
    void* pValue = nullptr;
    deck.GetMapBearing().GetNextAssoc(pos, strKey, pValue);
    images.emplace_back(strKey, StoreMemberBytes(*static_cast<CKsarBearingBeam*>(pValue)));
  }
  return images;
}

// Loads the images into the deck's beams of their keys and rebuilds their entities.
void LoadBeamImages(CCmdManage& manage, const CKsarObj& site, const CString& strDeck,
                    const CBeamImages& images)
{
  const CKsarLinning* pDeck = site.GetLining(strDeck);
  for (const auto& [strKey, bytes] : images)
    if (CKsarBearingBeam* pBeam = pDeck ? pDeck->GetBearing(strKey) : nullptr)
    {
      LoadMemberBytes(*pBeam, bytes);
      if (auto* pEtt = dynamic_cast<CSmartMemberEntity*>(manage.GetEtt(pBeam->GetKeyEtt())))
        RebuildFromMember(*pEtt);
    }
}
} // namespace

void CCmdActBearingBeam::Begin()
{
  m_pDeck = GetKeyLinning().IsEmpty() ? nullptr : Site().GetLining(GetKeyLinning());
  if (!m_pDeck)
  {
    ShowStatusText(kPlaceNoDeck);
    Finish();
    return;
  }
  Prompt("받침보 시작점을 선택하십시오:");
}

void CCmdActBearingBeam::TakePoint(const CVector& pt)
{
  // The beam lies at the deck's bearing elevation (stored in mm).
  const CVector p(pt.x, pt.y, m_pDeck->GetBearingElev() * kMPerMm);
  if (!m_bHaveStt)
  {
    m_vStt = p;
    m_bHaveStt = TRUE;
    m_arrPick.Add(p);
    Prompt("끝점을 선택하십시오:");
    return;
  }
  if ((p - m_vStt).GetLength() < kMinMemberLength)
  {
    ShowStatusText(kZeroLengthRefused);
    return;
  }
  MakeBeam(m_vStt, p);
  Finish();
}

void CCmdActBearingBeam::MakeBeam(const CVector& a, const CVector& b)
{
  CKsarObj& site = Site();
  CKsarLinning& deck = *m_pDeck;
  const CBeamImages before = BeamImages(deck);
  CVector vStt = a, vEnd = b;
  CKsarBearingBeam* pBeam = deck.CreateBearingAtPos(vStt, vEnd, 1);
  if (!pBeam)
  {
    ShowStatusText("브라켓 형식이 없습니다.");
    return;
  }
  pBeam->SetKeyLinning(deck.GetKey());
  // The beams that were there and changed (the wall beams lowered under the new one).
  CBeamImages changedBefore, changedAfter;
  for (const auto& [strKey, bytes] : before)
    if (CKsarBearingBeam* pOther = deck.GetBearing(strKey))
      if (std::vector<BYTE> now = StoreMemberBytes(*pOther); now != bytes)
      {
        changedBefore.emplace_back(strKey, bytes);
        changedAfter.emplace_back(strKey, std::move(now));
      }
  if (!changedBefore.empty())
  {
    CCmdManage* pManage = &Manage();
    const CKsarObj* pSite = &site;
    const CString strDeck = deck.GetKey();
    LoadBeamImages(*pManage, *pSite, strDeck, changedAfter);
    AddUndoableChange(
        GetStep(), [=] { LoadBeamImages(*pManage, *pSite, strDeck, changedBefore); },
        [=] { LoadBeamImages(*pManage, *pSite, strDeck, changedAfter); });
  }
  auto* pEtt = new CSmartBeamBearing;
  pEtt->SetTempObj(&site);
  pEtt->SetKeyData(pBeam->GetKey());
  pEtt->SetKeyDataLinning(deck.GetKey());
  CVxLtEntityItem* pParent = GetDeckGroupOrSiteItem(Manage(), site, deck, "주형받침보");
  pParent->TakeLtEtt(pEtt, pBeam->GetName());
  pBeam->SetKeyEtt(pEtt->GetKey());
  pEtt->Make();
  FileInStep(*pEtt);
}

// ---- main girders between bearing beams -----------------------------------------------------------

namespace
{
constexpr const char* kBeamPrompt = "주형받침보를 차례로 선택하십시오 (끝: Enter):";
// Makes the entity of the deck's girder under the deck's girder item and files it in the step.
CSmartBeamMainGirder* AddGirderEntity(CKsarObj& site, CKsarLinning& deck, CKsarMainGirder& girder,
                                      CVxLtEntityItem& parent)
{
  auto* pEtt = new CSmartBeamMainGirder;
  pEtt->SetTempObj(&site);
  pEtt->SetKeyData(girder.GetKey());
  pEtt->SetKeyLinning(deck.GetKey());
  parent.TakeLtEtt(pEtt, girder.GetName());
  girder.SetKeyEtt(pEtt->GetKey());
  pEtt->Make();
  return pEtt;
}

// The deck plates laid on the girders of one bay (in their order across it), each with its entity
// under the deck's plate item: the boards follow the girders, so a deck placed by its girders has
// the plates the design sections find.
void LayBoardsOnGirders(CCmdManage& manage, CKsarObj& site, CKsarLinning& deck, const CStringArray& girders,
                        std::vector<CSmartMemberEntity*>& made)
{
  std::set<CString> before;
  for (POSITION pos = deck.GetMapLinningBoard().GetStartPosition(); pos;)
  {
    CString strKey;
    void* pValue = nullptr;
    deck.GetMapLinningBoard().GetNextAssoc(pos, strKey, pValue);
    before.insert(strKey);
  }
  CString strGroup;
  deck.SetDefaultLinningBoard(girders, strGroup);
  CVxLtEntityItem* pParent = nullptr;
  for (CKsarLinningBoard& board : SmartItems<CKsarLinningBoard>(deck.GetMapLinningBoard()))
  {
    if (before.count(board.GetKey()) > 0)
      continue;
    if (!pParent)
      pParent = GetDeckGroupOrSiteItem(manage, site, deck, "복공판");
    auto* pEtt = new CSmartBeamLinningBoard;
    pEtt->SetTempObj(&site);
    pEtt->SetKeyData(board.GetKey());
    pEtt->SetKeyLinning(deck.GetKey());
    pParent->TakeLtEtt(pEtt, board.GetName());
    board.SetKeyEtt(pEtt->GetKey());
    pEtt->Make();
    made.push_back(pEtt);
  }
}

// The bearing beams of one deck ordered across the first one's line (by the plan distance of each
// beam's middle from it), so that neighbouring beams follow each other whatever order they came in.
void SortBeamsAcross(std::vector<CKsarBearingBeam*>& beams)
{
  if (beams.empty())
    return;
  const CVector base = beams.front()->GetRefStt();
  const CVector along = beams.front()->GetRefEnd() - base;
  const CVector across = CVector(-along.y, along.x, 0.0).Normalized();
  const auto offset = [&](const CKsarBearingBeam* p)
  { return ((p->GetRefStt() + p->GetRefEnd()) * 0.5 - base).Dot(across); };
  std::stable_sort(beams.begin(), beams.end(),
                   [&](const CKsarBearingBeam* a, const CKsarBearingBeam* b)
                   { return offset(a) < offset(b); });
}

// Main girders of the catalogue type at its spacing between each neighbouring pair of the deck's
// beams (in their order), in one new group, with their entities under the deck's girder item, and
// the deck plates on each bay's girders.
std::vector<CSmartMemberEntity*> PlaceGirdersBetween(CCmdManage& manage, CKsarObj& site, CKsarLinning& deck,
                                                     const std::vector<CKsarBearingBeam*>& beams,
                                                     LONG nGirderType)
{
  std::vector<CSmartMemberEntity*> made;
  CVxLtEntityItem* pParent = GetDeckGroupOrSiteItem(manage, site, deck, "주형보");
  for (size_t i = 0; i + 1 < beams.size(); ++i)
  {
    CVector a1, a2, b1, b2;
    if (!deck.GetMainGirderPosition(beams[i]->GetKey(), beams[i + 1]->GetKey(), a1, a2, b1, b2))
      continue;
    CPtrList bearings;
    bearings.AddTail(beams[i]);
    bearings.AddTail(beams[i + 1]);
    CStringArray keys;
    CString strGroup("주형보 그룹");
    deck.MakeMainGirderAtBearingAA(keys, nGirderType, CTwVector(a1, a2), CTwVector(b1, b2), bearings,
                                   strGroup);
    for (INT_PTR k = 0; k < keys.GetSize(); ++k)
      made.push_back(AddGirderEntity(site, deck, *deck.GetMainGirder(keys[k]), *pParent));
    LayBoardsOnGirders(manage, site, deck, keys, made);
  }
  return made;
}

constexpr const char* kNoGirderPlace =
    "주형보를 놓을 수 없습니다 (주형보 형식의 간격과 받침보의 방향을 확인하십시오).";
} // namespace

void CCmdActGirdersBetween::Begin()
{
  Prompt(kBeamPrompt);
}

std::vector<VxEttKind> CCmdActGirdersBetween::AcceptedKinds() const
{
  return {kEttKindBearingBeam};
}

void CCmdActGirdersBetween::TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis)
{
  (void)ptOnAxis;
  auto* pBeam = dynamic_cast<CSmartBeamBearing*>(&ett);
  if (!pBeam || !pBeam->GetBearingBeam() ||
      (!m_beams.empty() &&
       (pBeam->GetKeyLinning() != m_beams.front()->GetKeyLinning() || pBeam == m_beams.back())))
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  m_beams.push_back(pBeam);
  Prompt(kBeamPrompt);
}

BOOL CCmdActGirdersBetween::OnReturn()
{
  if (IsFinished())
    return FALSE;
  if (m_beams.size() < 2)
  {
    // Like an outline short of corners: logged, and the action waits for more beams.
    ShowStatusText("주형받침보를 두 개 이상 선택하십시오.");
    return TRUE;
  }
  CKsarObj& site = Site();
  CKsarLinning* pDeck = site.GetLining(m_beams.front()->GetKeyLinning());
  if (!pDeck)
    return FALSE;
  // Girders span between beams that neighbour one another in plan, not in the order picked.
  std::vector<CKsarBearingBeam*> beams;
  for (CSmartBeamBearing* pEtt : m_beams)
    beams.push_back(pEtt->GetBearingBeam());
  SortBeamsAcross(beams);
  for (CSmartMemberEntity* pEtt :
       PlaceGirdersBetween(Manage(), site, *pDeck, beams, pDeck->GetIdxMainGirder()))
    FileInStep(*pEtt);
  if (NewEntities().empty())
    ShowStatusText(kNoGirderPlace);
  Finish();
  return TRUE;
}

// ---- one main girder ------------------------------------------------------------------------------

namespace
{
// The nearest point of the infinite line through a and b (a itself for a point-like line).
CVector NearestOnLine(const CVector& p, const CVector& a, const CVector& b)
{
  const CVector d = b - a;
  const double len2 = d.Dot(d);
  return len2 > 0.0 ? a + d * ((p - a).Dot(d) / len2) : a;
}

} // namespace

void CCmdActGirderSingle::Begin()
{
  Prompt("첫 번째 주형받침보를 선택하십시오:");
}

void CCmdActGirderSingle::TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis)
{
  auto* pBeam = dynamic_cast<CSmartBeamBearing*>(&ett);
  if (!pBeam || !pBeam->GetBearingBeam())
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  if (!m_pFirst)
  {
    m_pFirst = pBeam;
    Prompt("두 번째 주형받침보를 선택하십시오:");
    return;
  }
  if (!m_pSecond)
  {
    if (pBeam == m_pFirst || pBeam->GetKeyLinning() != m_pFirst->GetKeyLinning())
    {
      ShowStatusText("같은 복공의 다른 주형받침보를 선택하십시오.");
      return;
    }
    m_pSecond = pBeam;
    Prompt("첫 번째 주형받침보에서 주형 위치를 선택하십시오:");
    return;
  }
  if (pBeam != m_pFirst)
  {
    ShowStatusText("첫 번째 주형받침보를 선택하십시오.");
    return;
  }
  MakeGirder(ptOnAxis);
}

void CCmdActGirderSingle::MakeGirder(const CVector& ptOnFirst)
{
  CKsarObj& site = Site();
  CKsarLinning* pDeck = site.GetLining(m_pFirst->GetKeyLinning());
  CVector a1, a2, b1, b2;
  if (!pDeck || !pDeck->GetMainGirderPosition(m_pFirst->GetBearingBeam()->GetKey(),
                                              m_pSecond->GetBearingBeam()->GetKey(), a1, a2, b1, b2))
  {
    ShowStatusText(kPlaceNoDeck);
    Finish();
    return;
  }
  // On the first beam's line at the pick, square across to the second beam's line.
  const CVector vStt = NearestOnSegment(ptOnFirst, a1, a2);
  const CVector vEnd = NearestOnLine(vStt, b1, b2);
  if ((vEnd - vStt).GetLength() < kMinMemberLength)
  {
    ShowStatusText(kZeroLengthRefused);
    return;
  }
  const CString strGroup = CKsarLinning::GetGroupNameData(pDeck->GetMapMainGirder(), "주형보 그룹");
  CKsarMainGirder* pGirder =
      pDeck->AddMainGirderOnBearings(pDeck->GetIdxMainGirder(), vStt, vEnd, *m_pFirst->GetBearingBeam(),
                                     *m_pSecond->GetBearingBeam(), strGroup);
  if (!pGirder)
  {
    ShowStatusText("주형보 형식이 없습니다.");
    Finish();
    return;
  }
  CVxLtEntityItem* pParent = GetDeckGroupOrSiteItem(Manage(), site, *pDeck, "주형보");
  FileInStep(*AddGirderEntity(site, *pDeck, *pGirder, *pParent));
  Finish();
}

// ---- deck middle piles ------------------------------------------------------------------------------

namespace
{
constexpr const char* kDeckPilePrompt = "주형받침보 위의 중간파일 위치를 선택하십시오 (끝: Enter):";
constexpr const char* kNoDeckPileType = "중간파일 형식이 없습니다.";

// A deck middle pile of the deck's layout at the foot of pt on the beam (beside a single beam on
// pt's side), from the layout's top down to dBottom and the pile's embedment below it, with its
// entity under the deck's pile group; the brackets made with it are added to brackets. Null
// without a pile type.
CSmartBeamLMidPile* PlaceDeckMidPile(CCmdManage& manage, CKsarObj& site, CKsarLinning& deck,
                                     const CKsarBearingBeam& beam, const CVector& pt, const CString& strGroup,
                                     double dBottom, std::vector<CKsarPeaceBracket_LMidPile*>& brackets)
{
  const std::set<CString> bracketsBefore = KeysOf(deck.GetMapPeaceBracketMidPile());
  CKsarLMidPile* pPile = deck.MakeMidPileAtPoint(beam.GetKey(), pt, strGroup);
  if (!pPile)
    return nullptr;
  const CVector top = pPile->GetPositionStt();
  pPile->SetPositionEnd(CVector(top.x, top.y, dBottom - pPile->GetUnderDepth() * kMPerMm));
  for (const CString& strKey : KeysOf(deck.GetMapPeaceBracketMidPile()))
    if (!bracketsBefore.count(strKey))
      if (CKsarPeaceBracket_LMidPile* pBracket = deck.GetDataLMidPile_PeaceBracket(strKey))
        brackets.push_back(pBracket);
  auto* pEtt = new CSmartBeamLMidPile;
  pEtt->SetTempObj(&site);
  pEtt->SetKeyData(pPile->GetKey());
  // The pile refers to the beam it carries: its design spacing is measured to the beam's other piles.
  pEtt->SetEttKeyRef(beam.GetKeyEtt(), CString());
  GetDeckGroupOrSiteItem(manage, site, deck, "중간파일")->TakeLtEtt(pEtt, pPile->GetName());
  pPile->SetKeyEtt(pEtt->GetKey());
  pEtt->Make();
  return pEtt;
}
} // namespace

void CCmdActDeckMidPile::Begin()
{
  if (!GetExcavationBottom(Site(), m_dBottom))
  {
    ShowStatusText(kNoExcavationBottom);
    Finish();
    return;
  }
  Prompt(kDeckPilePrompt);
}

void CCmdActDeckMidPile::TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis)
{
  (void)ptOnAxis;
  auto* pBeamEtt = dynamic_cast<CSmartBeamBearing*>(&ett);
  CKsarBearingBeam* pBeam = pBeamEtt ? pBeamEtt->GetBearingBeam() : nullptr;
  CKsarObj& site = Site();
  CKsarLinning* pDeck = pBeam ? site.GetLining(pBeamEtt->GetKeyLinning()) : nullptr;
  if (!pDeck)
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  auto group = std::find_if(m_groups.begin(), m_groups.end(),
                            [&](const auto& g) { return g.first == pDeck->GetKey(); });
  if (group == m_groups.end())
    group = m_groups.emplace(m_groups.end(), pDeck->GetKey(),
                             CKsarLinning::GetGroupNameData(pDeck->GetMapMidPile(), "중간파일 그룹"));
  std::vector<CKsarPeaceBracket_LMidPile*> brackets;
  CSmartBeamLMidPile* pEtt =
      PlaceDeckMidPile(Manage(), site, *pDeck, *pBeam, ClickPoint(), group->second, m_dBottom, brackets);
  if (!pEtt)
  {
    ShowStatusText(kNoDeckPileType);
    return;
  }
  // The pile's brackets leave with it on undo.
  for (CKsarPeaceBracket_LMidPile* pBracket : brackets)
    GetStep().AddAddedCompanion(KeepAddedForUndo(*pBracket));
  FileInStep(*pEtt);
  Prompt(kDeckPilePrompt);
}

// ---- girder bracing --------------------------------------------------------------------------------

void CCmdActGirderBracing::Begin()
{
  Prompt("첫 번째 주형보를 선택하십시오:");
}

void CCmdActGirderBracing::TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis)
{
  auto* pGirder = dynamic_cast<CSmartBeamMainGirder*>(&ett);
  if (!pGirder || !pGirder->GetMainGirder())
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  if (!m_pFirst)
  {
    m_pFirst = pGirder;
    m_vFirst = ptOnAxis;
    Prompt("두 번째 주형보를 선택하십시오:");
    return;
  }
  CKsarLinning* pDeck = Site().GetLining(m_pFirst->GetKeyLinning());
  if (pGirder == m_pFirst || !pDeck || pGirder->GetKeyLinning() != m_pFirst->GetKeyLinning())
  {
    ShowStatusText("같은 복공의 다른 주형보를 선택하십시오.");
    return;
  }
  const CVector b = NearestOnSegment(m_vFirst, pGirder->GetPositionStt(), pGirder->GetPositionEnd());
  if ((b - m_vFirst).GetLength() < kMinMemberLength)
  {
    ShowStatusText(kZeroLengthRefused);
    return;
  }
  const CString strGroup = pDeck->GetGirderBracingGroupName();
  CKsarGirderBracing* pBracing = pDeck->AddGirderBracing();
  pBracing->SetGroupName(strGroup);
  pBracing->SetDBIndex(pDeck->GetIdxGirderBracing());
  pBracing->SetPositionStt(m_vFirst);
  pBracing->SetPositionEnd(b);
  CKsarObj& site = Site();
  auto* pEtt = new CSmartBeamGirderBracing;
  pEtt->SetTempObj(&site);
  pEtt->SetKeyData(pBracing->GetKey());
  pEtt->SetKeyLinning(pDeck->GetKey());
  pEtt->SetEttKeyRef(m_pFirst->GetKey(), pGirder->GetKey());
  CVxLtEntityItem* pParent = GetDeckGroupOrSiteItem(Manage(), site, *pDeck, "주형브레이싱");
  pParent->TakeLtEtt(pEtt, pBracing->GetName());
  pBracing->SetKeyEtt(pEtt->GetKey());
  pEtt->Make();
  FileInStep(*pEtt);
  Finish();
}

// ---- piece brackets --------------------------------------------------------------------------------

void CCmdActPieceBracket::Begin()
{
  Prompt("받침보의 브라켓을 둘 끝 가까이를 선택하십시오:");
}

void CCmdActPieceBracket::TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis)
{
  auto* pBeamEtt = dynamic_cast<CSmartBeamBearing*>(&ett);
  CKsarBearingBeam* pBeam = pBeamEtt ? pBeamEtt->GetBearingBeam() : nullptr;
  CKsarLinning* pDeck = pBeam ? Site().GetLining(pBeamEtt->GetKeyLinning()) : nullptr;
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(&Site());
  const CKsarDBPieceBracket* pType =
      pDB && pBeam ? pDB->GetPieceBracket(pBeam->GetIdxPieceBracket()) : nullptr;
  if (!pDeck)
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  if (!pType)
  {
    ShowStatusText("브라켓 형식이 없습니다.");
    Finish();
    return;
  }
  // The end of line 1 nearer the pick; the bracket hangs from it by the type's length (mm).
  const CVector s = pBeam->GetLine1Stt(), e = pBeam->GetLine1End();
  const CVector top = (ptOnAxis - s).GetLength() <= (ptOnAxis - e).GetLength() ? s : e;
  CKsarPeaceBracket_BearingBeam* pBracket = pDeck->AddDataBearing_PeaceBracket();
  pBracket->SetIdxDB(pBeam->GetIdxPieceBracket());
  pBracket->SetPositionStt(top);
  pBracket->SetPositionEnd(top - CVector(0.0, 0.0, pType->m_dLength * kMPerMm));
  auto* pEtt = new CSmartBeamPieceBracket;
  pEtt->SetTempObj(&Site());
  pEtt->SetKeyData(pBracket->GetKey());
  pEtt->SetKeyLinning(pDeck->GetKey());
  pEtt->SetEttKeyRef(pBeamEtt->GetKey(), CString());
  pBeamEtt->GetParentItem()->TakeLtEtt(pEtt, pBracket->GetName());
  pBracket->SetKeyEtt(pEtt->GetKey());
  pEtt->Make();
  FileInStep(*pEtt);
  Finish();
}

namespace
{
// The selected bearing beams of one deck, ordered across (SortBeamsAcross).
struct CDeckBeams
{
  CKsarObj* pSite = nullptr;
  CKsarLinning* pDeck = nullptr;
  std::vector<CKsarBearingBeam*> beams;
};

std::vector<CDeckBeams> SelectedBeamsByDeck(const CPtrArray& targets)
{
  std::vector<CDeckBeams> decks;
  for (INT_PTR i = 0; i < targets.GetSize(); ++i)
  {
    auto* pEtt = dynamic_cast<CSmartBeamBearing*>(static_cast<CVxEntityObj*>(targets[i]));
    CKsarBearingBeam* pBeam = pEtt ? pEtt->GetBearingBeam() : nullptr;
    auto* pSite = pBeam ? dynamic_cast<CKsarObj*>(pEtt->GetTempObj()) : nullptr;
    CKsarLinning* pDeck = pSite ? pSite->GetLining(pEtt->GetKeyLinning()) : nullptr;
    if (!pDeck)
      continue;
    auto it = std::find_if(decks.begin(), decks.end(), [&](const CDeckBeams& d) { return d.pDeck == pDeck; });
    if (it == decks.end())
      it = decks.insert(decks.end(), CDeckBeams{pSite, pDeck, {}});
    it->beams.push_back(pBeam);
  }
  for (CDeckBeams& d : decks)
    SortBeamsAcross(d.beams);
  return decks;
}

// A main-girder type dropped on the selected bearing beams: girders of that type between each
// neighbouring pair of every deck's beams, as 10045 places them, all as one step.
void DropGirderType(CCmdManage& manage, const CPtrArray& targets, LONG nType)
{
  for (CDeckBeams& d : SelectedBeamsByDeck(targets))
  {
    const CKsarDBDefault* pDB = GetDBDefaultOfTemp(d.pSite);
    if (!pDB || nType < 0 || nType >= pDB->GetJuhyeungSize() || d.beams.size() < 2)
      continue;
    for (CSmartMemberEntity* pEtt : PlaceGirdersBetween(manage, *d.pSite, *d.pDeck, d.beams, nType))
      manage.AddObjForNextAction(pEtt);
  }
  if (manage.GetObjForNextActionCount() > 0)
    CommitCreatedMembers(manage, "주형보 생성");
}

// A bearing-beam type dropped on the selected bearing beams: each takes that type, as the
// bearing-beam page's type column sets it, all as one modify step.
void DropBearingType(CCmdManage& manage, const CPtrArray& targets, LONG nType)
{
  for (INT_PTR i = 0; i < targets.GetSize(); ++i)
  {
    auto* pEtt = dynamic_cast<CSmartBeamBearing*>(static_cast<CVxEntityObj*>(targets[i]));
    CKsarBearingBeam* pBeam = pEtt ? pEtt->GetBearingBeam() : nullptr;
    const CKsarDBDefault* pDB =
        pBeam ? GetDBDefaultOfTemp(dynamic_cast<CKsarObj*>(pEtt->GetTempObj())) : nullptr;
    if (!pDB || nType < 0 || nType >= pDB->GetBearingSize() || pBeam->GetDBIndex() == nType)
      continue;
    // The entity shows the member as it is, so the step has the state to go back to.
    RebuildFromMember(*pEtt);
    pBeam->SetDBIndex(nType);
    manage.AddObjForNextAction(pEtt);
  }
  if (manage.GetObjForNextActionCount() > 0)
    manage.StartAction(kCmdActionModify, "주형받침보 형식 변경", 0);
}
} // namespace

void RegisterDeckActions()
{
  RegisterDragDropHandler("CSmartBeamMainGirder",
                          [](CCmdManage& manage, CVxRenderWnd*, const CPtrArray& targets, CVxEntityObj&,
                             LONG nType, LONG) { DropGirderType(manage, targets, nType); });
  RegisterDragDropHandler("CSmartBeamBearing",
                          [](CCmdManage& manage, CVxRenderWnd*, const CPtrArray& targets, CVxEntityObj&,
                             LONG nType, LONG) { DropBearingType(manage, targets, nType); });
  // A deck middle-pile type dropped on the selected bearing beams: a pile of that type under every
  // main girder crossing each beam, all as one step.
  RegisterDragDropHandler(
      "CSmartBeamLMidPile",
      [](CCmdManage& manage, CVxRenderWnd*, const CPtrArray& targets, CVxEntityObj&, LONG nType, LONG)
      {
        std::vector<CKsarPeaceBracket_LMidPile*> brackets;
        std::vector<std::pair<CString, CString>> groups; // by deck key
        for (INT_PTR i = 0; i < targets.GetSize(); ++i)
        {
          auto* pBeamEtt = dynamic_cast<CSmartBeamBearing*>(static_cast<CVxEntityObj*>(targets[i]));
          CKsarBearingBeam* pBeam = pBeamEtt ? pBeamEtt->GetBearingBeam() : nullptr;
          auto* pSite = pBeam ? dynamic_cast<CKsarObj*>(pBeamEtt->GetTempObj()) : nullptr;
          CKsarLinning* pDeck = pSite ? pSite->GetLining(pBeamEtt->GetKeyLinning()) : nullptr;
          double dBottom = 0.0;
          if (!pDeck || nType < 0 || !CCmdActPlacement::GetExcavationBottom(*pSite, dBottom))
            continue;
          auto group = std::find_if(groups.begin(), groups.end(),
                                    [&](const auto& g) { return g.first == pDeck->GetKey(); });
          if (group == groups.end())
            group = groups.emplace(groups.end(), pDeck->GetKey(),
                                   CKsarLinning::GetGroupNameData(pDeck->GetMapMidPile(), "중간파일 그룹"));
          CVectorArray points;
          pDeck->GetArrPosMidPileAsMainGirder(points, pBeam->GetKey());
          for (INT_PTR k = 0; k < points.GetSize(); ++k)
            if (CSmartBeamLMidPile* pEtt = PlaceDeckMidPile(manage, *pSite, *pDeck, *pBeam, points[k],
                                                            group->second, dBottom, brackets))
            {
              pEtt->GetMidPile()->SetDBIndex(nType);
              pEtt->Make();
              manage.AddObjForNextAction(pEtt);
            }
        }
        if (manage.GetObjForNextActionCount() > 0)
          CommitCreatedMembers(manage, "복공용 중간파일 생성",
                               [&](CCmdActBase& action)
                               {
                                 for (CKsarPeaceBracket_LMidPile* pBracket : brackets)
                                   action.GetStep().AddAddedCompanion(KeepAddedForUndo(*pBracket));
                               });
      });
  RegisterCmdAction(kCmdActionPieceBracket, [] { return std::make_unique<CCmdActPieceBracket>(); });
  RegisterCmdAction(kCmdActionGirderBracing, [] { return std::make_unique<CCmdActGirderBracing>(); });
  RegisterCmdAction(kCmdActionDeckMidPile, [] { return std::make_unique<CCmdActDeckMidPile>(); });
  RegisterCmdAction(kCmdActionGirderSingle, [] { return std::make_unique<CCmdActGirderSingle>(); });
  RegisterCmdAction(kCmdActionGirdersBetween, [] { return std::make_unique<CCmdActGirdersBetween>(); });
  RegisterCmdAction(kCmdActionUserDeck, [] { return std::make_unique<CCmdActUserDeck>(); });
  RegisterCmdAction(kCmdActionBearingBeam, [] { return std::make_unique<CCmdActBearingBeam>(); });
  RegisterCmdAction(kCmdActionDeckZone, [] { return std::make_unique<CCmdActDeckZone>(); });
}
