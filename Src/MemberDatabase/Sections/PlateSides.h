// The sides of the plates a strut type derives from its main section: the stiffener plate between
// the flanges and the end plate across the strut's end (mm, with the rectangle rule's values).
#pragma once

class CDBMatBeam;
class CDBMatOBeam;
class CDBMatPlate;

// Stiffener plate of a rolled section: H - 2 t2 high and (B - t1) / 2 wide.
void SetStiffenerPlateSides(CDBMatPlate& plate, const CDBMatBeam& section);
// Stiffener plate of a pipe: D - 2 t high and (D - t) / 2 wide.
void SetStiffenerPlateSides(CDBMatPlate& plate, const CDBMatOBeam& pipe);
// End plate of a rolled section: B high and H - t2 wide.
void SetEndPlateSides(CDBMatPlate& plate, const CDBMatBeam& section);
// End plate of a pipe: D high and D - t wide.
void SetEndPlateSides(CDBMatPlate& plate, const CDBMatOBeam& pipe);
