// The run of a site's take-off builders: the main list emptied, the builders called in order under
// a progress sink, the list sorted; and the merge by which the grouped lists are made.
#pragma once

#include "Site/TempJewon.h"

#include "Types.h"

#include <functional>
#include <vector>

class CKsarObj;
class CObArray;
class CVxProgressBar;

using TakeOffStep = std::function<void()>;

// Deletes the records of site.m_arrJewon and empties the raker work lists, runs the steps in order
// (progress position i x 100 / (steps + 1) before step i, from 0 to 100, text "강재집계 수량 중..."),
// then sorts the list by CompareForList. When a step throws, the records made so far are deleted,
// the work lists emptied, the progress ends at 100 and the answer is FALSE.
BOOL RunTakeOffSteps(CKsarObj& site, const std::vector<TakeOffStep>& steps, CVxProgressBar* pProgress);

// Deletes the records of dst, then fills it with copies of src's records, a copy of the same piece
// as a record already in dst (IsSameBuje) being added to that record (count and weights) instead;
// finally sorts dst in the order given.
void MergeTakeOffList(const CObArray& src, CObArray& dst, TempJewonAfter pOrder);
