// The fixture's drawing section with the members it cuts (supports, stiffeners, utilities, the deck,
// middle piles and middle zone) on a fresh tiny project, with a figure log on its entry object.
#pragma once

#include "SectionCase.h"

#include "Entry/FigureCallLog.h"

#include "CanvasQuery.h"

#include <vector>

namespace ksar::test
{

struct CSectionMembersCase : CSectionCase
{
  CKsarFigureCallLog log;
  CSectionMembersCase()
  {
    AddDrawingSectionMembers(project, 1, section);
    std.m_pFigureLog = &log;
  }
  // A fresh canvas at the test scale with what draw puts on it.
  template <class F> CSkedra Draw(F&& draw)
  {
    CSkedra dom;
    dom.SetScaleDim(kSectionCaseScale);
    draw(*std.m_pDrawGen, &dom);
    return dom;
  }
};

// The leaders of the canvas with the upper text.
inline std::vector<const CSkLeader*> LeadersTitled(const CSkedraBase& dom, const char* title)
{
  std::vector<const CSkLeader*> out;
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Leader))
    if (e->As<CSkLeader>()->strUpper == CString(title))
      out.push_back(e->As<CSkLeader>());
  return out;
}

// The calls of the named figure in the log.
inline std::vector<CKsarFigureCall> CallsOf(const CKsarFigureCallLog& log, const char* name)
{
  std::vector<CKsarFigureCall> out;
  for (const CKsarFigureCall& call : log.GetCalls())
    if (call.strName == CString(name))
      out.push_back(call);
  return out;
}

} // namespace ksar::test
