// The HTTP GET over libcurl; the only file of the program that includes libcurl's header.
#include "HttpGet.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string>

namespace
{

struct CTransfer
{
  std::string body;
  std::size_t nMaxBytes = 0;
  bool bTooLong = false;
  const std::atomic<bool>* pCancel = nullptr;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user)
{
  auto* transfer = static_cast<CTransfer*>(user);
  const std::size_t n = size * count;
  if (transfer->body.size() + n > transfer->nMaxBytes)
  {
    transfer->bTooLong = true;
    return 0; // ends the transfer with a write error
  }
  transfer->body.append(data, n);
  return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
  const auto* transfer = static_cast<const CTransfer*>(user);
  return transfer->pCancel && transfer->pCancel->load() ? 1 : 0;
}

bool HasWebScheme(const CString& url)
{
  const CString lower = CString(url).MakeLower();
  return lower.Left(7) == "http://" || lower.Left(8) == "https://";
}

} // namespace

BOOL HttpGetText(const CString& url, CString& text, CString& error, const CHttpGetLimits& limits)
{
  text.Empty();
  error.Empty();
  if (!HasWebScheme(url))
  {
    error.Format("not an http or https address: '%s'", url);
    return FALSE;
  }
  static std::once_flag initialised;
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl)
  {
    error = "the HTTP client cannot be started";
    return FALSE;
  }
  CTransfer transfer;
  transfer.nMaxBytes = limits.nMaxBytes;
  transfer.pCancel = limits.pCancel;
  curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
  headers = curl_slist_append(headers, "Pragma: no-cache");
  const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, &curl_slist_free_all);

  CURL* h = curl.get();
  curl_easy_setopt(h, CURLOPT_URL, url.GetString());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L); // timeouts without signals: safe on a worker thread
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.nConnectTimeoutMs));
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.nTotalTimeoutMs));
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headerList.get());
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);

  const CURLcode rc = curl_easy_perform(h);
  if (transfer.bTooLong)
  {
    error.Format("the answer of '%s' is longer than %d bytes", url, static_cast<int>(limits.nMaxBytes));
    return FALSE;
  }
  if (rc != CURLE_OK)
  {
    error.Format("cannot read '%s': %s", url, curl_easy_strerror(rc));
    return FALSE;
  }
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  if (status >= 400)
  {
    error.Format("cannot read '%s': HTTP status %d", url, static_cast<int>(status));
    return FALSE;
  }
  text = CString(std::move(transfer.body));
  return TRUE;
}
