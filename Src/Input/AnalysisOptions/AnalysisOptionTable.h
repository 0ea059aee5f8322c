// The one table of the analysis options: each working-copy value with the project-root member it
// stands for, its registry key and whether the project file stores it. Copying to and from the
// root, the registry defaults and the option files all walk this table.
#pragma once

#include "AnalysisOptions/AnalysisOptionValues.h"

#include <span>
#include <variant>

class CArchive;
class CKsarDataStd;
class CProfileStore;

// A value of either side: integers, doubles and texts.
using COptionRef = std::variant<int*, double*, CString*>;

struct CAnalysisOptionField
{
  const char* pszName;     // working-copy member
  const char* pszRootName; // project-root member
  const char* pszKey;      // value under the profile section "OPTION", nullptr for none
  bool bInProject;         // the project file stores the root member
  COptionRef (*working)(CAnalysisOptionValues&);
  COptionRef (*root)(CKsarDataStd&);
};

// The profile section of the registry defaults and its two flags.
inline constexpr const char* kOptionSection = "OPTION";
inline constexpr const char* kOptionIsSave = "IS_SAVE";
inline constexpr const char* kOptionIsCheck = "IS_CHECK";

// Every option, those with a registry key first in the order of the keys, then the others.
std::span<const CAnalysisOptionField> AnalysisOptionFields();

// The working copy from the root, and back.
void SetOptionsFromRoot(CAnalysisOptionValues& values, CKsarDataStd& root);
void SetOptionsToRoot(CAnalysisOptionValues& values, CKsarDataStd& root);

// Writes every keyed value ("IS_SAVE" 1 first, "IS_CHECK" nIsCheck last): integers as integers,
// doubles as "%g", texts as they are. FALSE when the profile refused a write.
BOOL SaveOptionRegistry(CAnalysisOptionValues& values, int nIsCheck, CProfileStore& profile);
// With "IS_SAVE" set: reads every keyed value that is present and readable into the copy, and
// "IS_CHECK" into nIsCheck; an absent key or a text that is not a number of the value's kind leaves
// the value as it is. FALSE, reading nothing, when no defaults were saved.
BOOL LoadOptionRegistry(CAnalysisOptionValues& values, int& nIsCheck, const CProfileStore& profile);

// The option stream of the ".ksa" files: a version word, then every working value in table order.
// Loading reads into a copy and replaces values only when the whole stream was read; a newer
// version or a short stream throws CArchiveException.
void SerializeOptions(CArchive& ar, CAnalysisOptionValues& values);
