// The local web server: python3 -m http.server on port 0, the port read from its first log line.
#include "LocalHttpServer.h"

#include "ChildProcess.h"
#include "ProgramOnPath.h"
#include "TestFiles.h"

#include <charconv>
#include <chrono>
#include <string_view>
#include <thread>

namespace ksar::test
{

namespace
{

constexpr auto kStartPatience = std::chrono::seconds(10);

// The port of "Serving HTTP on 127.0.0.1 port 41234 (...)", or 0.
int ReadPort(const std::string& log)
{
  const std::string_view marker = " port ";
  const std::size_t at = log.find(marker);
  if (at == std::string::npos)
    return 0;
  // from_chars stops at the first character that is not a digit, so "41234 (" gives 41234. If the
  // log ends right behind the marker, port stays 0 and the caller polls again.
  const char* first = log.data() + at + marker.size();
  int port = 0;
  std::from_chars(first, log.data() + log.size(), port);
  return port;
}

} // namespace

// m_log is built from m_logDir, which the class declares earlier and so constructs first. Each
// failure path leaves m_nPort at 0 and sets m_strError.
LocalHttpServer::LocalHttpServer(const std::filesystem::path& folder)
    : m_pServer(std::make_unique<CChildProcess>()), m_log(m_logDir.Path() / "server.log")
{
  const std::string python = FindProgramOnPath("python3");
  if (python.empty())
  {
    m_strError = "python3 is not installed";
    return;
  }
  CChildProcessStart start;
  // -u stops python from buffering its output, so the start line reaches the log file at once and
  // not after the wait is over. Port 0 lets the system pick a free port, so parallel tests do not
  // collide; the number is then known only from the log.
  start.arrArgs = {CString(python),          "-u", "-m", "http.server", "--bind", "127.0.0.1", "--directory",
                   CString(folder.string()), "0"};
  start.strLogPath = m_log.string();
  if (!m_pServer->Start(start))
  {
    m_strError = m_pServer->GetStartError().str();
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + kStartPatience;
  // Ends early when the child exits, so a failed start does not cost the full ten seconds.
  while (std::chrono::steady_clock::now() < deadline && m_pServer->IsRunning())
  {
    // A port other than 0 is also what IsRunning tests, so the server counts as running from here
    // on.
    if ((m_nPort = ReadPort(ReadAll(m_log))) != 0)
      return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  m_strError = "the server did not start: " + ReadAll(m_log);
}

// Defaulted here because unique_ptr needs the complete CChildProcess to delete it, and the header
// only declares that class. Members go in reverse order, so the child is destroyed before the
// folder holding its log.
LocalHttpServer::~LocalHttpServer() = default; // the child's group is ended with it

std::string LocalHttpServer::Log() const
{
  return ReadAll(m_log);
}

std::string LocalHttpServer::BaseUrl() const
{
  if (!IsRunning())
    return {};
  CString url;
  url.Format("http://127.0.0.1:%d", m_nPort);
  return url.str();
}

} // namespace ksar::test
