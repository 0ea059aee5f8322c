// CTypeListDef: one row per type list a member-type page edits. A row names the catalogue list,
// the catalogue operations the page's list controller calls (as plain functions over the
// catalogue, so no page writes catalogue logic), the page's texts, the naming rule of an added
// type, the tree refresh it queues, its input-tree entries and the 3-D entity kinds of its members.
#pragma once

#include "Catalogue/CatalogueList.h"

#include "VxEttKind.h"

#include "String.h"
#include "Types.h"

#include <array>

class CKsarDBDefault;
class CKsarObj;

// The texts a type list shows, exactly as the page quotes them.
struct CTypeListTexts
{
  const char* pszRoot;           // the tree's root item
  const char* pszAddQuestion;    // Yes/No before an add
  const char* pszCopyQuestion;   // Yes/No before a copy
  const char* pszDeleteQuestion; // Yes/No before a delete
  const char* pszMinOne;         // refusal of deleting the last type
  const char* pszDuplicate;      // refusal of a rename to a name a type holds
};

struct CTypeListDef
{
  ECatalogueList list;
  LONG nBuiltIn; // how many types MakeDefault makes
  LONG (*pfnSize)(const CKsarDBDefault& db);
  // The name field of entry n (null outside the list).
  CString* (*pfnName)(CKsarDBDefault& db, LONG n);
  // The catalogue's selection index of the list (m_nSel<Kind>).
  LONG& (*pfnSel)(CKsarDBDefault& db);
  // Replaces the list by its built-in types.
  void (*pfnMakeDefault)(CKsarDBDefault& db);
  // Appends a type with the defaults of its position (nCount: the count before the append, >= 1).
  void (*pfnAdd)(CKsarDBDefault& db, LONG nCount);
  // Appends a copy of entry n named "%s_copy".
  void (*pfnCopyAt)(CKsarDBDefault& db, LONG n);
  void (*pfnRemove)(CKsarDBDefault& db, LONG n);
  // The catalogue's store step of entry n; null for a list without one.
  void (*pfnStore)(CKsarDBDefault& db, LONG n);
  // Name of an added type, formatted with the new count ("버팀보%d"); null keeps the catalogue's.
  const char* pszAddName;
  // The workflow page whose tree the list operations refresh; 0 for none.
  UINT nTreeRefreshMenu;
  // Input-tree entries: the anchor item's text and the kind item's text; null anchor for none, null
  // kind item for the type names directly under the anchor.
  const char* pszInputAnchor;
  const char* pszInputKind;
  // Entity kinds of the members (0 for unused slots) and whether only the current site's count.
  std::array<VxEttKind, 3> kinds;
  BOOL bCurrentSiteOnly;
  // Class name of the drag prototype (made through Entity3D's class factory); null for none.
  const char* pszPrototype;
  // The page overrides SetDataDefault (its recommended values replace the list).
  BOOL bDefaults;
  CTypeListTexts texts;
  // Runs after every add, copy, delete, rename and reset of the list; null for none.
  void (*pfnAfterChange)(CKsarDBDefault& db) = nullptr;
  // Add works with no type selected in the tree (the other buttons still need one).
  BOOL bAddWithoutSelection = FALSE;
};

// The rows of the strut system.
const CTypeListDef& StrutTypeList();
const CTypeListDef& HwataTypeList();
const CTypeListDef& StrutBracingTypeList();
const CTypeListDef& StrutStiffHorTypeList();
const CTypeListDef& StrutStiffVerTypeList();
// The anchor rows.
const CTypeListDef& AnchorTypeList();
const CTypeListDef& TieRodTypeList();
const CTypeListDef& RockBoltTypeList();
const CTypeListDef& SoilNailTypeList();
// The raker rows: raker types and raker bases.
const CTypeListDef& RakerTypeList();
const CTypeListDef& RakerPileTypeList();
// The connection rows.
const CTypeListDef& UBoltTypeList();
const CTypeListDef& WeldingTypeList();
const CTypeListDef& BoltingTypeList();
// The middle-pile rows: the support system's and the deck's middle piles, the deck middle piles'
// stiffeners.
const CTypeListDef& TMidPileTypeList();
const CTypeListDef& LMidPileTypeList();
const CTypeListDef& MidPileStiffenerTypeList();
// The deck rows.
const CTypeListDef& BokgongTypeList();
const CTypeListDef& JuhyeungTypeList();
const CTypeListDef& BokBracingTypeList();
const CTypeListDef& BearingTypeList();
const CTypeListDef& PieceBracketTypeList();
