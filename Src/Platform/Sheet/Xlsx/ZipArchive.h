// A zip archive written at once: the entries are collected in memory, each compressed on its own by a
// pool of workers, and written in the order they were added. An entry's bytes depend only on its data
// and settings, so the archive is the same whatever the number of workers.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct CZipEntry
{
  std::string strName;
  std::string data;           // the entry's bytes; after CompressZipEntries, as stored
  std::uint32_t nDosTime = 0; // modification time and date, MS-DOS format (date in the high half)
  int nLevel = -1;            // deflate level (zlib's), or 0 to store
  int nWindowBits = -15;      // raw deflate window
  int nMemLevel = 8;
  int nStrategy = 0;
  // Set by CompressZipEntries.
  bool bDeflated = false;
  std::uint32_t nCrc = 0;
  std::uint64_t nSize = 0; // uncompressed
};

// Compresses every entry on nWorkers threads (the calling one among them); an entry deflate cannot
// shrink is stored. Returns false when zlib fails (out of memory).
bool CompressZipEntries(std::vector<CZipEntry>& entries, int nWorkers);

// Writes the compressed entries, their central directory and the comment as a zip archive. Returns
// false on a write error, or when the archive needs the 64-bit extensions (over 65535 entries or
// 4 GiB), which this writer does not make.
bool WriteZipArchive(const std::vector<CZipEntry>& entries, const std::string& comment, std::FILE* file);
