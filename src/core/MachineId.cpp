#include "core/MachineId.h"

#include "platform/Platform.h"

MachineIdValue machineIdFromRegisters(quint32 eax, quint32 ebx, quint32 ecx, quint32 edx)
{
    MachineIdValue v;
    const quint32 regs[4] = { eax, ebx, ecx, edx };
    for (quint32 r : regs) {
        v.text += QStringLiteral("%1").arg(r, 8, 16, QLatin1Char('0')).toUpper();
        for (int shift = 24; shift >= 0; shift -= 8)
            v.raw.append(char((r >> shift) & 0xFF));
    }
    return v;
}

MachineIdValue computeMachineId()
{
    const platform::CpuIdRegisters r = platform::cpuIdLeaf0();
    return machineIdFromRegisters(r.eax, r.ebx, r.ecx, r.edx);
}
