// The grid layouts of the material catalogue page: for each table of the section database its
// header rows (texts in the gravitational and in the SI form), column widths, frozen columns, and
// the columns whose stored weights and forces are converted for display.
#pragma once

#include "String.h"
#include "Types.h"

#include <vector>

class CKsarDataStd;

// How a column's stored number is shown.
enum class MaterialDbConversion : int
{
  None = 0,        // shown as stored
  Weight = 1,      // kg, kg/m, ton ... through the unit system's weight factor
  EqualAngle = 2,  // times 10 in SI, the equal-angle table's own rule
  ShearStress = 3, // kgf/㎠ shown in the stress unit of the project: MPa in SI
};

struct MaterialDbColumn
{
  int nWidth = 70;        // pixels; 0 hides the column
  CString strHeader[3];   // header texts of rows 0..2, gravitational form
  CString strHeaderSI[3]; // the SI form of each header row
  MaterialDbConversion conversion = MaterialDbConversion::None;
  int nDecimals = 3; // decimals of a converted column
};

struct MaterialDbLayout
{
  const char* pszTable = ""; // the section database table
  int nHeaderRows = 2;       // header rows above the records
  int nFrozenColumns = 0;    // columns that stay in place when scrolling
  int nHeaderHeight[3] = {20, 20, 20};
  std::vector<MaterialDbColumn> columns;

  // The header text of a cell, in the SI form when bSI is TRUE.
  const CString& Header(int nRow, int nCol, BOOL bSI) const;
};

// The layout of a category (0 steel shapes, 1 PS steel, 2 sheet piles, 3 bolts, 4 tie cables) and
// sub-kind (the bottom strip's tab; ignored for categories 1, 3 and 4). nullptr for the friction and
// unit-weight categories and for a sub-kind the category does not have.
const MaterialDbLayout* FindMaterialDbLayout(int nCategory, int nSubKind);

// The number of sub-kinds of a category: 8 steel shapes, 4 sheet piles, 0 for the others.
int GetMaterialDbSubKindCount(int nCategory);

// The text a record's stored field shows in a column: the stored text itself for an unconverted
// column; otherwise its number converted to the project's unit system and written with the
// column's decimals. An empty stored text stays empty.
CString MaterialDbShownText(const CKsarDataStd& data, const MaterialDbColumn& column,
                            const CString& strStored);
