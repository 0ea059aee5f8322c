// The support level's member operations: adding with names, finding, removing, keys, counts and
// groups over its seventeen maps.
#include "Support/KsarSppStep.h"

#include "Support/GroupNames.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarPileBracing.h"
#include "Support/KsarRaker.h"
#include "Support/KsarRakerPile.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"
#include "Support/RemovalRequest.h"

#include "Member/SmartContainers.h"

#include "ObjectContainers.h"

#include <cmath>
#include <memory>

namespace
{
// Matters only for a fresh member that has a prefix, since a name taken over from a replaced
// member carries its own number. With three members held, the next one is numbered 4 under After
// and 3 under Before; in an empty map the first gets 1 or 0.
enum class ECount : std::int32_t
{
  Before = 0, // the name counts the members without the new one
  After = 1,  // ... with it
};

// The number is padded with a blank to two places, so "Strut" gives "Strut 5" for 5, "Strut12" for
// 12 and "Strut100" for 100. Code that compares or parses these names has to allow for the blank.
CString NumberedName(const char* szPrefix, LONG n)
{
  CString s;
  // The cast matches the argument to %d, which reads an int from the variable argument list, while
  // LONG is a long.
  s.Format("%s%2d", szPrefix, static_cast<int>(n));
  return s;
}

// A new member under key (empty: its own key). A member held under the key is replaced and its
// name taken over; otherwise the new member is named from the prefix and the count.
template <class T>
T* AddMember(const CKsarSppStep& step, CMapStringToPtr& map, const CString& strKey, const char* szPrefix,
             ECount eCount)
{
  // Built before the key is settled, because with an empty strKey the new object itself supplies
  // the key. Until the map takes it over, the unique_ptr frees it if anything throws.
  auto pNew = std::make_unique<T>();
  // Read before the store below, as the map's count may have grown by one afterwards.
  const LONG nBefore = static_cast<LONG>(map.GetCount());
  CString strName;
  bool bReplaced = false;
  CString strStoreKey = strKey;
  // An old member is looked up only for a key the caller gave. On the empty-key path bReplaced
  // stays false, so the member is numbered, or left unnamed if there is no prefix.
  if (strKey.IsEmpty())
    strStoreKey = pNew->GetKey();
  else if (const T* pOld = GetSmartData<T>(map, strKey))
  {
    // Copied into a local string now, because pOld must not be relied on once the new member has
    // been stored under the same key.
    strName = pOld->GetName();
    bReplaced = true;
  }
  // Ownership passes to the map here. pNew is spent after this line, and the code goes on with the
  // returned pointer, which callers receive without owning it.
  T* p = SetSmartData<T>(map, strStoreKey, std::move(pNew));
  // Keeps the member's own key equal to the key it is stored under, including when the caller
  // chose that key.
  p->SetKey(strStoreKey);
  // GetCount is read after the store here, so it includes the new member: with two struts held,
  // the next becomes "Strut 3". The number tells how many members the map holds, so identify a
  // member by its key and not by its name.
  if (!bReplaced && szPrefix)
    strName = NumberedName(szPrefix, eCount == ECount::After ? static_cast<LONG>(map.GetCount()) : nBefore);
  // With neither an old name nor a prefix, SetName is skipped and the member keeps whatever name
  // its constructor gave it.
  if (bReplaced || szPrefix)
    p->SetName(strName);
  p->SetTempObj(step.GetTempObj());
  return p;
}

// An empty key yields null without touching the map. The pointer returned gives write access even
// though the map is const, and it still belongs to the map, so callers must not delete it.
template <class T> T* Find(const CMapStringToPtr& map, const CString& strKey)
{
  return strKey.IsEmpty() ? nullptr : GetSmartData<T>(map, strKey);
}

// A member that exists but sits in another group is reported as null, just like a missing key. An
// empty strGroup is compared like any other value and so matches only members whose group name is
// empty.
template <class T> T* FindInGroup(const CMapStringToPtr& map, const CString& strGroup, const CString& strKey)
{
  T* p = Find<T>(map, strKey);
  return p && p->GetGroupName() == strGroup ? p : nullptr;
}

// Works through the common base class, so this one function serves the maps of all member types.
void Remove(CMapStringToPtr& map, const CString& strKey)
{
  MapRemove<CKsarSmartData, CKsarSmartData>(map, strKey);
}

// Removes, in map order, every member the predicate picks.
template <class T, class Pred> void RemoveIf(CMapStringToPtr& map, Pred&& pick)
{
  // The matching keys are gathered first and removed in a second pass. Removing an entry during
  // the walk would leave p pointing at a pair that is gone, and PGetNextAssoc needs it to go on.
  CStringArray arrKeys;
  for (const CMapStringToPtr::CPair* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
  {
    // The map holds untyped pointers, so the value is read by way of the base class CKsarSmartData
    // to T. Entries with a null value are passed over and stay in the map.
    const T* pData = p->value ? ksar::core::MapValueAs<T, CKsarSmartData>(p->value) : nullptr;
    if (pData && pick(*pData))
      arrKeys.Add(p->key);
  }
  for (INT_PTR i = 0; i < arrKeys.GetSize(); ++i)
    Remove(map, arrKeys[i]);
}

// Walks the whole map on every call; no count is cached, so there is nothing to refresh when a
// member changes its wall or group.
template <class T, class Pred> LONG CountIf(const CMapStringToPtr& map, Pred&& pick)
{
  LONG n = 0;
  for (const T& data : SmartItems<const T>(map))
    if (pick(data))
      ++n;
  return n;
}

// Searches by address, not by content or by the member's own key, and does not dereference pData.
// The result is empty for null and for an object this map does not hold. Without the null check,
// an entry with a null value would match a null pData.
CString KeyOf(const CMapStringToPtr& map, const CKsarSmartData* pData)
{
  if (!pData)
    return CString();
  // The cast from void* is only valid because the values are stored as CKsarSmartData pointers;
  // storing a derived pointer directly could break the address comparison.
  for (const CMapStringToPtr::CPair* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
    if (static_cast<const CKsarSmartData*>(p->value) == pData)
      return p->key;
  return CString();
}

// First means first in the hash map's own walking order, which is neither the order of adding nor
// sorted, and it may change as members come and go. An empty map gives an empty key.
CString FirstKey(const CMapStringToPtr& map)
{
  const CMapStringToPtr::CPair* p = map.PGetFirstAssoc();
  return p ? p->key : CString();
}

// The member on the wall nearest to dDist along it, within dTol; later ones win ties.
template <class T, class Pred>
CString NearestOnWall(const CMapStringToPtr& map, const CString& strWall, double dDist, double dTol,
                      Pred&& usable)
{
  // Starting the best distance at the tolerance lets one comparison do both jobs. With dDist 10
  // and dTol 1, members met at 10.5, 9.75 and 10.25 give 0.5, 0.25 and 0.25: each is taken in turn
  // and the last one wins. A member exactly dTol away still counts, a negative dTol matches
  // nothing, and no match returns an empty key.
  double dBest = dTol;
  CString strResult;
  for (const CMapStringToPtr::CPair* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
  {
    const T* pData = p->value ? ksar::core::MapValueAs<T, CKsarSmartData>(p->value) : nullptr;
    // The wall test comes before GetDistance, so a distance is asked only of members that use this
    // wall.
    if (!pData || !usable(*pData) || !pData->IsUseRWall(strWall))
      continue;
    const double d = std::fabs(dDist - pData->GetDistance(strWall));
    if (d <= dBest)
    {
      strResult = p->key;
      dBest = d;
    }
  }
  return strResult;
}

// A new group name from the map's G distinct groups: the first number is G + 1, or with
// bFromCount G (1 when G is 0).
CString NewGroupName(const CMapStringToPtr& map, const char* szPrefix, bool bFromCount)
{
  // With three groups in the map the first number tried is 4, or 3 with bFromCount; with no groups
  // it is 1 either way.
  CStringArray arrNames;
  GetGroupNameData(map, &arrNames);
  const int nGroups = static_cast<int>(arrNames.GetSize());
  const int nFirst = bFromCount ? (nGroups == 0 ? 1 : nGroups) : nGroups + 1;
  // The callback turns a candidate number into a full name, so the prefix and format stay here
  // while the names already in use are passed along. Unlike NumberedName, the number is not
  // padded.
  return MakeFreeGroupName(arrNames, nFirst,
                           [&](int k)
                           {
                             CString s;
                             s.Format("%s%d", szPrefix, k);
                             return s;
                           });
}

// Lists the keys of one group in map order. An empty strGroup means every member when
// bEmptyMeansAll is set, and otherwise only the members without a group name. A null pOut makes
// the call do nothing.
void GroupKeys(const CMapStringToPtr& map, const CString& strGroup, bool bEmptyMeansAll, CStringArray* pOut)
{
  if (!pOut)
    return;
  // Cleared before the walk, so a group without members leaves an empty array and not the results
  // of an earlier call.
  pOut->RemoveAll();
  for (const CMapStringToPtr::CPair* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
  {
    const auto* pData = static_cast<const CKsarSmartData*>(p->value);
    if (pData && ((bEmptyMeansAll && strGroup.IsEmpty()) || pData->GetGroupName() == strGroup))
      pOut->Add(p->key);
  }
}

// Holds its own copy of the group name, so the predicate does not depend on the caller's string
// staying alive. Taking the base class lets it serve RemoveIf for different member types.
auto InGroup(const CString& strGroup)
{
  return [strGroup](const CKsarSmartData& d) { return d.GetGroupName() == strGroup; };
}
} // namespace

// ---- adding ----------------------------------------------------------------------------------------

CKsarStrut* CKsarSppStep::AddDataStrut(const CString& strKey)
{
  return AddMember<CKsarStrut>(*this, m_mapStrut, strKey, "Strut", ECount::After);
}

CKsarTieCable* CKsarSppStep::AddDataTieCable(const CString& strKey)
{
  return AddMember<CKsarTieCable>(*this, m_mapTieCable, strKey, "TieCable", ECount::After);
}

// The group is set after AddMember, so it also applies when an existing key is replaced: the old
// name survives, but the old group gives way to strGroup.
CKsarHStiffner* CKsarSppStep::AddDataHStiffner(const CString& strKey, const CString& strGroup)
{
  CKsarHStiffner* p = AddMember<CKsarHStiffner>(*this, m_mapHStiffner, strKey, "HStiffner", ECount::After);
  p->SetGroupName(strGroup);
  return p;
}

CKsarStrutBracing* CKsarSppStep::AddDataHBracing(const CString& strKey)
{
  return AddMember<CKsarStrutBracing>(*this, m_mapHBracing, strKey, "HBracing", ECount::After);
}

// The index is written on the finished member, so replacing a raker keeps its name but takes the
// new nIdxDB. The anchor, rock bolt and soil nail versions work the same way.
CKsarRaker* CKsarSppStep::AddDataRaker(const CString& strKey, LONG nIdxDB)
{
  CKsarRaker* p = AddMember<CKsarRaker>(*this, m_mapRaker, strKey, "Raker", ECount::After);
  p->SetIdxDB(nIdxDB);
  return p;
}

CKsarEarthAnchor* CKsarSppStep::AddDataEarthAnchor(const CString& strKey, LONG nIdxDB)
{
  CKsarEarthAnchor* p =
      AddMember<CKsarEarthAnchor>(*this, m_mapEarthAnchor, strKey, "EarthAnchor", ECount::After);
  p->SetIdxDB(nIdxDB);
  return p;
}

CKsarRockBolt* CKsarSppStep::AddDataRockBolt(const CString& strKey, LONG nIdxDB)
{
  CKsarRockBolt* p = AddMember<CKsarRockBolt>(*this, m_mapRockBolt, strKey, "RockBolt", ECount::After);
  p->SetIdxDB(nIdxDB);
  return p;
}

CKsarSoilNail* CKsarSppStep::AddDataSoilNail(const CString& strKey, LONG nIdxDB)
{
  CKsarSoilNail* p = AddMember<CKsarSoilNail>(*this, m_mapSoilNail, strKey, "SoilNail", ECount::After);
  p->SetIdxDB(nIdxDB);
  return p;
}

// Passing an empty key stores the member under its own key and rules out taking over an older
// name. The other add methods without a key parameter do this too.
CKsarVStiffner* CKsarSppStep::AddDataVStiffner()
{
  return AddMember<CKsarVStiffner>(*this, m_mapVStiffner, CString(), "VStiffner", ECount::After);
}

CKsarMidPileBracing* CKsarSppStep::AddDataMidPileBracing()
{
  return AddMember<CKsarMidPileBracing>(*this, m_mapMidPileBracing, CString(), "MidPileBracing",
                                        ECount::After);
}

CKsarMidPileStiffner* CKsarSppStep::AddDataMidPileStiffner()
{
  return AddMember<CKsarMidPileStiffner>(*this, m_mapMidPileStiffner, CString(), "MidPileStiffner",
                                         ECount::After);
}

CKsarSidePileBracing* CKsarSppStep::AddDataSidePileBracing()
{
  return AddMember<CKsarSidePileBracing>(*this, m_mapSidePileBracing, CString(), "SidePileBracing",
                                         ECount::After);
}

// Numbered by the count before adding, so the first one is "RakerBase 0" and the second "RakerBase
// 1", whereas struts start at 1.
CKsarRakerBase* CKsarSppStep::AddDataRakerBase(LONG nIdxDB)
{
  CKsarRakerBase* p =
      AddMember<CKsarRakerBase>(*this, m_mapRakerBase, CString(), "RakerBase", ECount::Before);
  p->SetIdxDB(nIdxDB);
  return p;
}

CKsarRakerPileHor* CKsarSppStep::AddDataRakerPileHor(LONG nIdxDB)
{
  CKsarRakerPileHor* p =
      AddMember<CKsarRakerPileHor>(*this, m_mapRakerPileHor, CString(), "RakerPile_Hor", ECount::Before);
  p->SetIdxDB(nIdxDB);
  return p;
}

// Counts only its own map, so vertical members are numbered from 0 however many horizontal ones
// exist.
CKsarRakerPileVer* CKsarSppStep::AddDataRakerPileVer(LONG nIdxDB)
{
  CKsarRakerPileVer* p =
      AddMember<CKsarRakerPileVer>(*this, m_mapRakerPileVer, CString(), "RakerPile_Ver", ECount::Before);
  p->SetIdxDB(nIdxDB);
  return p;
}

// Without a prefix and with an empty key, AddMember sets no name, so a caller that needs one has
// to set it on the returned wale.
CKsarWale* CKsarSppStep::AddWale()
{
  return AddMember<CKsarWale>(*this, m_mapWale, CString(), nullptr, ECount::After);
}

// Same type as AddWale but a separate map, so the key must be used with GetPS2Wale and
// RemovePS2Wale; GetWale does not search this map.
CKsarWale* CKsarSppStep::AddPS2Wale()
{
  return AddMember<CKsarWale>(*this, m_mapPS2Wale, CString(), nullptr, ECount::After);
}

// ---- finding ---------------------------------------------------------------------------------------

// clang-format off
CKsarWale* CKsarSppStep::GetWale(const CString& k) const { return Find<CKsarWale>(m_mapWale, k); }
CKsarWale* CKsarSppStep::GetPS2Wale(const CString& k) const { return Find<CKsarWale>(m_mapPS2Wale, k); }
CKsarStrut* CKsarSppStep::GetDataStrut(const CString& k) const { return Find<CKsarStrut>(m_mapStrut, k); }
CKsarTieCable* CKsarSppStep::GetDataTieCable(const CString& k) const { return Find<CKsarTieCable>(m_mapTieCable, k); }
CKsarHStiffner* CKsarSppStep::GetDataHStiffner(const CString& k) const { return Find<CKsarHStiffner>(m_mapHStiffner, k); }
CKsarStrutBracing* CKsarSppStep::GetDataHBracing(const CString& k) const { return Find<CKsarStrutBracing>(m_mapHBracing, k); }
CKsarVStiffner* CKsarSppStep::GetDataVStiffner(const CString& k) const { return Find<CKsarVStiffner>(m_mapVStiffner, k); }
CKsarRaker* CKsarSppStep::GetDataRaker(const CString& k) const { return Find<CKsarRaker>(m_mapRaker, k); }
CKsarRakerBase* CKsarSppStep::GetDataRakerBase(const CString& k) const { return Find<CKsarRakerBase>(m_mapRakerBase, k); }
CKsarRakerPileHor* CKsarSppStep::GetDataRakerPileHor(const CString& k) const { return Find<CKsarRakerPileHor>(m_mapRakerPileHor, k); }
CKsarRakerPileVer* CKsarSppStep::GetDataRakerPileVer(const CString& k) const { return Find<CKsarRakerPileVer>(m_mapRakerPileVer, k); }
CKsarEarthAnchor* CKsarSppStep::GetDataEarthAnchor(const CString& k) const { return Find<CKsarEarthAnchor>(m_mapEarthAnchor, k); }
CKsarRockBolt* CKsarSppStep::GetDataRockBolt(const CString& k) const { return Find<CKsarRockBolt>(m_mapRockBolt, k); }
CKsarSoilNail* CKsarSppStep::GetDataSoilNail(const CString& k) const { return Find<CKsarSoilNail>(m_mapSoilNail, k); }
CKsarMidPileBracing* CKsarSppStep::GetDataMidPileBracing(const CString& k) const { return Find<CKsarMidPileBracing>(m_mapMidPileBracing, k); }
CKsarMidPileStiffner* CKsarSppStep::GetDataMidPileStiffner(const CString& k) const { return Find<CKsarMidPileStiffner>(m_mapMidPileStiffner, k); }
CKsarSidePileBracing* CKsarSppStep::GetDataSidePileBracing(const CString& k) const { return Find<CKsarSidePileBracing>(m_mapSidePileBracing, k); }
// clang-format on

CKsarStrut* CKsarSppStep::GetDataStrut(const CString& strWall, const CString& strKey) const
{
  // Found by key alone first, then tested against the wall, so null can mean either an unknown key
  // or a strut that does not use the wall.
  CKsarStrut* p = GetDataStrut(strKey);
  return p && p->IsUseRWall(strWall) ? p : nullptr;
}

CKsarStrut* CKsarSppStep::GetDataStrut(const CString& strWall1, const CString& strWall2,
                                       const CString& strKey) const
{
  CKsarStrut* p = GetDataStrut(strKey);
  return p && p->IsUseRWall(strWall1, strWall2) ? p : nullptr;
}

// Group comes first and key second. Both are strings, so swapped arguments still compile and then
// simply find nothing or the wrong member.
CKsarHStiffner* CKsarSppStep::GetDataHStiffner(const CString& strGroup, const CString& strKey) const
{
  return FindInGroup<CKsarHStiffner>(m_mapHStiffner, strGroup, strKey);
}

CKsarRaker* CKsarSppStep::GetDataRaker(const CString& strGroup, const CString& strKey) const
{
  return FindInGroup<CKsarRaker>(m_mapRaker, strGroup, strKey);
}

CKsarEarthAnchor* CKsarSppStep::GetDataEarthAnchor(const CString& strGroup, const CString& strKey) const
{
  return FindInGroup<CKsarEarthAnchor>(m_mapEarthAnchor, strGroup, strKey);
}

CKsarRockBolt* CKsarSppStep::GetDataRockBolt(const CString& strGroup, const CString& strKey) const
{
  // An empty group is turned away at once, so a rock bolt without a group cannot be fetched this
  // way. The raker, anchor and soil nail versions do find a member whose group name is empty.
  return strGroup.IsEmpty() ? nullptr : FindInGroup<CKsarRockBolt>(m_mapRockBolt, strGroup, strKey);
}

CKsarSoilNail* CKsarSppStep::GetDataSoilNail(const CString& strGroup, const CString& strKey) const
{
  return FindInGroup<CKsarSoilNail>(m_mapSoilNail, strGroup, strKey);
}

// ---- removing --------------------------------------------------------------------------------------

// clang-format off
void CKsarSppStep::RemoveDataStrut(const CString& k) { Remove(m_mapStrut, k); }
void CKsarSppStep::RemoveDataTieCable(const CString& k) { Remove(m_mapTieCable, k); }
void CKsarSppStep::RemoveDataHStiffner(const CString& k) { Remove(m_mapHStiffner, k); }
void CKsarSppStep::RemoveDataHBracing(const CString& k) { Remove(m_mapHBracing, k); }
void CKsarSppStep::RemoveDataVStiffner(const CString& k) { Remove(m_mapVStiffner, k); }
void CKsarSppStep::RemoveDataRaker(const CString& k) { Remove(m_mapRaker, k); }
void CKsarSppStep::RemoveDataRakerBase(const CString& k) { Remove(m_mapRakerBase, k); }
void CKsarSppStep::RemoveDataEarthAnchor(const CString& k) { Remove(m_mapEarthAnchor, k); }
void CKsarSppStep::RemoveDataRockBolt(const CString& k) { Remove(m_mapRockBolt, k); }
void CKsarSppStep::RemoveDataSoilNail(const CString& k) { Remove(m_mapSoilNail, k); }
void CKsarSppStep::RemovePS2Wale(const CString& k) { Remove(m_mapPS2Wale, k); }
// clang-format on

void CKsarSppStep::RemoveDataGroupHStiffner(const CString& strGroup)
{
  // An empty strGroup removes the stiffeners that have no group, not the whole map;
  // GetDataGroupHStiffner, by contrast, reads an empty group as all.
  RemoveIf<CKsarHStiffner>(m_mapHStiffner, InGroup(strGroup));
}

void CKsarSppStep::RemoveDataGroupHBracing(const CString& strGroup)
{
  RemoveIf<CKsarStrutBracing>(m_mapHBracing, InGroup(strGroup));
}

// Drops the members whose use flag is 0; any other value keeps them.
void CKsarSppStep::RemoveOffVStiffner()
{
  RemoveIf<CKsarVStiffner>(m_mapVStiffner, [](const CKsarVStiffner& d) { return d.GetUse() == 0; });
}

// Takes a whole list of keys and hands it to the shared RemoveMembersThroughShell in one call,
// where the other removers work on the map directly through Remove. The text passed along is
// Korean for deleting wales.
void CKsarSppStep::RemoveWale(const CStringList& listKeys)
{
  RemoveMembersThroughShell(m_mapWale, listKeys, CString("띠장 삭제"));
}

// ---- keys ------------------------------------------------------------------------------------------

// clang-format off
CString CKsarSppStep::GetKeyDataStrut(const CKsarStrut* p) const { return KeyOf(m_mapStrut, p); }
CString CKsarSppStep::GetKeyDataTieCable(const CKsarTieCable* p) const { return KeyOf(m_mapTieCable, p); }
CString CKsarSppStep::GetDataKeyHStiffner(const CKsarHStiffner* p) const { return KeyOf(m_mapHStiffner, p); }
CString CKsarSppStep::GetKeyDataHBracing(const CKsarStrutBracing* p) const { return KeyOf(m_mapHBracing, p); }
CString CKsarSppStep::GetKeyDataVStiffner(const CKsarVStiffner* p) const { return KeyOf(m_mapVStiffner, p); }
CString CKsarSppStep::GetKeyDataStrut(const CString& /*strUnused*/) const { return CString(); }
CString CKsarSppStep::GetKeyDataTieCable(const CString& /*strUnused*/) const { return CString(); }
CString CKsarSppStep::GetFirstKeyDataStrut() const { return FirstKey(m_mapStrut); }
CString CKsarSppStep::GetFirstKeyDataTieCable() const { return FirstKey(m_mapTieCable); }
CString CKsarSppStep::GetFirstKeyDataHStiffner() const { return FirstKey(m_mapHStiffner); }
CString CKsarSppStep::GetFirstKeyDataHBracing() const { return FirstKey(m_mapHBracing); }
CString CKsarSppStep::GetFirstKeyDataRaker() const { return FirstKey(m_mapRaker); }
CString CKsarSppStep::GetFirstKeyDataEarthAnchor() const { return FirstKey(m_mapEarthAnchor); }
CString CKsarSppStep::GetFirstKeyDataSoilNail() const { return FirstKey(m_mapSoilNail); }
// Reads the name straight from the object, so the strut need not belong to this step; null gives
// an empty name.
CString CKsarSppStep::GetStrutName(const CKsarStrut* p) const { return p ? p->GetName() : CString(); }
CString CKsarSppStep::GetTieCableName(const CKsarTieCable* p) const { return p ? p->GetName() : CString(); }
// clang-format on

CString CKsarSppStep::GetKeyDataStrut(const CString& strWall, double dDist, double dTol) const
{
  // The predicate accepts every strut, so one whose use flag is off can still be the nearest.
  return NearestOnWall<CKsarStrut>(m_mapStrut, strWall, dDist, dTol, [](const CKsarStrut&) { return true; });
}

CString CKsarSppStep::GetKeyDataTieCable(const CString& strWall, LONG /*nUnused*/, double dDist,
                                         double dTol) const
{
  // Tie cables with a use flag of 0 are skipped, so a farther cable in use wins over a nearer one
  // that is off.
  return NearestOnWall<CKsarTieCable>(m_mapTieCable, strWall, dDist, dTol,
                                      [](const CKsarTieCable& d) { return d.GetUse() != 0; });
}

// Lists the wales of one wall plus those that name no wall at all, which therefore turn up for
// every wall. With two wales on the wall and one without a wall key, the list has three entries
// while GetWaleSize returns 2. Do not use that count as the length of this list.
void CKsarSppStep::GetWaleKeyArray(CStringList& out, const CString& strWall) const
{
  out.RemoveAll();
  for (const CMapStringToPtr::CPair* p = m_mapWale.PGetFirstAssoc(); p; p = m_mapWale.PGetNextAssoc(p))
  {
    const CKsarWale* pWale = p->value ? ksar::core::MapValueAs<CKsarWale, CKsarSmartData>(p->value) : nullptr;
    if (!pWale)
      continue;
    const CString strKeyWall = pWale->GetKeyRWall();
    if (strKeyWall == strWall || strKeyWall.IsEmpty())
      out.AddTail(p->key);
  }
}

// ---- counts ----------------------------------------------------------------------------------------

LONG CKsarSppStep::GetSizeDataStrut(const CString& strWall) const
{
  return CountIf<CKsarStrut>(m_mapStrut, [&](const CKsarStrut& d) { return d.IsUseRWall(strWall); });
}

LONG CKsarSppStep::GetSizeDataStrut(const CString& strWall1, const CString& strWall2) const
{
  return CountIf<CKsarStrut>(m_mapStrut,
                             [&](const CKsarStrut& d) { return d.IsUseRWall(strWall1, strWall2); });
}

// Counts cables whatever their use flag, so a wall can have a count above zero while
// GetKeyDataTieCable finds no cable on it.
LONG CKsarSppStep::GetSizeDataTieCable(const CString& strWall) const
{
  return CountIf<CKsarTieCable>(m_mapTieCable, [&](const CKsarTieCable& d) { return d.IsUseRWall(strWall); });
}

// Only an exact match of the wall key counts; wales with an empty wall key are counted only when
// strWall is empty too.
LONG CKsarSppStep::GetWaleSize(const CString& strWall) const
{
  return CountIf<CKsarWale>(m_mapWale, [&](const CKsarWale& d) { return d.GetKeyRWall() == strWall; });
}

// Counts by stiffener type across all groups. The overload taking a string counts by group
// instead, so the argument type decides which question is asked.
LONG CKsarSppStep::GetSizeDataHStiffner(LONG nKind) const
{
  return CountIf<CKsarHStiffner>(m_mapHStiffner,
                                 [&](const CKsarHStiffner& d) { return d.GetStiffType() == nKind; });
}

// clang-format off
LONG CKsarSppStep::GetSizeDataHStiffner(const CString& g) const { return CountGroupMembers(m_mapHStiffner, g); }
LONG CKsarSppStep::GetSizeDataVStiffner(const CString& g) const { return CountGroupMembers(m_mapVStiffner, g); }
LONG CKsarSppStep::GetSizeDataHBracing(const CString& g) const { return CountGroupMembers(m_mapHBracing, g); }
LONG CKsarSppStep::GetSizeDataRaker(const CString& g) const { return CountGroupMembers(m_mapRaker, g); }
LONG CKsarSppStep::GetSizeDataEarthAnchor(const CString& g) const { return CountGroupMembers(m_mapEarthAnchor, g); }
LONG CKsarSppStep::GetSizeDataRockBolt(const CString& g) const { return CountGroupMembers(m_mapRockBolt, g); }
LONG CKsarSppStep::GetSizeDataSoilNail(const CString& g) const { return CountGroupMembers(m_mapSoilNail, g); }
// clang-format on

// ---- groups ----------------------------------------------------------------------------------------

void CKsarSppStep::GetGroupNameData(const CMapStringToPtr& map, CStringArray* pOut) const
{
  ::GetGroupNameData(map, pOut);
}

CString CKsarSppStep::GetGroupNameData(const CMapStringToPtr& map, const CString& strPrefix) const
{
  // The leading :: is needed. Without it the name would resolve to this member function, and the
  // call would recurse without end.
  return ::GetGroupNameData(map, strPrefix);
}

// clang-format off
CString CKsarSppStep::GetStrutGroupName() const { return NewGroupName(m_mapStrut, "버팀보 그룹-", false); }
CString CKsarSppStep::GetRakerGroupName() const { return NewGroupName(m_mapRaker, "래이커 그룹-", false); }
// Passing true starts at the number of groups already present: with two groups the first number
// tried is 2, where the strut and raker versions would begin at 3.
CString CKsarSppStep::GetTieCableGroupName() const { return NewGroupName(m_mapTieCable, "타이케이블 그룹-", true); }
CString CKsarSppStep::GetEarthAnchorGroupName() const { return NewGroupName(m_mapEarthAnchor, "EarthAnchor 그룹-", true); }
CString CKsarSppStep::GetRockBoltGroupName() const { return NewGroupName(m_mapRockBolt, "RockBolt 그룹-", true); }
CString CKsarSppStep::GetSoilNailGroupName() const { return NewGroupName(m_mapSoilNail, "SoilNail 그룹-", true); }
// clang-format on

void CKsarSppStep::GetDataGroupHStiffner(const CString& strGroup, CStringArray* pOut) const
{
  // With an empty group this returns the keys of all horizontal stiffeners.
  GroupKeys(m_mapHStiffner, strGroup, true, pOut);
}

void CKsarSppStep::GetGroupDataVStiffner(const CString& strGroup, CStringArray* pOut) const
{
  // Here an empty group selects only the stiffeners without a group name, so the two listing
  // methods are not interchangeable for empty input.
  GroupKeys(m_mapVStiffner, strGroup, false, pOut);
}
