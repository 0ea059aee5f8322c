// The registry of template workbooks made by code.
#include "Templates/SheetTemplates.h"

#include "Workbook/SheetWorkbook.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace
{

struct CRegistry
{
  // Guards builders, which RegisterTemplate and CreateFromTemplate may touch from different
  // threads.
  std::mutex mutex;
  std::map<CString, SheetTemplateBuilder> builders; // by upper-case file name
};

CString Key(const CString& path)
{
  // ReverseFind gives -1 when a separator is absent, so a bare name has cut + 1 = 0 and is kept
  // whole; "a/b\c.dll" is cut after the later separator and gives "C.DLL".
  const int cut = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
  CString name = path.Mid(cut + 1);
  return name.MakeUpper();
}

CRegistry& Registry()
{
  // Templates are registered by file name for every workbook of the program.
  static CRegistry registry{{},
                            {{Key("DravoExcelBase.dll"), BuildBaseTemplate},
                             {Key("DravoExcelBM.dll"), BuildBillOfMaterialsTemplate}}};
  return registry;
}

} // namespace

void RegisterTemplate(const CString& fileName, SheetTemplateBuilder builder)
{
  CRegistry& r = Registry();
  std::lock_guard lock(r.mutex);
  r.builders[Key(fileName)] = std::move(builder);
}

std::unique_ptr<CSheetWorkbook> CreateFromTemplate(const CString& path)
{
  SheetTemplateBuilder builder;
  {
    CRegistry& r = Registry();
    std::lock_guard lock(r.mutex);
    const auto it = r.builders.find(Key(path));
    if (it == r.builders.end())
      return nullptr;
    // The copy lets the builder run after the lock is released, so a slow builder holds up no
    // other caller and a builder may itself register or create templates.
    builder = it->second;
  }
  auto workbook = std::make_unique<CSheetWorkbook>();
  builder(*workbook);
  // A builder that inserts nothing still yields one sheet, for SetActive(0) to select.
  if (workbook->GetSheetCount() == 0)
    workbook->InsertSheet(0, "Sheet1");
  workbook->SetActive(0);
  return workbook;
}
