// CSymbolLibrary members and the process's installed library.
#include "SymbolLibrary.h"

#include "DxfCanvasReader.h"
#include "MessageBox.h"
#include "SymbolBlocks.h"

#include <atomic>
#include <exception>
#include <mutex>

namespace
{

// Keeps the process-wide symbol library and replaces its built-in blocks from a DXF file. A
// library is filled while still private, then published by Install as a pointer to const. The
// first GetInstalled call sets a flag that makes later Install calls fail, so the library does not
// change under a running drawing; only the test reset clears it. Changes are made under the mutex,
// while readers load the atomic pointer and fall back to a built-in library.
struct CInstalledLibrary
{
  std::mutex mutex;
  std::shared_ptr<const CSymbolLibrary> library; // owner of what `current` points at
  std::atomic<const CSymbolLibrary*> current{nullptr};
  std::atomic<bool> bDrawingStarted{false};
};

CInstalledLibrary& Installed()
{
  // A function-local static is constructed on first use, and once only even when threads arrive
  // together.
  static CInstalledLibrary installed;
  return installed;
}

const CSymbolLibrary& BuiltIn()
{
  static const CSymbolLibrary library;
  return library;
}

} // namespace

CSymbolLibrary::CSymbolLibrary() : m_canvas(BuildBuiltInSymbolCanvas()) {}

const CSkedraBlockDef* CSymbolLibrary::FindBlock(const CString& name) const
{
  return m_canvas.GetBlocks().Find(name);
}

BOOL CSymbolLibrary::LoadOverrides(const CString& path)
{
  m_strMessage.Empty();
  m_overridden.clear();
  CSkedra file;
  try
  {
    file = DxfRead(path);
  }
  catch (const std::exception& e) // CException and the reader's own
  {
    m_strMessage.Format("The symbol file %s could not be read; the built-in symbols are used. (%s)",
                        path.GetString(), e.what());
    return FALSE;
  }

  // Collect first, then replace, so that a block nesting another block of the file is refused
  // whole rather than taken half.
  CSkedra next = m_canvas;
  std::vector<CString> replaced;
  const CSkedraBlockTable& blocks = file.GetBlocks();
  for (const CString& name : GetBuiltInSymbolNames())
  {
    const CSkedraBlockDef* def = blocks.Find(name);
    // A built-in block that the file lacks, or holds only as an external reference, keeps its
    // present definition.
    if (def == nullptr || def->IsXref())
      continue;
    CSkedraBlockDef copy = *def;
    // The lookup ignores case, so a file's "cgrecon" matches "CGRECON"; the copy takes the
    // built-in spelling.
    copy.strName = name;
    for (const CSkedraEntity& e : copy.entities)
      if (e.GetKind() == ESkedraKind::Insert)
      {
        m_strMessage.Format("The symbol file %s nests blocks in %s; the built-in symbols are used.",
                            path.GetString(), name.GetString());
        return FALSE;
      }
    next.AddBlock(copy);
    replaced.push_back(name);
  }
  m_canvas = std::move(next);
  m_overridden = std::move(replaced);
  return TRUE;
}

BOOL CSymbolLibrary::Install(std::shared_ptr<const CSymbolLibrary> library)
{
  CInstalledLibrary& installed = Installed();
  std::lock_guard<std::mutex> lock(installed.mutex);
  // The flag is tested under the mutex that GetInstalled holds to set it, so an Install either
  // finishes before drawing starts or is refused.
  if (!library || installed.bDrawingStarted.load())
    return FALSE;
  installed.library = std::move(library);
  installed.current.store(installed.library.get());
  return TRUE;
}

const CSymbolLibrary& CSymbolLibrary::GetInstalled()
{
  CInstalledLibrary& installed = Installed();
  if (!installed.bDrawingStarted.load())
  {
    // Taking the lock waits for an Install in progress, whose library is then the one loaded
    // below. Later calls find the flag set and skip the lock.
    std::lock_guard<std::mutex> lock(installed.mutex);
    installed.bDrawingStarted.store(true);
  }
  const CSymbolLibrary* current = installed.current.load();
  return current != nullptr ? *current : BuiltIn();
}

BOOL CSymbolLibrary::InstallFromFile(const CString& path)
{
  auto library = std::make_shared<CSymbolLibrary>();
  const BOOL bRead = library->LoadOverrides(path);
  if (!bRead)
  {
    AfxMessageBox(library->GetLastMessage(), MB_OK | MB_ICONWARNING);
    return FALSE;
  }
  return Install(std::move(library));
}

void ksar::test::ResetSymbolLibraryForTests()
{
  CInstalledLibrary& installed = Installed();
  std::lock_guard<std::mutex> lock(installed.mutex);
  // The raw pointer is cleared before its owner lets go; references obtained earlier may dangle
  // after this.
  installed.current.store(nullptr);
  installed.library.reset();
  installed.bDrawingStarted.store(false);
}
