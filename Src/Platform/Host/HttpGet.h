// A bounded HTTP GET for small text answers (the version page of the update check).
#pragma once

#include "String.h"
#include "Types.h"

#include <atomic>
#include <cstddef>

// The bounds of one request.
struct CHttpGetLimits
{
  int nConnectTimeoutMs = 5000;               // to establish the connection
  int nTotalTimeoutMs = 10000;                // for the whole request
  std::size_t nMaxBytes = 4096;               // a longer answer fails
  const std::atomic<bool>* pCancel = nullptr; // when set and true, the request stops within about a second
};

// Fetches url (http:// or https:// only; redirects are not followed, nothing is cached) and gives
// the body's bytes as they came. FALSE with a reason in error for another scheme, a connection or
// transfer failure, a timeout, an HTTP status of 400 or more, a body longer than the limit, and a
// cancel. May be called from any thread.
BOOL HttpGetText(const CString& url, CString& text, CString& error, const CHttpGetLimits& limits = {});
