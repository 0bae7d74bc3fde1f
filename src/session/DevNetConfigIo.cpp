// The IO point settings of the "IO configure" tab.
#include "session/DevNetConfig.h"

bool DevNetConfig::ioPointChanged(quint8, int, int) const
{
    return false;
}

void DevNetConfig::dioCellClick(int, int) { }

void DevNetConfig::aioCellClick(int, int) { }

void DevNetConfig::strCellClick(int, int) { }

void DevNetConfig::enumCellClick(int, int) { }
