// CKsarFigureCallLog: a test record of the member figures called through another figure (the wall
// plans, the anchor side view, the sheet-pile details). When a log is set, such a figure writes its
// name and arguments here before it draws, so the figures that call it can be tested for what they
// pass.
#pragma once

#include "String.h"

#include <vector>

struct CKsarFigureCall
{
  CString strName;                // the figure's routine name
  std::vector<double> arrNumbers; // its numeric arguments in order (points as x, y)
  std::vector<CString> arrTexts;  // its text arguments in order
};

class CKsarFigureCallLog
{
public:
  void Record(CKsarFigureCall call) { m_calls.push_back(std::move(call)); }
  const std::vector<CKsarFigureCall>& GetCalls() const { return m_calls; }
  // The calls of one routine, in order.
  std::vector<CKsarFigureCall> GetCalls(const CString& name) const
  {
    std::vector<CKsarFigureCall> out;
    for (const CKsarFigureCall& call : m_calls)
      if (call.strName == name)
        out.push_back(call);
    return out;
  }
  void Clear() { m_calls.clear(); }

private:
  std::vector<CKsarFigureCall> m_calls;
};
