// Terrain assignment of a site's piles and anchors: each member without a ground key takes the key
// of the terrain surface above or below its start point and the elevation where it meets it.
#include "Root/KsarDataStd.h"

#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Ground/Services/TerrainSurfaces.h"
#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarTMidPile.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

namespace
{

// clang-format off
enum class EGeoEttKind : std::int32_t { All = -1, SidePile = 0, MidPile = 1, DeckMidPile = 2, EarthAnchor = 3, RockBolt = 4 };
// clang-format on

// Gives the member found by kind, owner and key the surface key and elevation at its start point.
void AssignTerrain(const CTerrainSurfaces& surfaces, CKsarObj& site, EGeoEttKind eKind,
                   const CString& strOwner, const CString& strMember)
{
  // These three are filled by hit and read by the case that called it, so they hold a result only
  // after hit returned true.
  CVector vStt;
  CVector vHit;
  CString strSurface;
  // The tests run in order and stop at the first failure: no member, no start position, or no
  // surface crossed at that position. In each of these cases the member keeps the key and
  // elevation it had.
  auto hit = [&](const CKsarSmartData* p)
  { return p && p->GetBeamPosStt(vStt) && surfaces.Cross(vStt, vHit, strSurface); };
  switch (eKind)
  {
  case EGeoEttKind::SidePile:
  {
    // An unknown wall key leaves the pile pointer null, which hit turns into "do nothing"; the
    // deck and level cases below rely on the same chain.
    const CKsarRetainingWall* pWall = site.GetRetainingWall(strOwner);
    CKsarSidePile* p = pWall ? pWall->GetSidePile(strMember) : nullptr;
    if (hit(p))
    {
      p->SetKeyDataGeo(strSurface);
      p->SetGroundEL(vHit.z);
    }
    break;
  }
  case EGeoEttKind::MidPile:
  {
    // Middle piles belong directly to the site, so they are found by the member key alone and
    // strOwner is not read.
    CKsarTMidPile* p = site.GetDataMidPile(strMember);
    if (hit(p))
    {
      p->SetKeyDataGeo(strSurface);
      p->SetGroundTopEL(vHit.z);
    }
    break;
  }
  case EGeoEttKind::DeckMidPile:
  {
    const CKsarLinning* pDeck = site.GetLining(strOwner);
    CKsarLMidPile* p = pDeck ? pDeck->GetMidPile(strMember) : nullptr;
    if (hit(p))
    {
      p->SetKeyDataGeo(strSurface);
      p->SetGroundTopEL(vHit.z);
    }
    break;
  }
  case EGeoEttKind::EarthAnchor:
  {
    const CKsarSppStep* pLevel = site.GetDataSppStepKey(strOwner);
    CKsarEarthAnchor* p = pLevel ? pLevel->GetDataEarthAnchor(strMember) : nullptr;
    if (hit(p))
    {
      // Anchors and bolts keep their surface under this key, and it is the one AssignKind tests
      // before treating them again.
      p->SetKeyGeoColEtt(strSurface);
      p->SetGroundTopEL(vHit.z);
    }
    break;
  }
  case EGeoEttKind::RockBolt:
  {
    // A rock bolt keeps only the surface key: its record has no ground elevation.
    const CKsarSppStep* pLevel = site.GetDataSppStepKey(strOwner);
    CKsarRockBolt* p = pLevel ? pLevel->GetDataRockBolt(strMember) : nullptr;
    if (hit(p))
      p->SetKeyGeoColEtt(strSurface);
    break;
  }
  // All is not a kind of member. SetGeoEttAtStand expands it into the five kinds and GetGeoTopEL
  // rejects it, so nothing is done here.
  case EGeoEttKind::All:
    break;
  }
}

// The owners named by the key, or every owner of the map when it is empty.
template <class T, class Fn> void ForOwners(const CMapStringToPtr& map, const CString& strKey, Fn&& fn)
{
  // A given key that is not in the map calls fn not at all; it does not fall back to the whole
  // map.
  if (!strKey.IsEmpty())
  {
    if (T* p = GetSmartData<T>(map, strKey))
      fn(*p, strKey);
    return;
  }
  // The walk keeps a pointer to the current entry, so fn may change the objects but must not add
  // or remove entries of this map.
  for (const CMapStringToPtr::CPair* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
    if (T* pOwner = GetSmartData<T>(map, p->key))
      fn(*pOwner, CString(p->key));
}

// Selects the members to treat, and AssignTerrain then looks each one up again by its keys. The
// two keys narrow independently: for side piles, a wall key with an empty member key covers all
// piles of that wall, while an empty wall key with a member key covers the pile of that key in
// every wall that has one.
void AssignKind(const CTerrainSurfaces& surfaces, CKsarObj& site, EGeoEttKind eKind, const CString& strOwner,
                const CString& strMember)
{
  // Binds everything that stays the same during one call, so the nested walks below pass on only
  // the two keys.
  auto treat = [&](const CString& strOwnerKey, const CString& strMemberKey)
  { AssignTerrain(surfaces, site, eKind, strOwnerKey, strMemberKey); };
  switch (eKind)
  {
  case EGeoEttKind::SidePile:
    ForOwners<CKsarRetainingWall>(site.m_mapRetainingWall, strOwner,
                                  [&](CKsarRetainingWall& wall, const CString& k)
                                  {
                                    ForOwners<CKsarSidePile>(wall.GetMapSidePile(), strMember,
                                                             [&](CKsarSidePile& pile, const CString& m)
                                                             {
                                                               // A pile that already has a ground key is left
                                                               // alone, even when it is named. One that met no
                                                               // surface still has an empty key and is tried again
                                                               // on the next call.
                                                               if (pile.GetKeyGeo().IsEmpty())
                                                                 treat(k, m);
                                                             });
                                  });
    break;
  case EGeoEttKind::MidPile:
    // A named pile is treated only without a ground key; with no key every pile is treated again.
    ForOwners<CKsarTMidPile>(site.m_mapTMidPile, strMember,
                             [&](CKsarTMidPile& pile, const CString& m)
                             {
                               // The owner key is passed empty because the middle pile case of
                               // AssignTerrain does not use it.
                               if (strMember.IsEmpty() || pile.GetKeyGeo().IsEmpty())
                                 treat(CString(), m);
                             });
    break;
  case EGeoEttKind::DeckMidPile:
    ForOwners<CKsarLinning>(site.m_mapLinning, strOwner,
                            [&](CKsarLinning& deck, const CString& k)
                            {
                              // Decks out of use are passed over only when all decks are walked; a
                              // deck named by its key is treated whether or not it is in use.
                              if (strOwner.IsEmpty() && !deck.IsUse())
                                return;
                              ForOwners<CKsarLMidPile>(deck.GetMapMidPile(), strMember,
                                                       [&](CKsarLMidPile& pile, const CString& m)
                                                       {
                                                         if (pile.GetKeyGeo().IsEmpty())
                                                           treat(k, m);
                                                       });
                            });
    break;
  case EGeoEttKind::EarthAnchor:
    ForOwners<CKsarSppStep>(site.m_mapSppStep, strOwner,
                            [&](CKsarSppStep& level, const CString& k)
                            {
                              ForOwners<CKsarEarthAnchor>(level.m_mapEarthAnchor, strMember,
                                                          [&](CKsarEarthAnchor& a, const CString& m)
                                                          {
                                                            // An anchor out of use is treated only when its own
                                                            // key is given. Naming just the level does not lift
                                                            // this test, but an existing surface key stops the
                                                            // work in either case.
                                                            if ((!strMember.IsEmpty() || a.GetUse()) &&
                                                                a.GetKeyGeoColEtt().IsEmpty())
                                                              treat(k, m);
                                                          });
                            });
    break;
  case EGeoEttKind::RockBolt:
    ForOwners<CKsarSppStep>(site.m_mapSppStep, strOwner,
                            [&](CKsarSppStep& level, const CString& k)
                            {
                              ForOwners<CKsarRockBolt>(level.m_mapRockBolt, strMember,
                                                       [&](CKsarRockBolt& b, const CString& m)
                                                       {
                                                         // Bolts follow the anchors' rule: in use or named by
                                                         // key, and still without a surface key.
                                                         if ((!strMember.IsEmpty() || b.GetUse()) &&
                                                             b.GetKeyGeoColEtt().IsEmpty())
                                                           treat(k, m);
                                                       });
                            });
    break;
  case EGeoEttKind::All:
    break;
  }
}

} // namespace

void CKsarDataStd::SetGeoEttAtStand(CKsarObj* pTempObj, LONG nKind, const CString& strKeyOwner,
                                    const CString& strKeyMember)
{
  if (!pTempObj)
    return;
  // Built once here and passed by reference, so all kinds and members of this call are tested
  // against the same surfaces.
  const CTerrainSurfaces surfaces(m_pMeshDataStd);
  if (nKind == static_cast<LONG>(EGeoEttKind::All))
  {
    // The same two keys are tried for every kind. A wall key finds no deck or level unless one has
    // the same key, but it does not narrow the middle piles: with an empty member key they are all
    // treated again.
    for (EGeoEttKind e : {EGeoEttKind::SidePile, EGeoEttKind::MidPile, EGeoEttKind::DeckMidPile,
                          EGeoEttKind::EarthAnchor, EGeoEttKind::RockBolt})
      AssignKind(surfaces, *pTempObj, e, strKeyOwner, strKeyMember);
  }
  else if (nKind >= 0 && nKind <= static_cast<LONG>(EGeoEttKind::RockBolt))
    AssignKind(surfaces, *pTempObj, static_cast<EGeoEttKind>(nKind), strKeyOwner, strKeyMember);
}

void CKsarDataStd::GetGeoTopEL(CKsarObj* pTempObj, LONG nKind, const CString& strKeyOwner,
                               const CString& strKeyMember)
{
  // Exactly one kind is needed here, so -1 (All) is refused along with numbers above 4.
  if (!pTempObj || nKind < 0 || nKind > static_cast<LONG>(EGeoEttKind::RockBolt))
    return;
  // Goes straight to AssignTerrain, without the tests of AssignKind: a member that already has a
  // surface key gets key and elevation anew, and use flags are not looked at. The result is
  // written into the member, not returned.
  AssignTerrain(CTerrainSurfaces(m_pMeshDataStd), *pTempObj, static_cast<EGeoEttKind>(nKind), strKeyOwner,
                strKeyMember);
}

LONG CKsarDataStd::GetGeoMeshCount() const
{
  // The surfaces are gathered anew on each call, so the count follows the current mesh data.
  const CTerrainSurfaces surfaces(m_pMeshDataStd);
  return static_cast<LONG>(surfaces.GetExteriorCount() + surfaces.GetInteriorCount());
}
