// Main-window operations whose own parts are still to come: each keeps the window usable and
// does nothing harmful until its real implementation replaces it here.
#include "devicelist/MainWindow.h"

#include "core/AppConfig.h"
#include "core/GroupTable.h"
#include "core/Logging.h"
#include "ui_MainWindow.h"

#include <QProgressBar>
#include <QNetworkDatagram>
#include <QTreeWidgetItem>
