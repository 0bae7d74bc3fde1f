#pragma once
// Registers the file cell (VEKFilePropertyForm) as the property grid's widget for file items
// (type 14). Start-up calls it with the other cells' registration; tests that show file cells
// call it in their init.

void registerFileCell();
