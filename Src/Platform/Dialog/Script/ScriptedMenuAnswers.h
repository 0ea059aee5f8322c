// Scripted answers to pop-up menus: for its life the object puts a front end in place that passes
// every call to the one it replaced, except TrackPopupMenu, which takes the next queued command id
// (0, or an empty queue: dismissed) and records the menu shown.
#pragma once

#include "Resources/MenuTemplate.h"
#include "Window/Geometry.h"

#include <deque>
#include <initializer_list>
#include <vector>

class CScriptedMenuAnswers
{
public:
  // A menu as it was shown: its items, the flags and point of the call, the owner window.
  struct CShownMenu
  {
    std::vector<CMenuTemplateItem> items;
    UINT nFlags = 0;
    CPoint point;
    HWND hWndOwner = nullptr;
  };

  explicit CScriptedMenuAnswers(std::initializer_list<UINT> answers = {});
  ~CScriptedMenuAnswers();
  CScriptedMenuAnswers(const CScriptedMenuAnswers&) = delete;
  CScriptedMenuAnswers& operator=(const CScriptedMenuAnswers&) = delete;

  void Queue(UINT nID) { m_answers.push_back(nID); }
  const std::vector<CShownMenu>& Shown() const { return m_shown; }

private:
  class CFrontEnd;
  friend class CFrontEnd;

  std::deque<UINT> m_answers;
  std::vector<CShownMenu> m_shown;
};
