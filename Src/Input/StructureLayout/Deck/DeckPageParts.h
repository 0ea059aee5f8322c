// What the deck and site pages share: a row of controls placed left to right, the site and deck
// selectors, a changed caption of a standard button, and the deck's items of the entity tree.
#pragma once

#include "Resources/DialogTemplate.h"
#include "Resources/TemplateLayout.h"

#include <initializer_list>

class CCmdManage;
class CKsarLinning;
class CKsarObj;
class CSmartPieceRegularLinning;
class CVxLtEntityItem;

struct CTemplateRowItem
{
  UINT nID = 0;
  DialogItemKind kind = DialogItemKind::StaticLeft;
  const char* pszCaption = "";
  int cx = 0; // dialog units
};

// Places the items left to right from nLeft at nTop, one button height high; combo boxes drop
// down. Returns the left edge after the last item.
int PlaceTemplateRow(CTemplateLayout& layout, int nLeft, int nTop,
                     std::initializer_list<CTemplateRowItem> items);
// The site combo with its spin, and the deck combo with its spin when bDeck; returns the left edge
// after them.
int PlaceSiteDeckSelectors(CTemplateLayout& layout, int nTop, bool bDeck);
// The caption of the template's item of that id (nothing when the template has none).
void SetTemplateCaption(CDialogTemplate& t, UINT nID, const char* pszCaption);

// The deck's own item under the site's deck item, or its group child of that name (group null:
// the deck's own item); null when the tree has none.
CVxLtEntityItem* GetDeckTreeItem(const CKsarObj& site, const CKsarLinning& deck,
                                 const char* pszGroup = nullptr);

// The deck's group item of that name, else the site's item, else the manager's root: where a new
// entity of the deck goes.
CVxLtEntityItem* GetDeckGroupOrSiteItem(CCmdManage& manage, const CKsarObj& site, const CKsarLinning& deck,
                                        const char* pszGroup);
// A new zone entity of the deck, filed under the deck's "복공면" group (the site's item, else the
// root, without one) and linked both ways.
CSmartPieceRegularLinning* AddDeckZoneEntity(CCmdManage& manage, CKsarObj& site, CKsarLinning& deck);
