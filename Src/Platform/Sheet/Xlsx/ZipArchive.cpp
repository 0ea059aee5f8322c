// The zip archive writer: entries deflated in parallel as they are given, then headers, data and the
// central directory written in order.
#include "Xlsx/ZipArchive.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <system_error>

namespace
{

// Sets size and CRC from the original bytes, then swaps in the deflated ones if they are shorter.
// It touches nothing but e, so several entries can be compressed at once without a lock. On false,
// zlib failed and data still holds the original bytes.
bool Compress(CZipEntry& e)
{
  e.nSize = e.data.size();
  e.nCrc = static_cast<std::uint32_t>(crc32(0L, Z_NULL, 0));
  for (std::size_t at = 0; at < e.data.size();)
  {
    // zlib takes lengths as uInt, so the CRC advances in steps of at most 1 GiB: 2.5 GiB takes
    // three.
    const auto n = static_cast<uInt>(std::min<std::size_t>(e.data.size() - at, 1u << 30));
    e.nCrc = static_cast<std::uint32_t>(crc32(e.nCrc, reinterpret_cast<const Bytef*>(e.data.data() + at), n));
    at += n;
  }
  e.bDeflated = false;
  if (e.nLevel == 0 || e.data.empty())
    return true;
  z_stream z{};
  if (deflateInit2(&z, e.nLevel, Z_DEFLATED, e.nWindowBits, e.nMemLevel, e.nStrategy) != Z_OK)
    return false;
  // deflateBound gives the worst-case length, so one deflate call with Z_FINISH has room to reach
  // Z_STREAM_END.
  std::string out(deflateBound(&z, static_cast<uLong>(e.data.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(e.data.data());
  z.avail_in = static_cast<uInt>(e.data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&z, Z_FINISH);
  const uLong written = z.total_out;
  deflateEnd(&z);
  if (status != Z_STREAM_END)
    return false;
  // Equal length is no gain: 10 bytes that come out as 10 or 12 are stored as they were.
  if (written < e.data.size())
  {
    out.resize(written);
    e.data = std::move(out);
    e.bDeflated = true;
  }
  return true;
}

class CWriter
{
public:
  explicit CWriter(std::FILE* file) : m_file(file) {}
  void U16(std::uint32_t v) { Bytes({static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}); }
  void U32(std::uint32_t v)
  {
    // Low half first, and U16 puts the low byte first: 0x04034b50 goes out as 50 4B 03 04.
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  void Bytes(std::initializer_list<char> b) { Raw(b.begin(), b.size()); }
  void Raw(const char* p, std::size_t n)
  {
    // After the first short write nothing more is written, but the offset goes on counting, so it
    // matches the output only while Ok() holds.
    m_bOk = m_bOk && (n == 0 || std::fwrite(p, 1, n, m_file) == n);
    m_nOffset += n;
  }
  std::uint64_t Offset() const { return m_nOffset; }
  bool Ok() const { return m_bOk; }

private:
  std::FILE* m_file;
  std::uint64_t m_nOffset = 0;
  bool m_bOk = true;
};

constexpr std::uint32_t kVersionNeeded = 20; // deflate
// The largest 32-bit value is itself the marker for the 64-bit extensions, hence the >= in the
// checks.
constexpr std::uint32_t kNoExtensionsLimit = std::numeric_limits<std::uint32_t>::max();

// The fields a local header and a central-directory header share, from "version needed" on.
void CommonFields(CWriter& w, const CZipEntry& e)
{
  w.U16(kVersionNeeded);
  // CRC and sizes are known before the header is written, so no data descriptor has to be
  // announced.
  w.U16(0); // flags
  w.U16(e.bDeflated ? 8 : 0);
  w.U32(e.nDosTime);
  w.U32(e.nCrc);
  w.U32(static_cast<std::uint32_t>(e.data.size()));
  w.U32(static_cast<std::uint32_t>(e.nSize));
  w.U16(static_cast<std::uint32_t>(e.strName.size()));
  w.U16(0); // extra field
}

} // namespace

// The thread that calls Finish counts as a worker: 4 gives three threads, 1 or less gives none and
// leaves every entry to Finish.
CZipCompressor::CZipCompressor(int nWorkers) : m_nThreads(std::max(1, nWorkers) - 1) {}

CZipCompressor::~CZipCompressor()
{
  {
    // Released before the joins, because a worker needs this mutex in Take to find the queue empty
    // and end.
    const std::lock_guard lock(m_mutex);
    m_queue.clear();
  }
  for (std::thread& t : m_threads)
    t.join();
}

void CZipCompressor::Add(CZipEntry& entry)
{
  const std::lock_guard lock(m_mutex);
  m_queue.push_back(&entry);
  if (m_nRunning >= m_nThreads)
    return;
  try
  {
    m_threads.emplace_back([this] { Work(true); });
    // Still under the mutex, so the new thread cannot reach the decrement in Take before it has
    // been counted.
    ++m_nRunning;
  }
  catch (const std::system_error&) // no thread: Finish compresses it
  {
  }
}

CZipEntry* CZipCompressor::Take(bool bWorker)
{
  const std::lock_guard lock(m_mutex);
  if (m_queue.empty())
  {
    // Counted down under the same lock as the empty check, so the next Add sees a free place and
    // no entry waits for a thread that is ending.
    if (bWorker)
      --m_nRunning; // the thread ends; a later Add starts another
    return nullptr;
  }
  CZipEntry* entry = m_queue.front();
  m_queue.pop_front();
  return entry;
}

void CZipCompressor::Work(bool bWorker)
{
  while (CZipEntry* entry = Take(bWorker))
    if (!Compress(*entry))
      m_bOk = false;
}

bool CZipCompressor::Finish()
{
  Work(false);
  // Threads that ended earlier are still in the vector and need their join too. The entries and
  // m_bOk are final only after this loop.
  for (std::thread& t : m_threads)
    t.join();
  m_threads.clear();
  return m_bOk;
}

bool WriteZipArchive(const std::vector<CZipEntry>& entries, const std::string& comment, std::FILE* file)
{
  if (entries.size() > 0xFFFF || comment.size() > 0xFFFF)
    return false;
  CWriter w(file);
  std::vector<std::uint64_t> offsets;
  for (const CZipEntry& e : entries)
  {
    if (e.nSize >= kNoExtensionsLimit || e.strName.size() > 0xFFFF || w.Offset() >= kNoExtensionsLimit)
      return false;
    offsets.push_back(w.Offset());
    w.U32(0x04034b50);
    CommonFields(w, e);
    w.Raw(e.strName.data(), e.strName.size());
    w.Raw(e.data.data(), e.data.size());
  }
  const std::uint64_t directory = w.Offset();
  for (std::size_t i = 0; i < entries.size(); ++i)
  {
    const CZipEntry& e = entries[i];
    w.U32(0x02014b50);
    w.U16(kVersionNeeded); // made by: MS-DOS attributes
    CommonFields(w, e);
    w.U16(0); // comment
    w.U16(0); // disk
    w.U16(0); // internal attributes
    w.U32(0); // external attributes
    w.U32(static_cast<std::uint32_t>(offsets[i]));
    w.Raw(e.strName.data(), e.strName.size());
  }
  const std::uint64_t end = w.Offset();
  // The loop above checks offsets only before each entry, so this catches a last entry or a
  // directory that crosses the limit. As directory <= end, both fit in 32 bits.
  if (end >= kNoExtensionsLimit)
    return false;
  w.U32(0x06054b50);
  w.U16(0);
  w.U16(0);
  w.U16(static_cast<std::uint32_t>(entries.size()));
  w.U16(static_cast<std::uint32_t>(entries.size()));
  w.U32(static_cast<std::uint32_t>(end - directory));
  w.U32(static_cast<std::uint32_t>(directory));
  w.U16(static_cast<std::uint32_t>(comment.size()));
  w.Raw(comment.data(), comment.size());
  return w.Ok();
}
