// The class-name registry of the entity framework, filled with the framework's own classes.
#include "VxEntityFactory.h"

#include "SmartEntityPiece.h"
#include "VxEttBeam.h"
#include "VxEttLines.h"
#include "VxEttSolid.h"
#include "VxLtEntityItem.h"

#include <map>
#include <mutex>
#include <string>

namespace
{

// Maps class names to functions that make a new item, in one table shared by the whole process.
// The framework's classes are entered when the table is first used, so a later registration under
// the same name replaces the built-in one. Registration and lookup take the same mutex, and an
// unknown name gives null.
struct Registry
{
  std::mutex mutex;
  std::map<std::string, VxItemFactory> factories;

  Registry()
  {
    Add<CVxLtEntityItem>("CVxLtEntityItem");
    Add<CVxEntityObj>("CVxEntityObj");
    Add<CVxEttFace>("CVxEttFace");
    Add<CVxEttSolid>("CVxEttSolid");
    Add<CVxEttWire>("CVxEttWire");
    Add<CVxEttEdge>("CVxEttEdge");
    Add<CSmartEntityPiece>("CSmartEntityPiece");
    Add<CVxEttBeam>("CVxEttBeam");
    Add<CVxEttRound>("CVxEttRound");
    Add<CVxEttPlate>("CVxEttPlate");
  }

  template <class T> void Add(const char* name)
  {
    factories[name] = [] { return std::unique_ptr<CVxLtEntityItem>(new T()); };
  }
};

Registry& GetRegistry()
{
  static Registry registry;
  return registry;
}

} // namespace

void RegisterVxItemClass(const CString& strClassName, VxItemFactory factory)
{
  Registry& r = GetRegistry();
  const std::lock_guard<std::mutex> lock(r.mutex);
  r.factories[strClassName.str()] = std::move(factory);
}

std::unique_ptr<CVxLtEntityItem> CreateVxItemByClassName(const CString& strClassName)
{
  Registry& r = GetRegistry();
  VxItemFactory factory;
  {
    const std::lock_guard<std::mutex> lock(r.mutex);
    const auto it = r.factories.find(strClassName.str());
    if (it == r.factories.end())
      return nullptr;
    // The factory is copied out and the lock released before it runs: the mutex is not recursive,
    // so a factory that itself registers or creates by name would deadlock under it.
    factory = it->second;
  }
  return factory();
}
