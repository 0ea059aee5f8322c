// DumpBMLists: a site's take-off as text, one tab-separated line per record and per merged,
// summary and basis entry, for golden files, review and comparisons.
#pragma once

#include <string>

class CKsarOutBMObj;

// Lines "R", "G", "M", "S" and "B" for records, group lists, merged lists, summary rows and basis
// lines: list index, code, texts, unit and unit code, formulas, multiplier, quantity to 6 decimals,
// level total, merge level, part name, remark, member key.
std::string DumpBMLists(const CKsarOutBMObj& obj);
