/*
 * Registers the editor cells, side tools, sessions and serial channel, then hands control to
 * quorinMain with the main window's runner in the options; its result is the exit code.
 */
#include "core/Startup.h"
#include "devicelist/MainWindow.h"
#include "editors/EditorCells.h"
#include "editors/FileCell.h"
#include "serial/SerialItemChannel.h"
#include "session/DevNetConfig.h"
#include "session/ManualAddDevice.h"
#include "tools/SideTools.h"

int main(int argc, char** argv)
{
    registerEditorCells();
    registerFileCell();
    registerSideTools();
    registerNetConfigSession();
    registerManualAddDevice();
    registerSerialChannel();
    StartupOptions options;
    options.mainWindowRunner = runMainWindow;
    return quorinMain(argc, argv, options);
}
