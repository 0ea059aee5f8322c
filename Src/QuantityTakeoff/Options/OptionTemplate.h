// COptionTemplate: the dialog templates of the quantity option dialog and its pages, written item by
// item at dialog-unit positions; a check box with its value field and unit is one call.
#pragma once

#include "Resources/DialogTemplate.h"

#include <initializer_list>
#include <utility>

class COptionTemplate
{
public:
  // A child page (or, with dwStyle, another kind of window) of cx by cy dialog units.
  COptionTemplate(UINT nIDD, const char* pszCaption, int cx, int cy, DWORD dwStyle = 0);

  COptionTemplate& Group(const char* pszCaption, const CRect& rect);
  COptionTemplate& Label(const char* pszCaption, int x, int y, int cx, UINT nID = static_cast<UINT>(-1),
                         DWORD dwStyleOff = 0);
  COptionTemplate& Check(UINT nID, const char* pszCaption, int x, int y, int cx, DWORD dwStyleOff = 0);
  COptionTemplate& Edit(UINT nID, int x, int y, int cx, DWORD dwStyleOff = 0);
  COptionTemplate& Combo(UINT nID, int x, int y, int cx, DWORD dwStyle = 0);
  // Radio buttons side by side from x, the first one starting the group.
  COptionTemplate& Radios(std::initializer_list<std::pair<UINT, const char*>> radios, int x, int y, int cx);
  // A check box cx wide, then its value field and the unit text.
  COptionTemplate& CheckValue(UINT nCheck, const char* pszCaption, UINT nEdit, const char* pszUnit, int x,
                              int y, int cx = 150);
  COptionTemplate& Item(CDialogItem item);

  // Registers the template with the resource table (the same content again changes nothing).
  void Register();

private:
  CDialogTemplate m_tmpl;
};

// Row heights of the option pages, in dialog units.
inline constexpr int kOptRow = 14;
inline constexpr int kOptEditWidth = 40;
