// The scratch folder and the failure report of the fuzz targets.
#include "FuzzSupport.h"

#include "ArchiveBytes.h"
#include "Exceptions.h"
#include "TempDir.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace ksar::fuzz {

std::string WriteScratchFile(const std::string& name, std::string_view bytes)
{
  // One static folder serves the whole process, so a repeated name overwrites the previous input's
  // file instead of adding another.
  static const ksar::test::TempDir scratch;
  const std::string path = scratch.File(name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing before the test flushes the buffer, so a write that fails only at the flush still
  // shows in the stream state.
  out.close();
  if (!out)
    Fail("cannot write the scratch file");
  return path;
}

void Fail(const char* what)
{
  std::cerr << "fuzz property failed: " << what << std::endl;
  std::abort();
}

bool LoadInput(const std::uint8_t* data, std::size_t size, const ArchiveStep& load)
{
  try
  {
    // Only a CException counts as a refusal; an exception of another type leaves this function and
    // ends the run.
    ksar::test::LoadBytes(ksar::test::Bytes(data, data + size), load);
  }
  catch (const CException&)
  {
    return false;
  }
  return true;
}

void CheckStableReload(const ArchiveStep& store, const ArchiveStep& reload, const ArchiveStep& storeAgain,
                       const char* what)
{
  const ksar::test::Bytes stored = ksar::test::StoreBytes(store);
  // No catch here: a CException thrown while reading back our own stored bytes escapes to the
  // caller and is not taken as a refusal.
  ksar::test::LoadBytes(stored, reload);
  if (ksar::test::StoreBytes(storeAgain) != stored)
    Fail(what);
}

} // namespace ksar::fuzz
