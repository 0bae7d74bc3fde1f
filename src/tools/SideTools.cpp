#include "tools/SideTools.h"

#include "core/PromptService.h"
#include "devicelist/Launchers.h"
#include "tools/Ascii2bin.h"
#include "tools/XOAUTH2_Token.h"

namespace {

template<class Dialog> void runDialog(QWidget* parent)
{
    auto* dlg = new Dialog(parent);
    prompts().execDialog(dlg);
    delete dlg;
}

} // namespace

void registerSideTools()
{
    dialogLaunchers().ascii2bin = &runDialog<Ascii2bin>;
    dialogLaunchers().xoauth2 = &runDialog<XOAUTH2_Token>;
}
