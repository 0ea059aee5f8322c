// The walk of the project detail list that divides the project-wide details into pages: grouped by
// member kind or in list order, by the kinds ticked in the option root and each kind's details per page.
#pragma once

#include "String.h"
#include "Types.h"

#include <vector>

class CKsarDataStd;
class CKsarOutDrawingOptionStd;

struct CProjectDetailPage
{
  CString strTitle;         // "%s(%d)" grouped, "상세도(%d)" ungrouped
  std::vector<LONG> placed; // positions in the project detail list of the details drawn on the page
};

// The pages of the project-wide detail category, from the project detail list as it stands.
std::vector<CProjectDetailPage> WalkProjectDetails(const CKsarDataStd& data,
                                                   const CKsarOutDrawingOptionStd& options);
