#include "core/Startup.h"
#include "devicelist/MainWindow.h"

int main(int argc, char** argv)
{
    StartupOptions options;
    options.mainWindowRunner = runMainWindow;
    return quorinMain(argc, argv, options);
}
