// The site's support levels, middle piles with their piece brackets, instruments and the selection
// records of the plan view.
#include "Site/KsarObj.h"

#include "Deck/KsarLinning.h"
#include "Member/SmartContainers.h"
#include "Support/GroupNames.h"
#include "Support/KsarInstrumentation.h"
#include "Support/KsarPeaceBracketTMidPile.h"
#include "Support/KsarSelect.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarTMidPile.h"
#include "Support/RemovalRequest.h"
#include "Support/WaleLookup.h"

#include "ObjectContainers.h"

#include <memory>

namespace
{
// Walks the whole map and compares addresses, so the result is the key the map files the object
// under, whatever the object's own key says. An object this map does not hold gives an empty
// string. The cast needs the map's values to be CKsarSmartData pointers.
CString KeyOfObject(const CMapStringToPtr& map, const CKsarSmartData* pData)
{
  // Without this test a null argument would match an entry with a null value and return that
  // entry's key.
  if (!pData)
    return CString();
  for (const CMapStringToPtr::CPair* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
    if (static_cast<const CKsarSmartData*>(p->value) == pData)
      return p->key;
  return CString();
}

// A new member: empty key - under its own key and named from the format with the count after the
// addition; a key - under it (its own key set to it), taking over the name of the member held there.
template <class T>
T* AddNamedMember(CKsarObj& site, CMapStringToPtr& map, const CString& strKey, const char* szPrefix)
{
  // Built before the store key is chosen, because with no key given the new member's own key
  // becomes the store key.
  auto pNew = std::make_unique<T>();
  CString strStoreKey = strKey.IsEmpty() ? pNew->GetKey() : strKey;
  CString strName;
  bool bReplaced = false;
  if (!strKey.IsEmpty())
    if (const T* pOld = GetSmartData<T>(map, strKey))
    {
      // The name is copied before SetSmartData puts the new member under the same key; pOld is not
      // used after that.
      strName = pOld->GetName();
      bReplaced = true;
    }
  // Ownership goes to the map here; from now on p is only a borrowed pointer.
  T* p = SetSmartData<T>(map, strStoreKey, std::move(pNew));
  p->SetKey(strStoreKey);
  // The width of two pads with a blank: the third pile becomes "MidPile 3", the twelfth
  // "MidPile12". A replaced member's name is carried over even when it was empty.
  if (!bReplaced)
    strName.Format("%s%2d", szPrefix, static_cast<int>(map.GetCount()));
  p->SetName(strName);
  p->SetTempObj(&site);
  return p;
}

// The array must hold only CKsarSelect objects, as the cast checks nothing. An entry may be null,
// so callers test the result.
const CKsarSelect* SelectAt(const CObArray& arr, INT_PTR i)
{
  return static_cast<const CKsarSelect*>(arr[i]);
}

// The first record of the kind (any kind for -1 when bAnyKind) whose close flag is set; -1 when none.
LONG FirstClose(const CObArray& arr, LONG nKind, bool bAnyKind)
{
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
  {
    const CKsarSelect* p = SelectAt(arr, i);
    // Without bAnyKind, -1 is an ordinary kind and matches only records whose kind is -1.
    if (p && p->IsClose() && ((bAnyKind && nKind == -1) || p->GetKind() == nKind))
      return static_cast<LONG>(i);
  }
  return -1;
}
} // namespace

// ---- support levels --------------------------------------------------------------------------------

CKsarSppStep* CKsarObj::GetDataSppStepKey(const CString& strKey) const
{
  return GetSmartData<CKsarSppStep>(m_mapSppStep, strKey);
}

// nIndex is the level's step number, not its place in the map. When two levels share a number, the
// first one the iteration yields wins; later ones are passed over.
CKsarSppStep* CKsarObj::GetDataSppStep(LONG nIndex) const
{
  CKsarSppStep* pFound = nullptr;
  for (CKsarSppStep& step : SmartItems<CKsarSppStep>(m_mapSppStep))
  {
    if (!pFound && step.GetStep() == nIndex)
      pFound = &step;
  }
  return pFound;
}

CString CKsarObj::GetKeyDataSppStep(const CKsarSppStep* pStep) const
{
  return KeyOfObject(m_mapSppStep, pStep);
}

// A step number no level has goes on as null and comes back as an empty key.
CString CKsarObj::GetKeyDataSppStep(LONG nIndex) const
{
  return KeyOfObject(m_mapSppStep, GetDataSppStep(nIndex));
}

double CKsarObj::GetELSppStep(const CString& strKey) const
{
  const CKsarSppStep* p = GetDataSppStepKey(strKey);
  return p ? p->GetElevation() : 0.0;
}

// The level is looked up again through this site's map, so one held by another site does not
// report its own elevation. A result of 0.0 can also mean that no level was found.
double CKsarObj::GetELSppStep(const CKsarSppStep* pStep) const
{
  return pStep ? GetELSppStep(GetKeyDataSppStep(pStep)) : 0.0;
}

// First in the map's hash order, which need not be the level with the lowest step number.
CString CKsarObj::GetFirstKeyDataSppStep() const
{
  const CMapStringToPtr::CPair* p = m_mapSppStep.PGetFirstAssoc();
  return p ? p->key : CString();
}

CKsarSppStep* CKsarObj::AddDataSppStep(const CString& strKey)
{
  // Must be worked out before the addition, since afterwards the key holds a level in either case.
  const bool bNew = strKey.IsEmpty() || !GetDataSppStepKey(strKey);
  CKsarSppStep* p = AddNamedMember<CKsarSppStep>(*this, m_mapSppStep, strKey, "SupportingStep");
  // Step numbers start at 0, so the third level gets 2. A level added under a given key gets no
  // step number here.
  if (strKey.IsEmpty())
    p->SetStep(static_cast<LONG>(m_mapSppStep.GetCount()) - 1);
  else if (bNew)
    p->SetName(CString()); // a key that held no level: the level keeps its default (empty) name
  return p;
}

void CKsarObj::RemoveDataSppStep(const CStringList& keys)
{
  RemoveMembersThroughShell(m_mapSppStep, keys, CString("지보단수 삭제"), ERemovalKeys::EntityAndGroup);
}

CKsarWale* CKsarObj::GetWale(const CString& strKey) const
{
  return FindWaleOfTemp(this, strKey);
}

// Levels are fetched by step number from 0 to the count less one, so this relies on numbers
// without gaps, as additions without a key hand them out. A number no level has is skipped.
void CKsarObj::DeleteStandAll()
{
  const LONG n = GetSizeDataSppStep();
  for (LONG i = 0; i < n; ++i)
    if (CKsarSppStep* p = GetDataSppStep(i))
      p->DeleteMember();
}

// ---- middle piles and their brackets ---------------------------------------------------------------

CKsarTMidPile* CKsarObj::GetDataMidPile(const CString& strKey) const
{
  return strKey.IsEmpty() ? nullptr : GetSmartData<CKsarTMidPile>(m_mapTMidPile, strKey);
}

// The group acts as a check on the pile found by key. An empty group answers null, so a pile
// without a group can only be fetched by the overload that takes the key alone.
CKsarTMidPile* CKsarObj::GetDataMidPile(const CString& strGroup, const CString& strKey) const
{
  if (strGroup.IsEmpty())
    return nullptr;
  CKsarTMidPile* p = GetDataMidPile(strKey);
  return p && p->GetGroupName() == strGroup ? p : nullptr;
}

CString CKsarObj::GetKeyDataMidPile(const CKsarTMidPile* pPile) const
{
  return KeyOfObject(m_mapTMidPile, pPile);
}

// Here an empty group name is a valid question: it counts the piles that have no group.
LONG CKsarObj::GetSizeDataMidPile(const CString& strGroup) const
{
  LONG n = 0;
  for (const CKsarTMidPile& pile : SmartItems<const CKsarTMidPile>(m_mapTMidPile))
  {
    if (pile.GetGroupName() == strGroup)
      ++n;
  }
  return n;
}

CKsarTMidPile* CKsarObj::AddDataMidPile(const CString& strKey)
{
  // A key that held no pile: the pile is named like a new one (count after the addition).
  return AddNamedMember<CKsarTMidPile>(*this, m_mapTMidPile, strKey, "MidPile");
}

void CKsarObj::RemoveDataMidPile(const CString& strKey)
{
  MapRemove<CKsarSmartData, CKsarSmartData>(m_mapTMidPile, strKey);
}

void CKsarObj::RemoveDataMidPileGroup(const CString& strGroup)
{
  // Keys are gathered first because removing entries during the walk would upset the iteration.
  // The pile's own key serves for removal, which works because AddNamedMember sets it to the map
  // key.
  CStringArray arrKeys;
  for (const CKsarTMidPile& pile : SmartItems<const CKsarTMidPile>(m_mapTMidPile))
  {
    if (pile.GetGroupName() == strGroup)
      arrKeys.Add(pile.GetKey());
  }
  for (INT_PTR i = 0; i < arrKeys.GetSize(); ++i)
    RemoveDataMidPile(arrKeys[i]);
}

void CKsarObj::GetMidPileGroupName(CStringArray* pOut) const
{
  if (!pOut)
    return;
  CStringArray arrAll;
  ::GetGroupNameData(m_mapTMidPile, &arrAll);
  // Piles held by the decks count too, so a group name used only on a deck is still reported.
  for (const CKsarLinning& deck : SmartItems<const CKsarLinning>(m_mapLinning))
  {
    CStringArray arrDeck;
    ::GetGroupNameData(deck.GetMapMidPile(), &arrDeck);
    arrAll.Append(arrDeck);
  }
  pOut->RemoveAll();
  for (INT_PTR i = 0; i < arrAll.GetSize(); ++i)
  {
    bool bSeen = false;
    // Names keep the order of their first appearance: A, B, A gives A, B.
    for (INT_PTR k = 0; k < pOut->GetSize() && !bSeen; ++k)
      bSeen = pOut->GetAt(k) == arrAll[i];
    if (!bSeen)
      pOut->Add(arrAll[i]);
  }
}

CString CKsarObj::GetMidPileGroupName() const
{
  CStringArray arrNames;
  GetMidPileGroupName(&arrNames);
  // Numbering begins one past the count of distinct names: with two groups in use the first
  // candidate is number 3. The names in use go along so that a candidate can be compared with
  // them, deck groups included.
  return MakeFreeGroupName(arrNames, static_cast<int>(arrNames.GetSize()) + 1,
                           [](int k)
                           {
                             CString s;
                             s.Format("중간파일 그룹-%d", k);
                             return s;
                           });
}

// The tests stop at the first failure, so vStt may already be written when the answer is FALSE;
// use the vectors only on TRUE.
BOOL CKsarObj::GetVPosMiddlePile(const CString& strKey, CVector& vStt, CVector& vEnd) const
{
  const CKsarTMidPile* p = GetDataMidPile(strKey);
  return p && p->GetBeamPosStt(vStt) && p->GetBeamPosEnd(vEnd);
}

// The straight distance between the two beam positions; 0.0 also stands for a missing pile or one
// without positions.
double CKsarObj::GetLenMidPile(const CString& strKey) const
{
  CVector vStt;
  CVector vEnd;
  return GetVPosMiddlePile(strKey, vStt, vEnd) ? (vEnd - vStt).GetLength() : 0.0;
}

CKsarPeaceBracket_TMidPile* CKsarObj::GetDataMidPile_PeaceBracket(const CString& strKey) const
{
  return strKey.IsEmpty() ? nullptr
                          : GetSmartData<CKsarPeaceBracket_TMidPile>(m_mapPeaceBracketTMidPile, strKey);
}

CString CKsarObj::GetKeyDataMidPile_PeaceBracket(const CKsarPeaceBracket_TMidPile* pBracket) const
{
  return KeyOfObject(m_mapPeaceBracketTMidPile, pBracket);
}

CKsarPeaceBracket_TMidPile* CKsarObj::AddDataMidPile_PeaceBracket()
{
  auto pNew = std::make_unique<CKsarPeaceBracket_TMidPile>();
  const CString strKey = pNew->GetKey();
  CKsarPeaceBracket_TMidPile* p = SetSmartData(m_mapPeaceBracketTMidPile, strKey, std::move(pNew));
  // Every bracket gets the same name, without a number, so only the key tells them apart.
  p->SetName(CString("PeaceBracket"));
  p->SetTempObj(this);
  return p;
}

// ---- instruments -----------------------------------------------------------------------------------

CKsarInstrumentation* CKsarObj::GetInstrumentation(const CString& strKey) const
{
  return GetSmartData<CKsarInstrumentation>(m_mapInstrumentation, strKey);
}

// An empty step key and type -1 each switch off their filter; with both, all instruments are
// counted.
LONG CKsarObj::GetInstrumentationCount(const CString& strStepKey, LONG nType) const
{
  LONG n = 0;
  for (const CKsarInstrumentation& inst : SmartItems<const CKsarInstrumentation>(m_mapInstrumentation))
  {
    if ((strStepKey.IsEmpty() || inst.GetKeyDataSppStep() == strStepKey) &&
        (nType == -1 || inst.GetType() == nType))
      ++n;
  }
  return n;
}

void CKsarObj::GetArrInstruKeyByType(LONG nType, CStringArray& keys) const
{
  keys.RemoveAll();
  for (const CKsarInstrumentation& inst : SmartItems<const CKsarInstrumentation>(m_mapInstrumentation))
  {
    if (inst.GetType() == nType)
      keys.Add(inst.GetKey());
  }
}

// Gives at most one key per type, in type order, where a type is an index into
// m_arrInstrumentName. With two instruments of type 0 and one of type 2 on the level, the list has
// two keys, so a position in it is not the type number. An empty step key is compared literally
// here, unlike in GetInstrumentationCount.
void CKsarObj::GetArrInstruKeyByTypeInSppStep(const CString& strStepKey, CStringArray& keys) const
{
  keys.RemoveAll();
  for (LONG t = 0; t < static_cast<LONG>(m_arrInstrumentName.GetSize()); ++t)
  {
    CStringArray arrOfType;
    GetArrInstruKeyByType(t, arrOfType);
    for (INT_PTR i = 0; i < arrOfType.GetSize(); ++i)
    {
      const CKsarInstrumentation* p = GetInstrumentation(arrOfType[i]);
      if (p && p->GetKeyDataSppStep() == strStepKey)
      {
        keys.Add(arrOfType[i]);
        break;
      }
    }
  }
}

// Only the link to the site is set here; the new instrument gets no name, type or level from this
// method.
CKsarInstrumentation* CKsarObj::AddInstrumentation()
{
  auto pNew = std::make_unique<CKsarInstrumentation>();
  const CString strKey = pNew->GetKey();
  CKsarInstrumentation* p = SetSmartData(m_mapInstrumentation, strKey, std::move(pNew));
  p->SetTempObj(this);
  return p;
}

void CKsarObj::RemoveInstrumentation(const CString& strKey)
{
  MapRemove<CKsarSmartData, CKsarSmartData>(m_mapInstrumentation, strKey);
}

// ---- selections ------------------------------------------------------------------------------------

LONG CKsarObj::GetSelectSel() const
{
  LONG n = 0;
  for (INT_PTR i = 0; i < m_arrSelectBokgong.GetSize(); ++i)
    if (const CKsarSelect* p = SelectAt(m_arrSelectBokgong, i); p && p->IsSelected())
      ++n;
  return n;
}

// Looks at the close flag of any kind of record, while GetSelectSel counts the selected flag. The
// result is an index into m_arrSelectBokgong.
LONG CKsarObj::GetCloseSel() const
{
  for (INT_PTR i = 0; i < m_arrSelectBokgong.GetSize(); ++i)
    if (const CKsarSelect* p = SelectAt(m_arrSelectBokgong, i); p && p->IsClose())
      return static_cast<LONG>(i);
  return -1;
}

LONG CKsarObj::GetSelectStand(LONG nKind, BOOL bStand) const
{
  // Only the single-stand list takes -1 as any kind. The index returned belongs to the list that
  // bStand chose.
  return bStand ? FirstClose(m_arrSelectStand, nKind, false)
                : FirstClose(m_arrSelectSingleStand, nKind, true);
}

LONG CKsarObj::GetSelectMidPile() const
{
  // An empty list answers -1 (not the valid index 0).
  return FirstClose(m_arrSelectBokgong, 3, false);
}

LONG CKsarObj::GetSelectStiff() const
{
  // Shares m_arrSelectBokgong with GetSelectMidPile and differs only in the kind, 2 instead of 3,
  // so both return positions in that common list.
  return FirstClose(m_arrSelectBokgong, 2, false);
}
