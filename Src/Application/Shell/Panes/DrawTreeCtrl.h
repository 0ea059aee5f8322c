// CDrawTreeCtrl: the drawing list's tree; its own selection changes reach onSelChanged.
#pragma once

#include "Tree/TreeCtrl.h"

#include <functional>

class CDrawTreeCtrl : public CTreeCtrl
{
  DECLARE_MESSAGE_MAP()

public:
  std::function<void()> onSelChanged;

private:
  void OnSelChanged(NMHDR* pNotify, LRESULT* pResult);
};
