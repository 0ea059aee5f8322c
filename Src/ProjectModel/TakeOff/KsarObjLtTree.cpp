// The site's group items in the 3-D entity tree: created once per site, found again by their keys.
#include "Site/KsarObj.h"

#include "TakeOff/SiteLtItems.h"
#include "Command/MemberEttKinds.h"
#include "VxEntityObj.h"
#include "VxEttManage.h"
#include "VxLtEntityItem.h"

#include <memory>
#include <string_view>

namespace
{

// Text and parent of items 1-18 (item 0 is named after the site and hangs under the caller's item).
struct CLtItemDef
{
  const char* text;
  int nParent;
};

// clang-format off
constexpr CLtItemDef kItems[CKsarObj::kLtItems] = {
  {"", -1},          {"굴착벽면", 0},     {"흙막이벽", 0},   {"그라우팅", 0},     {"계측", 0},
  {"복공", 0},       {"중간파일", 0},     {"지보단", 0},     {"구조물", 0},       {"GroupTree", 0},
  {"복공", 9},       {"복공중간파일", 9}, {"지보단", 9},     {"중간파일", 9},     {"토공단면도", 9},
  {"출력단면도", 9}, {"흙막이벽종단", 9}, {"천공진동구간", 9}, {"토공진동구간", 9},
};
// clang-format on
static_assert(std::string_view(kItems[kLtItemGrouting].text) == "그라우팅");
static_assert(std::string_view(kItems[kLtItemEarthWorkSection].text) == "토공단면도");
static_assert(std::string_view(kItems[kLtItemOutputSection].text) == "출력단면도");
static_assert(std::string_view(kItems[kLtItemDrillZone].text) == "천공진동구간");
static_assert(std::string_view(kItems[kLtItemEarthZone].text) == "토공진동구간");

// The group item whose switches show, hide and lock the site's entities of a kind. The input pages
// file walls, faces, support members and decks straight under the site's item, so the group items
// switch them by kind; entities filed under a group item (grouting) follow it as its children.
struct CKindGroupDef
{
  VxEttKind kind;
  int nItem;
};

// clang-format off
constexpr CKindGroupDef kKindGroups[] = {
  {kEttKindExcavationWallFace, 1},
  {kEttKindRetainingWall, 2}, {kEttKindWallSegment, 2}, {kEttKindSidePile, 2}, {kEttKindSidePileBracing, 2},
  {kEttKindInstrument, 4},
  {kEttKindDeckZone, 5}, {kEttKindDeckPlate, 5}, {kEttKindBearingBeam, 5}, {kEttKindMainGirder, 5},
  {kEttKindGirderBracing, 5}, {kEttKindPieceBracket1, 5}, {kEttKindPieceBracket2, 5},
  {kEttKindPieceBracket3, 5}, {kEttKindUserDeck, 5},
  {kEttKindStrutMidPile, 6}, {kEttKindDeckMidPile, 6}, {kEttKindMidPileStiffener, 6},
  {kEttKindMidPileBracing, 6},
  {kEttKindLevelGroup, 7}, {kEttKindSupportLevel, 7}, {kEttKindWale, 7}, {kEttKindStrut, 7},
  {kEttKindRaker, 7}, {kEttKindRakerBlock, 7}, {kEttKindRakerPile1, 7}, {kEttKindRakerPile2, 7},
  {kEttKindEarthAnchor, 7}, {kEttKindRockBolt, 7}, {kEttKindSoilNail, 7}, {kEttKindTieCable, 7},
  {kEttKindStrutStiffHor, 7}, {kEttKindStrutStiffVer, 7}, {kEttKindStrutBracing, 7},
};
// clang-format on

// Gives the site's item the switches of its group items (in memory only: set whenever the items are
// made or found).
void LinkKindSwitches(CVxLtEntityItem* const (&items)[CKsarObj::kLtItems])
{
  if (!items[0])
    return;
  for (const CKindGroupDef& def : kKindGroups)
    items[0]->SetKindSwitch(def.kind, items[def.nItem]);
}

// A new read-only group entity under the parent (which owns it), or null without a parent.
CVxLtEntityItem* MakeItem(CVxLtEntityItem* pParent, const CString& strText)
{
  if (!pParent)
    return nullptr;
  auto pItem = std::make_unique<CVxEntityObj>();
  pItem->SetReadOnly(TRUE);
  CVxLtEntityItem* p = pParent->TakeLtEtt(pItem.get(), strText);
  if (p)
    pItem.release();
  return p;
}

} // namespace

void CKsarObj::CreateLtObj(CVxLtEntityItem* pParent)
{
  if (!pParent)
    return;
  m_pLtItem[0] = MakeItem(pParent, m_strTempName);
  if (m_pLtItem[0])
    m_pLtItem[0]->SetOwnerObj(this);
  for (int i = 1; i <= 8; ++i)
    m_pLtItem[i] = MakeItem(m_pLtItem[kItems[i].nParent], CString(kItems[i].text));
  CreateLtObjGroupTree();
  LinkKindSwitches(m_pLtItem);
  if (m_pLtItem[8])
    m_pLtItem[8]->EnsureVisible();
}

void CKsarObj::CreateLtObjGroupTree()
{
  if (!m_pLtItem[0])
    return;
  for (int i = 9; i < kLtItems; ++i)
    if (!m_pLtItem[i])
      m_pLtItem[i] = MakeItem(m_pLtItem[kItems[i].nParent], CString(kItems[i].text));
}

void CKsarObj::InitPointer(CVxEttManage* pManage)
{
  for (int i = 0; i < kLtItems; ++i)
  {
    m_pLtItem[i] = pManage && !m_strLtKey[i].IsEmpty() ? pManage->GetEtt(m_strLtKey[i]) : nullptr;
    // The tree's stream keeps no presentation flags: the items found get them again.
    if (m_pLtItem[i])
      m_pLtItem[i]->SetReadOnly(TRUE);
  }
  if (m_pLtItem[0])
    m_pLtItem[0]->SetOwnerObj(this);
  // Items 17 and 18 are younger than the files that lack them.
  for (int i : {kLtItemDrillZone, kLtItemEarthZone})
    if (!m_pLtItem[i])
      m_pLtItem[i] = MakeItem(m_pLtItem[9], CString(kItems[i].text));
  LinkKindSwitches(m_pLtItem);
}

void CKsarObj::SetLtPointerByTemp(const CKsarObj* pSrc)
{
  for (int i = 0; i < kLtItems; ++i)
  {
    const CVxLtEntityItem* pFrom = pSrc ? pSrc->m_pLtItem[i] : nullptr;
    const CVxEttManage* pManage = pFrom ? pFrom->GetVxManage() : nullptr;
    m_pLtItem[i] =
        pManage && !pFrom->GetCopyKey().IsEmpty() ? pManage->GetItem(pFrom->GetCopyKey()) : nullptr;
  }
  // The copied site item stands for this site, not for the source.
  if (m_pLtItem[0])
    m_pLtItem[0]->SetOwnerObj(this);
  LinkKindSwitches(m_pLtItem);
}

BOOL CKsarObj::GetUsableZoneItems(const CString& strItemName, CPtrArray& items) const
{
  items.RemoveAll();
  const CVxLtEntityItem* pGroup = nullptr;
  for (int i = 0; i < kLtItems && !pGroup; ++i)
    if (kItems[i].nParent == 9 && strItemName == kItems[i].text)
      pGroup = m_pLtItem[i];
  if (!pGroup)
    return FALSE;
  for (CVxLtEntityItem* pChild = pGroup->GetChildItem(); pChild; pChild = pChild->GetNextSiblingItem())
  {
    const CVxEntityObj* pEtt = pChild->GetEntity();
    if (pEtt && pEtt->GetEttKind() != VxEttKind::Group)
      items.Add(pChild);
  }
  return TRUE;
}

BOOL CKsarObj::GetUsableZoneNames(const CString& strItemName, CStringArray& names) const
{
  names.RemoveAll();
  CPtrArray items;
  if (!GetUsableZoneItems(strItemName, items))
    return FALSE;
  for (INT_PTR i = 0; i < items.GetSize(); ++i)
    names.Add(static_cast<const CVxLtEntityItem*>(items[i])->GetLtName());
  return TRUE;
}
