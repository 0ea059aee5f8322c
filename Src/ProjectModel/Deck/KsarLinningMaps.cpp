// The deck's member maps: lookups, additions, removals, counts, group names, the piece-bracket
// searches and the outline's position choices.
#include "Deck/KsarLinning.h"

#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinningBoard.h"
#include "Deck/KsarMainGirder.h"
#include "Deck/KsarPeaceBracket.h"
#include "Deck/KsarUserDefLinning.h"
#include "Member/SmartContainers.h"
#include "Support/GroupNames.h"
#include "Support/MemberCatalogue.h"
#include "Support/RemovalRequest.h"

#include "Catalogue/KsarDBDefault.h"
#include "ObjectContainers.h"
#include "Plane/LineMatch.h"
#include "VxEntityObj.h"

#include <memory>

namespace
{
// A new member filed under its own key, linked to the deck's site and owner map.
template <class T> T* AddMember(CMapStringToPtr& map, const CKsarLinning& deck)
{
  // The key is read while p still owns the member, because the move into the map empties p. What
  // comes back is a plain pointer to the filed member; callers use it to fill in the rest and must
  // not delete it.
  auto p = std::make_unique<T>();
  const CString strKey = p->GetKey();
  T* pMember = SetSmartData(map, strKey, std::move(p));
  pMember->SetTempObj(deck.GetTempObj());
  return pMember;
}

// The number is cast to int because %d expects an int, while an INT_PTR is wider on 64-bit builds.
// A format with %2d pads to two places, so 7 gives a space and 7, and 12 gives 12.
CString Numbered(const char* format, INT_PTR n)
{
  CString s;
  s.Format(CString(format), static_cast<int>(n));
  return s;
}

// The first member whose index (GetIndex of T) equals n, or null.
template <class T> T* ByIndex(const CMapStringToPtr& map, LONG n)
{
  // Walks the whole map, so the cost grows with the number of members. If two members carry the
  // same index, the one met first in map order wins.
  for (T& member : SmartItems<T>(map))
    if (member.GetIndex() == n)
      return &member;
  return nullptr;
}

// The key under which that very object is filed, empty when it is not in the map.
CString KeyOfObject(const CMapStringToPtr& map, const CKsarSmartData* pData)
{
  // Compares addresses, not contents, so an equal copy of a member is not found. The cast relies
  // on the map's void pointers having been stored as CKsarSmartData pointers.
  if (pData)
    for (const CMapStringToPtr::CPair* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
      if (static_cast<const CKsarSmartData*>(p->value) == pData)
        return p->key;
  return CString();
}

// Collects the group names already in the map and hands over their number plus one as the number
// to begin with: with two names collected that is 3. The lambda turns a number into a candidate
// name; it holds format by reference and so must not outlive this call.
CString NewGroupName(const CMapStringToPtr& map, const char* format)
{
  CStringArray names;
  GetGroupNameData(map, &names);
  return MakeFreeGroupName(names, static_cast<int>(names.GetSize()) + 1,
                           [&](int k)
                           {
                             CString s;
                             s.Format(CString(format), k);
                             return s;
                           });
}
} // namespace

// ---- lining boards ---------------------------------------------------------------------------------

CKsarLinningBoard* CKsarLinning::GetLinningBoard(const CString& strKey) const
{
  return GetSmartData<CKsarLinningBoard>(m_mapLinningBoard, strKey);
}

CKsarLinningBoard* CKsarLinning::AddLinningBoard()
{
  CKsarLinningBoard* p = AddMember<CKsarLinningBoard>(m_mapLinningBoard, *this);
  p->SetKeyLinning(GetKey());
  // The board is already in the map here, so the count includes it and the first board is numbered
  // 1, not 0.
  p->SetName(Numbered("복공판%2d", m_mapLinningBoard.GetCount()));
  return p;
}

// Takes the entry out of the map directly by key, unlike bearing beams, whose removal goes through
// RemoveMembersThroughShell.
void CKsarLinning::RemoveLinningBoard(const CString& strKey)
{
  MapRemove<CKsarSmartData, CKsarSmartData>(m_mapLinningBoard, strKey);
}

CString CKsarLinning::GetLinningBoardGroupName() const
{
  return NewGroupName(m_mapLinningBoard, "복공판 그룹-%d");
}

void CKsarLinning::GetLinningBoardGroupName(CStringArray* pNames) const
{
  ::GetGroupNameData(m_mapLinningBoard, pNames);
}

// ---- bearing beams -----------------------------------------------------------------------------------

CKsarBearingBeam* CKsarLinning::GetBearing(const CString& strKey) const
{
  return GetSmartData<CKsarBearingBeam>(m_mapBearing, strKey);
}

// Searches by the index the beam itself carries, not by its place in the map; null when no beam
// has it.
CKsarBearingBeam* CKsarLinning::GetBearingByIndex(LONG n) const
{
  return ByIndex<CKsarBearingBeam>(m_mapBearing, n);
}

// Files the beam first, then gives it the deck's key and a name numbered from the count after the
// insertion, so the first beam gets 1.
CKsarBearingBeam* CKsarLinning::AddBearingBeam()
{
  CKsarBearingBeam* p = AddMember<CKsarBearingBeam>(m_mapBearing, *this);
  p->SetKeyLinning(GetKey());
  p->SetName(Numbered("주형받침보%2d", m_mapBearing.GetCount()));
  return p;
}

// Takes a list so that several beams go in one request; the text passed along is the title of that
// request.
void CKsarLinning::RemoveBearingBeam(const CStringList& keys)
{
  RemoveMembersThroughShell(m_mapBearing, keys, "주형받침보 삭제");
}

// Gathers the keys into a separate list before removing anything, since removing entries while
// walking the same map would upset the walk. Entries with a null value are left out of the list.
void CKsarLinning::RemoveAllBearingBeam()
{
  CStringList keys;
  for (const CMapStringToPtr::CPair* p = m_mapBearing.PGetFirstAssoc(); p; p = m_mapBearing.PGetNextAssoc(p))
    if (p->value)
      keys.AddTail(p->key);
  RemoveBearingBeam(keys);
}

// Raises negative values to 0 and leaves the others alone, so -1 becomes 0 and 3 stays 3. Running
// it again changes nothing.
void CKsarLinning::SetBearingBeamData()
{
  for (CKsarBearingBeam& beam : SmartItems<CKsarBearingBeam>(m_mapBearing))
    if (beam.GetValue39() < 0)
      beam.SetValue39(0);
}

// ---- main girders ---------------------------------------------------------------------------------------

CKsarMainGirder* CKsarLinning::GetMainGirder(const CString& strKey) const
{
  return GetSmartData<CKsarMainGirder>(m_mapMainGirder, strKey);
}

// First means first in the map's own walking order, which need not be the girder added first. An
// empty map gives an empty key.
CString CKsarLinning::GetMainGirderFirstKey() const
{
  const CMapStringToPtr::CPair* p = m_mapMainGirder.PGetFirstAssoc();
  return p ? p->key : CString();
}

// The girder gets its deck key here but no name, unlike boards and bearing beams.
CKsarMainGirder* CKsarLinning::AddMainGirder()
{
  CKsarMainGirder* p = AddMember<CKsarMainGirder>(m_mapMainGirder, *this);
  p->SetKeyLinning(GetKey());
  return p;
}

void CKsarLinning::RemoveMainGirder(const CString& strKey)
{
  MapRemove<CKsarSmartData, CKsarSmartData>(m_mapMainGirder, strKey);
}

// Looks for a girder of this deck whose plan line matches the segment a-b and returns its
// catalogue type. Without a usable match it falls back to the type at the deck's own main-girder
// index, so a result does not prove that a girder was found.
CKsarDBMainGirder* CKsarLinning::GetMainGirderDB(CVector a, CVector b) const
{
  for (const CKsarMainGirder& girder : SmartItems<const CKsarMainGirder>(m_mapMainGirder))
  {
    CVector vStt;
    CVector vEnd;
    // A girder that cannot give both of its ends has no line to compare and is passed over.
    if (!girder.GetBeamPosStt(vStt) || !girder.GetBeamPosEnd(vEnd))
      continue;
    // Only x and y go into the test, so differences in height do not matter; 0.001 is the
    // tolerance handed to the match.
    if (GetXyMatchSegAndSeg(CDPoint(vStt.x, vStt.y), CDPoint(vEnd.x, vEnd.y), CDPoint(a.x, a.y),
                            CDPoint(b.x, b.y), nullptr, 0.001))
    {
      if (CKsarDBMainGirder* pDB = girder.GetDBData())
        return pDB;
      // The first matching girder settles the search: if it has no catalogue type, later girders
      // are not tried and the deck's default below is used.
      break;
    }
  }
  // Null comes back here when the site has no default catalogue.
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  return pDB ? pDB->GetJuhyeung(m_d.m_nIdxMainGirder) : nullptr;
}

// ---- girder bracing and stiffeners ------------------------------------------------------------------------

CKsarGirderBracing* CKsarLinning::GetGirderBracing(const CString& strKey) const
{
  return GetSmartData<CKsarGirderBracing>(m_mapGirderBracing, strKey);
}

CKsarGirderBracing* CKsarLinning::AddGirderBracing()
{
  CKsarGirderBracing* p = AddMember<CKsarGirderBracing>(m_mapGirderBracing, *this);
  p->SetKeyDataLinning(GetKey());
  return p;
}

void CKsarLinning::RemoveGirderBracing(const CString& strKey)
{
  MapRemove<CKsarSmartData, CKsarSmartData>(m_mapGirderBracing, strKey);
}

CString CKsarLinning::GetGirderBracingGroupName() const
{
  return NewGroupName(m_mapGirderBracing, "브레이싱 그룹-%d");
}

void CKsarLinning::GetGirderBracingGroupName(CStringArray* pNames) const
{
  ::GetGroupNameData(m_mapGirderBracing, pNames);
}

CKsarGirderStiffner* CKsarLinning::GetGirderStiffner(const CString& strKey) const
{
  return GetSmartData<CKsarGirderStiffner>(m_mapGirderStiffner, strKey);
}

CKsarGirderStiffner* CKsarLinning::AddGirderStiffner()
{
  CKsarGirderStiffner* p = AddMember<CKsarGirderStiffner>(m_mapGirderStiffner, *this);
  p->SetKeyDataLinning(GetKey());
  return p;
}

CString CKsarLinning::GetGirderStiffnerGroupName() const
{
  return NewGroupName(m_mapGirderStiffner, "스티프너 그룹-%d");
}

void CKsarLinning::GetGirderStiffnerGroupName(CStringArray* pNames) const
{
  ::GetGroupNameData(m_mapGirderStiffner, pNames);
}

// ---- user-defined decks and deck middle piles
// --------------------------------------------------------------

CKsarUserDefLinning* CKsarLinning::GetUserDefLinning(const CString& strKey) const
{
  return GetSmartData<CKsarUserDefLinning>(m_mapUserDefLinning, strKey);
}

// Same search as for bearing beams: the index stored in the area is compared, and null means that
// no area carries it.
CKsarUserDefLinning* CKsarLinning::GetUserDefLinningByInex(LONG n) const
{
  return ByIndex<CKsarUserDefLinning>(m_mapUserDefLinning, n);
}

// The index is not set here; the new area keeps 0 until SetIndex is called.
CKsarUserDefLinning* CKsarLinning::AddUserDefLinning()
{
  CKsarUserDefLinning* p = AddMember<CKsarUserDefLinning>(m_mapUserDefLinning, *this);
  p->SetKeyLinning(GetKey());
  return p;
}

void CKsarLinning::RemoveUserDefLinning(const CString& strKey)
{
  MapRemove<CKsarSmartData, CKsarSmartData>(m_mapUserDefLinning, strKey);
}

CKsarLMidPile* CKsarLinning::GetMidPile(const CString& strKey) const
{
  return GetSmartData<CKsarLMidPile>(m_mapMidPile, strKey);
}

CKsarLMidPile* CKsarLinning::GetMidPileByIndex(LONG n) const
{
  return ByIndex<CKsarLMidPile>(m_mapMidPile, n);
}

CKsarLMidPile* CKsarLinning::AddMidPile()
{
  CKsarLMidPile* p = AddMember<CKsarLMidPile>(m_mapMidPile, *this);
  p->SetKeyDataLinning(GetKey());
  return p;
}

void CKsarLinning::RemoveMidPile(const CString& strKey)
{
  MapRemove<CKsarSmartData, CKsarSmartData>(m_mapMidPile, strKey);
}

// Returns 1 only when the pile exists and gives both ends. On 0 the output points must not be
// used, since vStt may already have been filled when the end point fails.
int CKsarLinning::GetVPosLMidPile(const CString& strKey, CVector& vStt, CVector& vEnd) const
{
  const CKsarLMidPile* pPile = GetMidPile(strKey);
  if (!pPile || !pPile->GetBeamPosStt(vStt))
    return 0;
  return pPile->GetBeamPosEnd(vEnd) ? 1 : 0;
}

// ---- piece brackets
// -----------------------------------------------------------------------------------------

CKsarPeaceBracket_BearingBeam* CKsarLinning::GetDataBearing_PeaceBracket(const CString& strKey) const
{
  // An empty key is answered with null before the map is searched.
  return strKey.IsEmpty() ? nullptr
                          : GetSmartData<CKsarPeaceBracket_BearingBeam>(m_mapPeaceBracketBearing, strKey);
}

CString CKsarLinning::GetKeyDataBearing_PeaceBracket(const CKsarPeaceBracket_BearingBeam* pBracket) const
{
  return KeyOfObject(m_mapPeaceBracketBearing, pBracket);
}

// An empty group name counts as 0 without a search, so brackets that belong to no group are not
// counted together as one.
LONG CKsarLinning::GetSizeGroupDataBearing_PeaceBracket(const CString& strGroup) const
{
  return strGroup.IsEmpty() ? 0 : CountGroupMembers(m_mapPeaceBracketBearing, strGroup);
}

// Every bracket made here gets the same fixed name; brackets are told apart by their key, not by
// name.
CKsarPeaceBracket_BearingBeam* CKsarLinning::AddDataBearing_PeaceBracket()
{
  auto* p = AddMember<CKsarPeaceBracket_BearingBeam>(m_mapPeaceBracketBearing, *this);
  p->SetKeyDataLinning(GetKey());
  p->SetName("PeaceBracket");
  return p;
}

CKsarPeaceBracket_LMidPile* CKsarLinning::GetDataLMidPile_PeaceBracket(const CString& strKey) const
{
  return strKey.IsEmpty() ? nullptr
                          : GetSmartData<CKsarPeaceBracket_LMidPile>(m_mapPeaceBracketMidPile, strKey);
}

CString CKsarLinning::GetKeyDataLMidPile_PeaceBracket(const CKsarPeaceBracket_LMidPile* pBracket) const
{
  return KeyOfObject(m_mapPeaceBracketMidPile, pBracket);
}

// Finds the bracket whose first reference is the given member and hands out the bracket's map key.
// If several brackets refer to that member, the first in map order is taken; strBracketKey is left
// untouched when 0 is returned.
int CKsarLinning::IsPieceBracketKeyAtMid(CString strKeyMember, CString& strBracketKey) const
{
  for (const CMapStringToPtr::CPair* p = m_mapPeaceBracketMidPile.PGetFirstAssoc(); p;
       p = m_mapPeaceBracketMidPile.PGetNextAssoc(p))
  {
    // Entries with a null value are skipped; the others are fetched again by key to get them as
    // typed brackets.
    const auto* pBracket =
        p->value ? GetSmartData<CKsarPeaceBracket_LMidPile>(m_mapPeaceBracketMidPile, p->key) : nullptr;
    if (pBracket && pBracket->GetKeyRefFirst() == strKeyMember)
    {
      strBracketKey = p->key;
      return 1;
    }
  }
  return 0;
}

CKsarPeaceBracket_LMidPile* CKsarLinning::AddDataLMidPile_PeaceBracket()
{
  auto* p = AddMember<CKsarPeaceBracket_LMidPile>(m_mapPeaceBracketMidPile, *this);
  p->SetKeyDataLinning(GetKey());
  p->SetName("PeaceBracket");
  return p;
}

// ---- excavation records
// -------------------------------------------------------------------------------------

CBokgongExcavation* CKsarLinning::AddBokgongExcavation()
{
  // The map key is a fresh GUID, separate from the member key the record makes in its constructor,
  // so one cannot be used in place of the other. The record is a CObject and not a CKsarSmartData,
  // which is why AddMember is not used.
  return MapSet<CBokgongExcavation, CObject>(m_mapExcavation, CVxEntityObj::CreateGUID(),
                                             std::make_unique<CBokgongExcavation>());
}

CBokgongExcavation* CKsarLinning::GetBokgongExcavation(const CString& strKey) const
{
  return MapGet<CBokgongExcavation, CObject>(m_mapExcavation, strKey);
}

// ---- group names, lists and points ----------------------------------------------------------------------

CString CKsarLinning::GetGroupNameData(const CMapStringToPtr& map, const CString& strBase)
{
  // The leading :: is needed: without it the name would resolve to this member function, which
  // would then call itself.
  return ::GetGroupNameData(map, strBase);
}

void CKsarLinning::GetGroupNameData(const CMapStringToPtr& map, CStringArray* pNames)
{
  ::GetGroupNameData(map, pNames);
}

// Answers 1 or 0, not the position of the text. The comparison is exact, including upper and lower
// case.
int CKsarLinning::IsInIndex(const CStringArray& list, const CString& strText)
{
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list[i] == strText)
      return 1;
  return 0;
}

// Rebuilds the list from scratch, with the entry for no choice at position 0. An outline of four
// points gives that entry, then Pt1~Pt2, Pt2~Pt3 and Pt3~Pt4; fewer than two points give that
// entry alone.
void CKsarLinning::GetStringArrayInPos(CStringArray& list) const
{
  list.RemoveAll();
  list.Add("없음");
  // Starting at 1 makes the list position equal to the number of the segment's first point,
  // counted from 1. The segment from the last point back to the first is not listed.
  for (INT_PTR i = 1; i < m_d.m_arrOutline.GetSize(); ++i)
  {
    CString s;
    s.Format("Pt%d~Pt%d", static_cast<int>(i), static_cast<int>(i + 1));
    list.Add(s);
  }
}

// Distances are measured in space, z included. With a 3 m and b 5 m from vBase the result is a; at
// equal distances it is b.
CVector CKsarLinning::GetPosNearPosition(const CVector& vBase, const CVector& a, const CVector& b)
{
  return (a - vBase).GetLength() < (b - vBase).GetLength() ? a : b;
}

// At equal distances this also returns b, so the near and the far choice are then the same point.
CVector CKsarLinning::GetPosFarPosition(const CVector& vBase, const CVector& a, const CVector& b)
{
  return (a - vBase).GetLength() > (b - vBase).GetLength() ? a : b;
}
