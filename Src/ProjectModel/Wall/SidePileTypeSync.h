// The wall type record brought in line with the side piles built on it, so that the type page and
// every reader of the type show the section and spacing the side-pile page gave the piles.
#pragma once

class CKsarRetainingWall;

// The H section and spacing of the wall's piles (GetSidePileBeamBuilt, GetSidePileSpace) become its
// type record's, when every wall of the project on that record has H piles of the same section and
// spacing; a record shared by walls built differently is left as it is (each wall's readers ask the
// wall). TRUE when the record changed.
BOOL SyncWallTypeWithSidePiles(const CKsarRetainingWall& wall);
