// CKsarPageGeneral: the general sheets: plans, girder and instrument plans, longitudinal sections,
// drilling tables, construction sequences and partial plans.
#pragma once

#include "Pages/KsarPageBase.h"

class CKsarPageGeneral : public CKsarPageBase
{
public:
  CKsarPageGeneral() = default;
  ~CKsarPageGeneral() override = default;

  // Register the partial-plan / partial-section pages of the extraction records with site 0 in the
  // category. No partial sheet is built yet: they register nothing.
  void AddPartialPlanPages(LONG) {}
  void AddPartialSectionPages(LONG) {}
};
