// Template workbooks made by code, looked up by file name ("DravoExcelBase.dll" and
// "DravoExcelBM.dll" are built in; later work adds its own with RegisterTemplate).
#pragma once

#include "String.h"

#include <functional>
#include <memory>

class CSheetWorkbook;

// Fills an empty workbook (no sheets) with the template's sheets.
using SheetTemplateBuilder = std::function<void(CSheetWorkbook&)>;

// Registers (or replaces) the builder of a template file name (case-insensitive). Thread-safe.
void RegisterTemplate(const CString& fileName, SheetTemplateBuilder builder);
// A new workbook made from the template whose file name is that of path (after the last '/' or
// '\', case-insensitive), or null when none is registered.
std::unique_ptr<CSheetWorkbook> CreateFromTemplate(const CString& path);

// The built-in templates.
void BuildBaseTemplate(CSheetWorkbook& workbook);
void BuildBillOfMaterialsTemplate(CSheetWorkbook& workbook);
