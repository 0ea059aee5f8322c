// Pieces shared by the listing and totals writers: lines with CR LF ends, fixed number fields
// that stop the run when a value cannot be printed, the unit line, and the neutralising of texts
// that would otherwise carry the result reader's stage heading.
#pragma once

#include "Deck/WallDeck.h"

#include <string>
#include <string_view>

// Appends text and CR LF.
void AppendOutputLine(std::string& out, std::string_view text);
// AppendFixedField, or CWallAnalysisException (naming the stage, the quantity and the depth)
// when the value does not fit: a value that large means the model is unstable or wrong.
void AppendOutputField(std::string& out, double value, int width, int decimals, int nStage, const char* what,
                       double depth);
// "Unit system  : m (forces tonf, ...)" for the unit system.
std::string GetOutputUnitLine(WallUnitSystem unit);
// A deck text (title, soil name, echoed line) fit for the part of the listing before the first
// stage: "Step No." becomes "Step-No." so that no text can pass for a stage heading.
std::string DefuseListingText(std::string_view text);
