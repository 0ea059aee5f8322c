// The package of an .xlsx file. libxlsxwriter writes its package through five calls of minizip's zip
// interface; this library defines those calls itself (they take precedence over minizip's, which
// loads after it), so that the parts are collected in memory, deflated on the output workers (a big
// part at once, while the next ones are written) and written in their order at close: the same bytes
// whatever the number of workers.
#include "OutputWorkers.h"
#include "Xlsx/ZipArchive.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <iterator>
#include <memory>
#include <new>
#include <vector>

namespace
{

// minizip's return codes.
constexpr int kZipOk = 0;
constexpr int kZipErrno = -1;
constexpr int kZipParamError = -102;
constexpr int kZipInternalError = -104;
constexpr int kDeflated = 8;

// An entry at least this big is compressed as soon as it is complete, while libxlsxwriter writes the
// next parts; the smaller ones, not worth a thread, at the close.
constexpr std::size_t kCompressAtOnce = 16 * 1024;

struct CPackage
{
  explicit CPackage(int nWorkers) : compressor(nWorkers) {}
  std::FILE* file = nullptr;
  std::deque<CZipEntry> entries;    // in place while the compressor works on them
  std::vector<std::size_t> atClose; // the entries left for the close
  bool bEntryOpen = false;
  CZipCompressor compressor;
};

} // namespace

// minizip's declarations, as its interface defines them (uInt, uLong: unsigned int, unsigned long).
extern "C"
{
  struct tm_zip
  {
    unsigned int tm_sec, tm_min, tm_hour, tm_mday, tm_mon, tm_year;
  };
  struct zip_fileinfo
  {
    tm_zip tmz_date;
    unsigned long dosDate;
    unsigned long internal_fa;
    unsigned long external_fa;
  };

  void* zipOpen(const char* pathname, int append);
  int zipOpenNewFileInZip4_64(void* file, const char* filename, const zip_fileinfo* zipfi,
                              const void* extrafield_local, unsigned int size_extrafield_local,
                              const void* extrafield_global, unsigned int size_extrafield_global,
                              const char* comment, int method, int level, int raw, int windowBits,
                              int memLevel, int strategy, const char* password, unsigned long crcForCrypting,
                              unsigned long versionMadeBy, unsigned long flagBase, int zip64);
  int zipWriteInFileInZip(void* file, const void* buf, unsigned int len);
  int zipCloseFileInZip(void* file);
  int zipClose(void* file, const char* global_comment);
}

namespace
{

// The MS-DOS time of the entry's date as minizip makes it (years from 1980; 80 and on as 19xx).
std::uint32_t DosTimeOf(const zip_fileinfo* info)
{
  if (info == nullptr)
    return 0;
  if (info->dosDate != 0)
    return static_cast<std::uint32_t>(info->dosDate);
  const tm_zip& t = info->tmz_date;
  unsigned int year = t.tm_year;
  if (year >= 1980)
    year -= 1980;
  else if (year >= 80)
    year -= 80;
  return ((t.tm_mday + 32 * (t.tm_mon + 1) + 512 * year) << 16) |
         (t.tm_sec / 2 + 32 * t.tm_min + 2048 * t.tm_hour);
}

// A picture of the package (its media folder holds only the PNG rasters of the pictures).
bool IsPicture(const std::string& strName)
{
  return strName.starts_with("xl/media/");
}

} // namespace

extern "C"
{
  void* zipOpen(const char* pathname, int append)
  {
    if (pathname == nullptr || append != 0)
      return nullptr;
    auto package = std::unique_ptr<CPackage>(new (std::nothrow) CPackage(GetOutputWorkers()));
    if (!package)
      return nullptr;
    package->file = std::fopen(pathname, "wb");
    if (package->file == nullptr)
      return nullptr;
    return package.release();
  }

  int zipOpenNewFileInZip4_64(void* file, const char* filename, const zip_fileinfo* zipfi, const void*,
                              unsigned int size_extrafield_local, const void*,
                              unsigned int size_extrafield_global, const char* comment, int method, int level,
                              int raw, int windowBits, int memLevel, int strategy, const char* password,
                              unsigned long, unsigned long, unsigned long, int)
  {
    auto* package = static_cast<CPackage*>(file);
    // Only what libxlsxwriter asks for: plain entries, deflated or stored.
    if (package == nullptr || filename == nullptr || package->bEntryOpen || raw != 0 || password != nullptr ||
        size_extrafield_local != 0 || size_extrafield_global != 0 ||
        (comment != nullptr && *comment != '\0') || (method != 0 && method != kDeflated))
      return kZipParamError;
    try
    {
      CZipEntry& e = package->entries.emplace_back();
      e.strName = filename;
      e.nDosTime = DosTimeOf(zipfi);
      // Pictures come compressed already: deflating them again gains little for its time.
      e.nLevel = method == 0 || IsPicture(e.strName) ? 0 : level;
      e.nWindowBits = windowBits;
      e.nMemLevel = memLevel;
      e.nStrategy = strategy;
    }
    catch (const std::bad_alloc&)
    {
      return kZipInternalError;
    }
    package->bEntryOpen = true;
    return kZipOk;
  }

  int zipWriteInFileInZip(void* file, const void* buf, unsigned int len)
  {
    auto* package = static_cast<CPackage*>(file);
    if (package == nullptr || !package->bEntryOpen)
      return kZipParamError;
    try
    {
      package->entries.back().data.append(static_cast<const char*>(buf), len);
    }
    catch (const std::bad_alloc&)
    {
      return kZipInternalError;
    }
    return kZipOk;
  }

  int zipCloseFileInZip(void* file)
  {
    auto* package = static_cast<CPackage*>(file);
    if (package == nullptr || !package->bEntryOpen)
      return kZipParamError;
    package->bEntryOpen = false;
    try
    {
      if (package->entries.back().data.size() >= kCompressAtOnce)
        package->compressor.Add(package->entries.back());
      else
        package->atClose.push_back(package->entries.size() - 1);
    }
    catch (const std::bad_alloc&)
    {
      return kZipInternalError;
    }
    return kZipOk;
  }

  int zipClose(void* file, const char* global_comment)
  {
    const std::unique_ptr<CPackage> package(static_cast<CPackage*>(file));
    if (!package)
      return kZipParamError;
    bool ok = !package->bEntryOpen;
    try
    {
      // The largest of the small entries first, so that no big one starts last.
      std::stable_sort(package->atClose.begin(), package->atClose.end(),
                       [&](std::size_t a, std::size_t b)
                       { return package->entries[a].data.size() > package->entries[b].data.size(); });
      for (const std::size_t i : package->atClose)
        package->compressor.Add(package->entries[i]);
      ok = package->compressor.Finish() && ok;
      std::vector<CZipEntry> entries(std::make_move_iterator(package->entries.begin()),
                                     std::make_move_iterator(package->entries.end()));
      ok = ok && WriteZipArchive(entries, global_comment ? global_comment : "", package->file);
    }
    catch (const std::exception&)
    {
      ok = false;
    }
    ok = std::fclose(package->file) == 0 && ok;
    return ok ? kZipOk : kZipErrno;
  }
}
