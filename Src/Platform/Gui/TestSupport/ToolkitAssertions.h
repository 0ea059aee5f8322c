// A scope in which every assertion of the toolkit fails the running test with its file, line,
// condition and message, instead of opening the toolkit's dialog. Header-only: only the suites that
// use it link the test framework.
#pragma once

#include "Host/WxAssertHandler.h"

#include <wx/debug.h>
#include <wx/string.h>

#include <gtest/gtest.h>

#include <atomic>

class CFailOnToolkitAssertion
{
public:
  CFailOnToolkitAssertion() : m_previous(wxSetAssertHandler(&FailTest)) { Count() = 0; }
  ~CFailOnToolkitAssertion() { wxSetAssertHandler(m_previous); }
  CFailOnToolkitAssertion(const CFailOnToolkitAssertion&) = delete;
  CFailOnToolkitAssertion& operator=(const CFailOnToolkitAssertion&) = delete;

  // The assertions the scope has seen so far.
  int GetCount() const { return Count(); }

private:
  static std::atomic<int>& Count()
  {
    static std::atomic<int> nCount{0};
    return nCount;
  }
  static void FailTest(const wxString& file, int nLine, const wxString& func, const wxString& cond,
                       const wxString& msg)
  {
    ++Count();
    ADD_FAILURE() << "toolkit assertion: "
                  << FormatToolkitAssertion(file.utf8_str(), nLine, func.utf8_str(), cond.utf8_str(),
                                            msg.utf8_str())
                         .GetString();
  }

  wxAssertHandler_t m_previous;
};
