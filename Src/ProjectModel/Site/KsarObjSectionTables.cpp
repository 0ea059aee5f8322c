// CKsarObj: the one-answer queries of the quantity tables, the input pages' combo boxes and the
// support levels: struts and main girders by length, beam-type codes, member counts per level, the
// wale met by a stand, wall lists by name and the next free stiffener group name.
#include "Site/KsarObj.h"

#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Member/SmartContainers.h"
#include "Plane/LineMatch.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"
#include "Support/MemberCatalogue.h"
#include "Text/Rounding.h"
#include "Units/LengthUnits.h"
#include "Wall/KsarRetainingWall.h"

#include <vector>

namespace
{
// One entry of a list ordered by length.
struct LengthEntry
{
  // The only value the order depends on.
  double dLength;
  // Key of the support level for a strut, of the deck for a main girder.
  CString strOwner;
  CString strMember;
  // Borrowed pointer; the member stays with the map it was read from.
  void* pMember;
};

// Moves the entries into the outputs, shortest first; the earlier entry wins on equal lengths.
void TakeShortestFirst(std::vector<LengthEntry>& entries, CDoubleArray& lengths, CStringArray& owners,
                       CStringArray& members, CPtrArray* pMembers)
{
  // Picks the shortest remaining entry on each pass and erases it, so the list is empty at the
  // end. The strict comparison keeps equal lengths in their first order: 5.2, 3.1, 3.1 come out as
  // the second, the third and then the first. All outputs get one item per pass, so the same index
  // means the same member in each of them.
  while (!entries.empty())
  {
    std::size_t best = 0;
    for (std::size_t k = 1; k < entries.size(); ++k)
      if (entries[k].dLength < entries[best].dLength)
        best = k;
    lengths.Add(entries[best].dLength);
    owners.Add(entries[best].strOwner);
    members.Add(entries[best].strMember);
    if (pMembers)
      pMembers->Add(entries[best].pMember);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(best));
  }
}

CDPoint Plan(const CVector& v)
{
  return CDPoint(v.x, v.y);
}

// Sum of one member count over the levels listed; keys without a level add nothing.
LONG GetSizeMembers(const CKsarObj& site, const CStringArray* pStepKeys, LONG (CKsarSppStep::*count)() const)
{
  // A null key list gives 0, and a level listed twice is counted twice.
  LONG n = 0;
  for (INT_PTR i = 0; pStepKeys && i < pStepKeys->GetSize(); ++i)
    if (const CKsarSppStep* pStep = site.GetDataSppStepKey(pStepKeys->GetAt(i)))
      n += (pStep->*count)();
  return n;
}

// Index of the first key whose wall bears the name (the wall's own name, as the pages show it);
// -1 when none.
INT_PTR FindWallOfName(const CKsarObj& site, const CStringArray& keys, const CString& strName)
{
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    const CKsarRetainingWall* pWall = site.GetRetainingWall(keys[i]);
    if (pWall && pWall->GetWallName() == strName)
      return i;
  }
  return -1;
}
} // namespace

// The three outputs run in parallel: index k gives the length, level key and strut key of the same
// strut.
void CKsarObj::GetLengthMinStrut(CDoubleArray& lengths, CStringArray& stepKeys, CStringArray& strutKeys) const
{
  lengths.RemoveAll();
  stepKeys.RemoveAll();
  strutKeys.RemoveAll();
  std::vector<LengthEntry> entries;
  for (const CMapStringToPtr::CPair* s = m_mapSppStep.PGetFirstAssoc(); s; s = m_mapSppStep.PGetNextAssoc(s))
  {
    const CKsarSppStep* pStep = GetDataSppStepKey(s->key);
    if (!pStep)
      continue;
    for (CKsarStrut& strut : SmartItems<CKsarStrut>(pStep->m_mapStrut))
    {
      CVector a, b;
      const CKsarDBStrut* pDB = strut.GetDBStrut();
      // The end points are fetched only to prove that the strut has both ends. The record is
      // tested for null before it is asked whether it is a reinforcement, so that order must stay.
      if (!strut.GetUse() || !strut.GetBeamPosStt(a) || !strut.GetBeamPosEnd(b) || !pDB || pDB->IsReinForce())
        continue;
      entries.push_back({pStep->GetLenStrut(strut.GetKey(), 1, 1), s->key, strut.GetKey(), &strut});
    }
  }
  TakeShortestFirst(entries, lengths, stepKeys, strutKeys, nullptr);
}

// pGirders may be null. When given, it is emptied too and runs in step with the other three lists.
void CKsarObj::GetLengthMinJuhyeung(CDoubleArray& lengths, CStringArray& deckKeys, CStringArray& girderKeys,
                                    CPtrArray* pGirders) const
{
  lengths.RemoveAll();
  deckKeys.RemoveAll();
  girderKeys.RemoveAll();
  if (pGirders)
    pGirders->RemoveAll();
  std::vector<LengthEntry> entries;
  for (const CMapStringToPtr::CPair* d = m_mapLinning.PGetFirstAssoc(); d; d = m_mapLinning.PGetNextAssoc(d))
  {
    const CKsarLinning* pDeck = GetLining(d->key);
    if (!pDeck || !pDeck->IsUse())
      continue;
    for (CKsarMainGirder& girder : SmartItems<CKsarMainGirder>(pDeck->GetMapMainGirder()))
    {
      CVector a, b;
      if (!girder.IsTakeOff() || !girder.GetBeamPosStt(a) || !girder.GetBeamPosEnd(b))
        continue;
      // Rounding comes before sorting, so girders of 12.0004 and 12.0001 both count as 12.000 and
      // keep the order in which they were found.
      entries.push_back({RoundHalfUp((b - a).GetLength(), 3), d->key, girder.GetKey(), &girder});
    }
  }
  TakeShortestFirst(entries, lengths, deckKeys, girderKeys, pGirders);
}

// Changes nothing in the site; it only returns a code for the name. The order of the tests
// matters, since the first letter found decides: a name with both H and L gives 0. The search is
// case-sensitive, and a name without any of the letters also gives 0, so 0 does not prove that an
// H was found.
LONG CKsarObj::SetBeamType(const CString& strName) const
{
  if (strName.Find("H") >= 0)
    return 0;
  if (strName.Find("L") >= 0)
  {
    CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
    // An L name is 3 when the EqualAngles table yields a value for it and 2 when it does not.
    // Without a default database the answer is 2 as well.
    const CString strFound =
        pDB ? pDB->m_DBControl.GetDataOnFindDB("EqualAngles", "Field2", strName, "Field1") : CString();
    return strFound.IsEmpty() ? 2 : 3;
  }
  if (strName.Find("ㄷ") >= 0)
    return 4;
  return strName.Find("I") >= 0 ? 1 : 0;
}

LONG CKsarObj::GetSizeSidePile() const
{
  LONG n = 0;
  for (CKsarRetainingWall& wall : SmartItems<CKsarRetainingWall>(m_mapRetainingWall))
  {
    n += wall.GetSidePileSize(0);
  }
  return n;
}

// This and the five member counts below differ only in the counter they pass to GetSizeMembers,
// which deals with a null list and missing levels for all of them.
LONG CKsarObj::GetSizeStrut(const CStringArray* pStepKeys) const
{
  return GetSizeMembers(*this, pStepKeys, &CKsarSppStep::GetSizeDataStrut);
}

LONG CKsarObj::GetSizeTieCable(const CStringArray* pStepKeys) const
{
  return GetSizeMembers(*this, pStepKeys, &CKsarSppStep::GetSizeDataTieCable);
}

LONG CKsarObj::GetSizeRaker(const CStringArray* pStepKeys) const
{
  return GetSizeMembers(*this, pStepKeys, &CKsarSppStep::GetSizeDataRaker);
}

LONG CKsarObj::GetSizeEarthAnchor(const CStringArray* pStepKeys) const
{
  return GetSizeMembers(*this, pStepKeys, &CKsarSppStep::GetSizeDataEarthAnchor);
}

LONG CKsarObj::GetSizeRockBolt(const CStringArray* pStepKeys) const
{
  return GetSizeMembers(*this, pStepKeys, &CKsarSppStep::GetSizeDataRockBolt);
}

LONG CKsarObj::GetSizeSoilNail(const CStringArray* pStepKeys) const
{
  return GetSizeMembers(*this, pStepKeys, &CKsarSppStep::GetSizeDataSoilNail);
}

// ptA and ptB are in mm. Returns the first wale in map order that crosses the stand nearer to the
// wanted end, or an empty key. With the ends at 0 and 1000 and a crossing at 300, the distances
// are 300 and 700, so the wale is taken only when bNearA is set. A crossing exactly halfway suits
// neither end.
CString CKsarObj::GetKeyWaleMeetAtStand(const CString& strStepKey, const CDPoint& ptA, const CDPoint& ptB,
                                        int bNearA) const
{
  const CKsarSppStep* pStep = GetDataSppStepKey(strStepKey);
  if (!pStep)
    return CString();
  CString strFound;
  for (CKsarWale& wale : SmartItems<CKsarWale>(pStep->m_mapWale))
  {
    // Once a key is found, the wall stays null for the remaining wales, so they are passed over
    // and the first match stands.
    const CKsarRetainingWall* pWall =
        strFound.IsEmpty() && wale.IsbUse() ? GetRetainingWall(wale.GetKeyRWall()) : nullptr;
    CVector vStt, vEnd;
    CDPoint cutStt, cutEnd, x;
    if (!pWall || !pWall->GetVPosWale(strStepKey, wale.GetKey(), 0, vStt, vEnd, cutStt, cutEnd, 0, 0))
      continue;
    // The wale in mm, like the stand's points.
    if (!GetXyMatchSegAndSeg(Plan(vStt * kMmPerM), Plan(vEnd * kMmPerM), ptA, ptB, &x, 0.001))
      continue;
    const double dA = (x - ptA).GetLength();
    const double dB = (x - ptB).GetLength();
    if (bNearA ? dA < dB : dB < dA)
      strFound = wale.GetKey();
  }
  return strFound;
}

// Lists keys when bKeys is set and names otherwise, in the iteration order of a map keyed by wall
// name. Walls that share a name therefore make one entry, held by the one met last.
void CKsarObj::GetKeyRetWallByName(CStringArray& out, int bKeys) const
{
  out.RemoveAll();
  CMapStringToString byName;
  for (CKsarRetainingWall& wall : SmartItems<CKsarRetainingWall>(m_mapRetainingWall))
  {
    byName.SetAt(wall.GetWallName(), wall.GetKey());
  }
  for (const CMapStringToString::CPair* p = byName.PGetFirstAssoc(); p; p = byName.PGetNextAssoc(p))
  {
    const CKsarRetainingWall* pWall = GetRetainingWall(p->value);
    out.Add(bKeys ? p->value : (pWall ? pWall->GetWallName() : CString()));
  }
}

// The list is built anew on each call, so an index holds only until a wall is added, removed or
// renamed. An index outside the list gives an empty string.
CString CKsarObj::GetKeyRetWallByCombo(LONG i, int bKeys) const
{
  CStringArray list;
  GetKeyRetWallByName(list, bKeys);
  return i >= 0 && i < list.GetSize() ? list[i] : CString();
}

// Counterpart of GetKeyRetWallByCombo: the index refers to the same list, and -1 means that no
// wall bears the name.
LONG CKsarObj::GetReWallComboByString(const CString& strName) const
{
  CStringArray keys;
  GetKeyRetWallByName(keys, 1);
  return static_cast<LONG>(FindWallOfName(*this, keys, strName));
}

// Searches the list from GetSoilGroup, not the one behind the combo box, so where walls share a
// name the first in that list is returned.
CString CKsarObj::GetRetainWallKeyAtAnalysis(const CString& strName) const
{
  CStringArray keys;
  GetSoilGroup(-1, &keys, FALSE);
  const INT_PTR i = FindWallOfName(*this, keys, strName);
  return i >= 0 ? keys[i] : CString();
}

CString CKsarObj::GetStiffnerGroupName(const CString& strStepKey, LONG bVertical) const
{
  CStringArray names;
  // An unknown level leaves the list empty, and the result is then the name with number 1.
  if (const CKsarSppStep* pStep = GetDataSppStepKey(strStepKey))
  {
    if (bVertical)
      pStep->GetGroupNameDataVStiffner(&names);
    else
      pStep->GetGroupNameDataHStiffner(&names);
  }
  // Names are compared as whole strings below, so a change to either text would stop groups
  // already named from being recognised as taken.
  const auto name = [bVertical](int n)
  {
    CString str;
    if (bVertical)
      str.Format("수직보강재 그룹-%d", n);
    else
      str.Format("수평보강재 그룹-%d", n);
    return str;
  };
  // Numbering starts one past the number of groups, and gaps below that are not filled. With
  // groups 2 and 3 present, 3 is tried first and found taken, then 4 is tried and returned, though
  // 1 is free. The number only grows, so the search ends.
  int nNext = static_cast<int>(names.GetSize()) + 2;
  CString strName = name(static_cast<int>(names.GetSize()) + 1);
  for (INT_PTR i = 0; i < names.GetSize(); ++i)
    if (names[i] == strName)
    {
      strName = name(nNext++);
      i = -1; // scan again from the first name
    }
  return strName;
}

// Turns a level's index into its key, or an empty string when there is no such level.
CString CKsarObj::GetSppKeyFromDan(LONG nIndex) const
{
  const CKsarSppStep* pStep = GetDataSppStep(nIndex);
  return pStep ? GetKeyDataSppStep(pStep) : CString();
}
