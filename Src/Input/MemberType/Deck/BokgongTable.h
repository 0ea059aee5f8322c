// The deck-plate table "Bokgong" of the section database as the two deck-plate popups list it:
// the table's name, their grid's columns and the index a new row gets.
#pragma once

#include "MemberType/Popup/TickSelectGrid.h"

#include "Resources/DialogTemplate.h"

#include <vector>

class CDBControl;
class CKsarInputStd;

inline constexpr const char* kBokgongTable = "Bokgong";
// Fields 2 ... 11 of a row, as the deck-plate type holds them.
inline constexpr int kBokgongFirstValue = 2;
inline constexpr int kBokgongFields = 11;

// The tick column, the index (hidden unless bShowIndex) and the ten values, under two header rows.
std::vector<CTickColumn> BokgongColumns(BOOL bShowIndex);
// The largest "Field1" of the table + 1 as text; "1" for an empty or unreadable table. The rows'
// order does not matter, so an index never collides.
CString NextBokgongIndex(CDBControl& db);
// The deck plate panel picture (bitmap 14038) in the upper left corner of both popups.
CDialogItem BokgongPicture();
// The section database of the input manager's catalogue; null without one.
CDBControl* BokgongDatabase(const CKsarInputStd* pStd);
