// The deck pages' template pieces and the deck's items of the entity tree.
#include "StructureLayout/Deck/DeckPageParts.h"

#include "KsarInputBaseDlg.h"

#include "Command/CmdManage.h"
#include "Commands/DeckEntities.h"
#include "Deck/KsarLinning.h"
#include "ProjectSetup/TemplateItem.h"
#include "Site/KsarObj.h"
#include "VxLtEntityItem.h"
#include "Window/Styles.h"

namespace
{
// These widths are in dialog units, like the cx of a CTemplateRowItem.
constexpr int kSpinWidth = 10;
constexpr int kSiteComboWidth = 100; // room for "가시설 N : " and a site name
constexpr int kComboWidth = 80;
} // namespace

namespace
{
constexpr int kLabelDrop = 3; // dialog units
} // namespace

// Each item moves nLeft on by its width plus one gap, so the result already includes the gap after
// the last item and can be passed straight on as the nLeft of a following row. Widths of 100 and
// 10 give nLeft + 110 plus two gaps; an empty list gives nLeft back.
int PlaceTemplateRow(CTemplateLayout& layout, int nLeft, int nTop,
                     std::initializer_list<CTemplateRowItem> items)
{
  for (const CTemplateRowItem& item : items)
  {
    const DWORD dwStyle = item.kind == DialogItemKind::ComboBox ? CBS_DROPDOWNLIST | WS_VSCROLL : 0;
    // A label's text starts where the text of the edit or combo beside it does.
    const bool bLabel = item.kind == DialogItemKind::StaticLeft ||
                        item.kind == DialogItemKind::StaticCenter || item.kind == DialogItemKind::StaticRight;
    // Only a label's top edge drops. Its bottom stays level with the other controls, so a label is
    // 3 units shorter than its neighbours and never reaches into the next row.
    layout.Place(
        TemplateItem(item.nID, item.kind, item.pszCaption, dwStyle),
        CRect(nLeft, nTop + (bLabel ? kLabelDrop : 0), nLeft + item.cx, nTop + kTemplateButtonHeight));
    nLeft += item.cx + kTemplateGap;
  }
  return nLeft;
}

int PlaceSiteDeckSelectors(CTemplateLayout& layout, int nTop, bool bDeck)
{
  int nLeft = PlaceTemplateRow(layout, kTemplateMargin, nTop,
                               {{IDC_INPUT_COMBO_TEMP, DialogItemKind::ComboBox, "", kSiteComboWidth},
                                {IDC_INPUT_SPIN_TEMP, DialogItemKind::Spin, "", kSpinWidth}});
  // Without bDeck the template has no deck combo or spin at all, and the returned edge is the one
  // after the site's spin.
  if (bDeck)
    nLeft = PlaceTemplateRow(layout, nLeft, nTop,
                             {{IDC_INPUT_COMBO_BOK, DialogItemKind::ComboBox, "", kComboWidth},
                              {IDC_INPUT_SPIN_BOK, DialogItemKind::Spin, "", kSpinWidth}});
  return nLeft;
}

// Only items already in t are reached, so call this after the item is placed and before the
// template is registered.
void SetTemplateCaption(CDialogTemplate& t, UINT nID, const char* pszCaption)
{
  for (CDialogItem& item : t.items)
    if (item.nID == nID)
      item.strCaption = pszCaption;
}

// Walks down by name: the site's deck item, its child named as the deck, then the group. An item
// is found only while its tree text matches GetLinningName(), and a missing step ends the walk
// with null.
CVxLtEntityItem* GetDeckTreeItem(const CKsarObj& site, const CKsarLinning& deck, const char* pszGroup)
{
  CVxLtEntityItem* pDecks = site.GetLtItemLinning();
  CVxLtEntityItem* pOwn = pDecks ? pDecks->GetChildItem(deck.GetLinningName()) : nullptr;
  if (!pOwn || !pszGroup)
    return pOwn;
  return pOwn->GetChildItem(CString(pszGroup));
}

CVxLtEntityItem* GetDeckGroupOrSiteItem(CCmdManage& manage, const CKsarObj& site, const CKsarLinning& deck,
                                        const char* pszGroup)
{
  if (CVxLtEntityItem* pGroup = GetDeckTreeItem(site, deck, pszGroup))
    return pGroup;
  return site.GetLtItem() ? site.GetLtItem() : manage.GetRootItem();
}

// The site and the deck's key are set before Make(). The entity's key is then stored on the deck,
// so each side can find the other by key. The returned pointer is the same entity that the tree
// item has just been given.
CSmartPieceRegularLinning* AddDeckZoneEntity(CCmdManage& manage, CKsarObj& site, CKsarLinning& deck)
{
  auto* pEtt = new CSmartPieceRegularLinning;
  pEtt->SetTempObj(&site);
  pEtt->SetKeyData(deck.GetKey());
  pEtt->Make();
  deck.SetKeyEtt(pEtt->GetKey());
  GetDeckGroupOrSiteItem(manage, site, deck, "복공면")->TakeLtEtt(pEtt, deck.GetLinningName());
  return pEtt;
}
