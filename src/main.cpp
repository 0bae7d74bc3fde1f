#include "core/Startup.h"
#include "devicelist/MainWindow.h"
#include "editors/EditorCells.h"
#include "editors/FileCell.h"

int main(int argc, char** argv)
{
    registerEditorCells();
    registerFileCell();
    StartupOptions options;
    options.mainWindowRunner = runMainWindow;
    return quorinMain(argc, argv, options);
}
