// The site's retaining walls and decks: lookups, unique wall names, additions and removals (walls
// through the shell's entity deletion).
#include "Site/KsarObj.h"

#include "Deck/KsarLinning.h"
#include "Member/EntityLink.h"
#include "Member/SmartContainers.h"
#include "Support/RemovalRequest.h"
#include "Wall/KsarRetainingWall.h"

#include "ObjectContainers.h"
#include "VxEntityObj.h"

#include <memory>

namespace
{
CString FirstKey(const CMapStringToPtr& map)
{
  // First in the map's own order, which need not be the order of insertion; an empty map gives an
  // empty key.
  const CMapStringToPtr::CPair* p = map.PGetFirstAssoc();
  return p ? p->key : CString();
}

CString WallName(LONG n)
{
  CString s;
  // The number is padded to two places: 3 gives "W 3" and 12 gives "W12". NameNumber, used for
  // sorting by name, skips that space.
  s.Format("W%2d", static_cast<int>(n));
  return s;
}
} // namespace

CKsarRetainingWall* CKsarObj::GetRetainingWall(const CString& strKey) const
{
  return GetSmartData<CKsarRetainingWall>(m_mapRetainingWall, strKey);
}

CString CKsarObj::GetRetainingWallFirstKey() const
{
  return FirstKey(m_mapRetainingWall);
}

void CKsarObj::GetArrKeyRetWall(CStringArray& keys) const
{
  keys.RemoveAll();
  for (const CMapStringToPtr::CPair* p = m_mapRetainingWall.PGetFirstAssoc(); p;
       p = m_mapRetainingWall.PGetNextAssoc(p))
    keys.Add(p->key);
}

LONG CKsarObj::GetIdxRetainingWall(const CKsarRetainingWall* pWall) const
{
  if (!pWall)
    return -1;
  LONG i = 0;
  for (const CKsarRetainingWall& other : SmartItems<const CKsarRetainingWall>(m_mapRetainingWall))
  {
    // Walls are matched by key, not by address. The index follows the map's order and is only
    // valid until the map changes.
    if (other.GetKey() == pWall->GetKey())
      return i;
    ++i;
  }
  return -1;
}

CKsarRetainingWall* CKsarObj::AddRetainingWall()
{
  auto p = std::make_unique<CKsarRetainingWall>();
  // The key must be read before the wall is moved into the map, because p is empty afterwards. The
  // returned pointer does not own the wall.
  const CString strKey = p->GetKey();
  CKsarRetainingWall* pWall = SetSmartData(m_mapRetainingWall, strKey, std::move(p));
  pWall->SetTempObj(this);
  auto nameTaken = [&](const CString& strName)
  {
    for (const CKsarRetainingWall& other : SmartItems<const CKsarRetainingWall>(m_mapRetainingWall))
      if (&other != pWall && other.GetWallName() == strName)
        return true;
    return false;
  };
  // Numbering starts from the number of walls and goes up until a name is free, since earlier
  // removals can leave gaps. With "W 1" and "W 3" present, a start at 3 finds "W 3" taken and
  // gives "W 4".
  LONG n = GetRetainingWallSize();
  while (nameTaken(WallName(n)))
    ++n;
  pWall->SetWallName(WallName(n));
  return pWall;
}

void CKsarObj::RemoveRetainingWall(const CStringArray& keys)
{
  // The walls' items in the entity tree are marked before the shell deletes them.
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    if (const CKsarRetainingWall* pWall = GetRetainingWall(keys[i]))
      if (CVxEntityObj* pEtt = GetEttOfTemp(this, pWall->GetKeyEtt()))
        pEtt->SetLtState(3, FALSE);
  RemoveMembersThroughShell(m_mapRetainingWall, keys, "흙막이벽 삭제", ERemovalKeys::EntityAndGroup);
}

BOOL CKsarObj::IsSameRetainingWallName(CString& strName) const
{
  for (const CKsarRetainingWall& a : SmartItems<const CKsarRetainingWall>(m_mapRetainingWall))
    for (const CKsarRetainingWall& b : SmartItems<const CKsarRetainingWall>(m_mapRetainingWall))
      if (b.GetKey() != a.GetKey() && b.GetWallName() == a.GetWallName())
      {
        strName = a.GetWallName();
        return TRUE;
      }
  return FALSE;
}

CKsarLinning* CKsarObj::AddBokgong()
{
  auto p = std::make_unique<CKsarLinning>();
  const CString strKey = p->GetKey();
  CKsarLinning* pDeck = SetSmartData(m_mapLinning, strKey, std::move(p));
  pDeck->SetTempObj(this);
  CString strName;
  // The deck is already in the map when it is counted, so the first one gets number 1.
  strName.Format("노면복공%2d", static_cast<int>(m_mapLinning.GetCount()));
  pDeck->SetLinningName(strName);
  pDeck->SetName(strName);
  return pDeck;
}

CKsarLinning* CKsarObj::GetLining(const CString& strKey) const
{
  return GetSmartData<CKsarLinning>(m_mapLinning, strKey);
}

CString CKsarObj::GetLiningFirstKey() const
{
  return FirstKey(m_mapLinning);
}

void CKsarObj::RemoveBokgong(const CString& strKey)
{
  MapRemove<CKsarSmartData, CKsarSmartData>(m_mapLinning, strKey);
}

void CKsarObj::SetDeleteBokgong()
{
  // The keys are gathered first because removing an entry while walking the map would invalidate
  // the walk.
  CStringArray keys;
  for (const CMapStringToPtr::CPair* p = m_mapLinning.PGetFirstAssoc(); p; p = m_mapLinning.PGetNextAssoc(p))
    keys.Add(p->key);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    RemoveBokgong(keys[i]);
}

// A nonzero bAll empties the whole map; zero removes just the decks whose IsUse is false.
void CKsarObj::DeleteBokgong(int bAll)
{
  // A deck deletes its bearing beams with itself.
  if (bAll)
  {
    DeleteSmartMap(m_mapLinning);
    return;
  }
  CStringArray keys;
  for (const CMapStringToPtr::CPair* p = m_mapLinning.PGetFirstAssoc(); p; p = m_mapLinning.PGetNextAssoc(p))
  {
    const CKsarLinning* pDeck = GetSmartData<CKsarLinning>(m_mapLinning, p->key);
    if (pDeck && !pDeck->IsUse())
      keys.Add(p->key);
  }
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    RemoveBokgong(keys[i]);
}
