// A local web server for tests: python3's http.server serving a folder on 127.0.0.1 at a free
// port, for the life of the object.
#pragma once

#include "TempDir.h"

#include <filesystem>
#include <memory>
#include <string>

class CChildProcess;

namespace ksar::test
{

class LocalHttpServer
{
public:
  // Starts the server on folder; IsRunning tells whether it came up (python3 may be missing).
  explicit LocalHttpServer(const std::filesystem::path& folder);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  bool IsRunning() const { return m_nPort != 0; }
  // "http://127.0.0.1:<port>"; empty when not running.
  std::string BaseUrl() const;
  // What the server logged so far: its start line and one line per request ("GET /path?query ...").
  std::string Log() const;
  // Why the server is not running.
  const std::string& Error() const { return m_strError; }

private:
  TempDir m_logDir;
  std::unique_ptr<CChildProcess> m_pServer;
  std::filesystem::path m_log;
  int m_nPort = 0;
  std::string m_strError;
};

} // namespace ksar::test
