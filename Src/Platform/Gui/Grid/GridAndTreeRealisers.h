// Registers the realisations of the grid, tree, tree-list and property-grid controls under the
// window classes the dialog layer gives them.
#pragma once

void RegisterGridAndTreePeers();
