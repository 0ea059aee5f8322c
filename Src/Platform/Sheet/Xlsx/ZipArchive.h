// A zip archive written at once: the entries are collected in memory, each compressed on its own by a
// pool of workers (as soon as it is complete, or all at the end), and written in the order they were
// added. An entry's bytes depend only on its data
// and settings, so the archive is the same whatever the number of workers.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct CZipEntry
{
  std::string strName;
  std::string data;           // the entry's bytes; once compressed, as stored
  std::uint32_t nDosTime = 0; // modification time and date, MS-DOS format (date in the high half)
  int nLevel = -1;            // deflate level (zlib's), or 0 to store
  int nWindowBits = -15;      // raw deflate window
  int nMemLevel = 8;
  int nStrategy = 0;
  // Set when compressed.
  bool bDeflated = false;
  std::uint32_t nCrc = 0;
  std::uint64_t nSize = 0; // uncompressed
};

// Entries compressed while their writer goes on: each entry given is deflated by one of up to
// nWorkers - 1 threads of its own, which end when nothing is left to do, and Finish has the calling
// thread take what is left and waits for the rest. An entry deflate cannot shrink is stored.
class CZipCompressor
{
public:
  explicit CZipCompressor(int nWorkers);
  // Waits for the entries under way (as Finish, without taking any here).
  ~CZipCompressor();
  CZipCompressor(const CZipCompressor&) = delete;
  CZipCompressor& operator=(const CZipCompressor&) = delete;

  // The entry is complete; it must stay in place, untouched, until Finish.
  void Add(CZipEntry& entry);
  // Returns false when zlib failed on an entry (out of memory).
  bool Finish();

private:
  // The next entry to compress, or null; a worker that finds none ends.
  CZipEntry* Take(bool bWorker);
  void Work(bool bWorker);

  int m_nThreads;
  std::mutex m_mutex;
  std::deque<CZipEntry*> m_queue;
  int m_nRunning = 0;
  std::vector<std::thread> m_threads;
  std::atomic<bool> m_bOk{true};
};

// Writes the compressed entries, their central directory and the comment as a zip archive. Returns
// false on a write error, or when the archive needs the 64-bit extensions (over 65535 entries or
// 4 GiB), which this writer does not make.
bool WriteZipArchive(const std::vector<CZipEntry>& entries, const std::string& comment, std::FILE* file);
