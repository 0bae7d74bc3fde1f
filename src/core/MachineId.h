#pragma once

#include <QByteArray>
#include <QString>

struct MachineIdValue
{
    QString text; // "%08X%08X%08X%08X" of EAX, EBX, ECX, EDX
    QByteArray raw; // the text read back as hex: 16 bytes, each register most significant first
};

MachineIdValue machineIdFromRegisters(quint32 eax, quint32 ebx, quint32 ecx, quint32 edx);
MachineIdValue computeMachineId();
