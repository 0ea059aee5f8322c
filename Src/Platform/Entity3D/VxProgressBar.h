// CVxProgressBar: the sink of a long operation's progress (a position and a text), with a recording
// sink for tests. Operations that report progress accept a null sink.
#pragma once

#include "String.h"
#include "Types.h"

#include <utility>
#include <vector>

class CVxProgressBar
{
public:
  virtual ~CVxProgressBar() = default;
  // Shows the position (the caller's scale, usually 0 to 100) and the text.
  virtual void SetPos(LONG nPos, const CString& strText) = 0;
};

// Keeps every position and text it was given, in order.
class CVxRecordingProgressBar : public CVxProgressBar
{
public:
  void SetPos(LONG nPos, const CString& strText) override { m_calls.emplace_back(nPos, strText); }
  const std::vector<std::pair<LONG, CString>>& Calls() const { return m_calls; }

private:
  std::vector<std::pair<LONG, CString>> m_calls;
};
