// Small pieces the member-type pages and popups build their grids and templates from.
#pragma once

#include "Arrays.h"
#include "Resources/DialogTemplate.h"

#include <initializer_list>

// The choices of a combo cell, in order.
CStringArray Choices(std::initializer_list<const char*> texts);
// The one empty choice a button cell is given.
const CStringArray& ButtonChoice();
// The choice that switches a feature off (a section, a pile, a jack capacity).
inline constexpr const char* kNoneChoice = "None_";
// The capacities of a screw jack and of a preload jack, "None_" last.
const CStringArray& ScrewJackChoices();
const CStringArray& PreloadJackChoices();
// The texts of from, then "None_", into to.
void CopyWithNone(const CStringArray& from, CStringArray& to);
class CGridCtrlMng;
// The jack row of a jack grid (row 1, columns 0-5): "JACK", the capacity choices of the screw and the
// preload jack (the record's kind bound to its capacity index; the other kind bound to pOtherKind as
// a free choice, or a read-only "None_" when pOtherKind is null), then position, minimum length and
// length (m, 3 decimals).
void AddJackCells(CGridCtrlMng& grid, LONG nJackType, LONG& nCapacityIndex, CString* pOtherKind,
                  double& dPosition, double& dMinLength, double& dLength);
// A control of a template at a rect (dialog units).
CDialogItem PageItem(UINT nID, DialogItemKind kind, const char* caption, const CRect& rect);

class CWnd;
// The number an edit of the page holds, into value; FALSE (value kept, no message) while the text
// is no number, as it is while the user types or before the edit is filled.
BOOL ReadEditNumber(CWnd& page, UINT nID, double& value);
