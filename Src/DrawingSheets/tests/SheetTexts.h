// Small readers of drawn sheets for the tests: the texts of a canvas and the blocks of a page.
#pragma once

#include "Model/Entity.h"
#include "OutMovePoint.h"
#include "Skedra/Skedra.h"
#include "String.h"

#include <vector>

namespace ksar::test
{

inline std::vector<CString> TextsOf(const CSkedraBase& canvas)
{
  std::vector<CString> texts;
  for (const CSkedraEntity& e : canvas.GetEntities())
    if (const CSkText* t = e.As<CSkText>())
      texts.push_back(t->strText);
  return texts;
}

inline int CountText(const CSkedraBase& canvas, const char* text)
{
  int n = 0;
  for (const CString& t : TextsOf(canvas))
    n += t == text ? 1 : 0;
  return n;
}

inline bool HasText(const CSkedraBase& canvas, const char* text)
{
  return CountText(canvas, text) > 0;
}

inline const CMovableBlock* FindBlock(const COutMovePoint* pRecord, LONG id)
{
  if (pRecord)
    for (const CMovableBlock& b : pRecord->GetBlocks())
      if (b.nId == id)
        return &b;
  return nullptr;
}

} // namespace ksar::test
