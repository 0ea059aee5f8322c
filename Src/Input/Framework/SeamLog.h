// The test log of the seams to libraries this build does not have yet (drawing, quantities): one
// entry per call with the function's name, its numbers and its texts.
#pragma once

#include "String.h"

#include <utility>
#include <vector>

struct CSeamCall
{
  CString strName;
  std::vector<double> numbers;
  std::vector<CString> texts;
  bool operator==(const CSeamCall&) const = default;
};

class CSeamLog
{
public:
  // Null (the default): calls are not recorded. The log is not owned.
  void Set(std::vector<CSeamCall>* pLog) { m_pLog = pLog; }
  void Add(const char* pszName, std::vector<double> numbers, std::vector<CString> texts = {}) const
  {
    if (m_pLog)
      m_pLog->push_back({pszName, std::move(numbers), std::move(texts)});
  }

private:
  std::vector<CSeamCall>* m_pLog = nullptr;
};
