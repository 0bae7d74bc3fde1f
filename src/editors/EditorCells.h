#pragma once
// Registers the property grid's cell widgets (editors/VEKOneConfig.h, setItemCellFactory).
// Start-up calls it once; tests that show such cells call it in their init.

void registerEditorCells();
