<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Ascii2bin</name>
    <message>
        <source>ASCII text to bin file</source>
        <translation>ASCII 文本转二进制文件</translation>
    </message>
    <message>
        <source>Save to Bin file</source>
        <translation>保存为二进制文件</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Please set save file name</source>
        <translation>请设置保存的文件名</translation>
    </message>
    <message>
        <source>All file(*)</source>
        <translation>所有文件(*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Cannot create file: %1</source>
        <translation>无法创建文件：%1</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>文件已保存。</translation>
    </message>
    <message>
        <source>Failed to save file completely. Written: %1 bytes, Expected: %2 bytes</source>
        <translation>文件未能完整保存。已写入：%1 字节，应为：%2 字节</translation>
    </message>
</context>
<context>
    <name>BinFileProc</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Read and export</source>
        <translation>读取并导出</translation>
    </message>
    <message>
        <source>Update from file</source>
        <translation>从文件更新</translation>
    </message>
    <message>
        <source>File name to save</source>
        <translation>保存的文件名</translation>
    </message>
    <message>
        <source>Any file (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>File name to load</source>
        <translation>加载的文件名</translation>
    </message>
</context>
<context>
    <name>CertInfo</name>
    <message>
        <source>Certificate file information</source>
        <translation>证书文件信息</translation>
    </message>
</context>
<context>
    <name>ConfirmJsonCfg</name>
    <message>
        <source>Confirm device unique information</source>
        <translation>确认设备唯一信息</translation>
    </message>
    <message>
        <source>Host name confirm(Should be unique)</source>
        <translation>主机名确认(必须唯一)</translation>
    </message>
    <message>
        <source>Host name in device:</source>
        <translation>设备中的主机名：</translation>
    </message>
    <message>
        <source>Keep this</source>
        <translation>保留此项</translation>
    </message>
    <message>
        <source>New host name</source>
        <translation>新主机名</translation>
    </message>
    <message>
        <source>Host IP confirm(Should be unique)</source>
        <translation>主机IP确认(必须唯一)</translation>
    </message>
    <message>
        <source>Host IP in device:</source>
        <translation>设备中的主机IP：</translation>
    </message>
    <message>
        <source>New host IP</source>
        <translation>新主机IP</translation>
    </message>
    <message>
        <source>Net mask in device:</source>
        <translation>设备中的子网掩码：</translation>
    </message>
    <message>
        <source>New net mask</source>
        <translation>新子网掩码</translation>
    </message>
    <message>
        <source>Gateway in device:</source>
        <translation>设备中的网关：</translation>
    </message>
    <message>
        <source>New gate way</source>
        <translation>新网关</translation>
    </message>
    <message>
        <source>BACnet ID confirm(Should be unique)</source>
        <translation>BACnet ID确认(必须唯一)</translation>
    </message>
    <message>
        <source>BACnet ID in device:</source>
        <translation>设备中的BACnet ID：</translation>
    </message>
    <message>
        <source>New BACnet ID</source>
        <translation>新BACnet ID</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Host name cannot be empty!</source>
        <translation>主机名不能为空！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>无效的IP地址</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>无效的子网掩码</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>无效的网关IP地址</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>IP/网关设置错误</translation>
    </message>
    <message>
        <source>Must assign a unique BACnet device ID number!</source>
        <translation>必须分配唯一的BACnet设备ID号！</translation>
    </message>
    <message>
        <source>Invalid BACnet device ID, it must be a whole number from 0 to %1!</source>
        <translation>无效的BACnet设备ID，必须为0到%1之间的整数！</translation>
    </message>
</context>
<context>
    <name>DevNetConfig</name>
    <message>
        <source>Configure via network</source>
        <translation>通过网络配置</translation>
    </message>
    <message>
        <source> Quit </source>
        <translation> 退出 </translation>
    </message>
    <message>
        <source>Use current certificates</source>
        <translation>使用当前证书</translation>
    </message>
    <message>
        <source>Use previous certificates</source>
        <translation>使用旧证书</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source> Connect </source>
        <translation> 连接 </translation>
    </message>
    <message>
        <source>Update Certificates</source>
        <translation>更新证书</translation>
    </message>
    <message>
        <source>Using previous certificates set, need renew to current certificates set.</source>
        <translation>正在使用旧证书组，需要更新为当前证书组。</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>更新密码</translation>
    </message>
    <message>
        <source>Update device password to the system configured current password</source>
        <translation>将设备密码更新为系统配置的当前密码</translation>
    </message>
    <message>
        <source>Device configure</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <source> Detect </source>
        <translation> 检测 </translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>闪烁</translation>
    </message>
    <message>
        <source> Save </source>
        <translation> 保存 </translation>
    </message>
    <message>
        <source> Reboot </source>
        <translation> 重启 </translation>
    </message>
    <message>
        <source>Quick restart the program</source>
        <translation>快速重启程序</translation>
    </message>
    <message>
        <source>Sys reboot</source>
        <translation>系统重启</translation>
    </message>
    <message>
        <source>Reboot system, slow and need half a minute</source>
        <translation>重启系统，较慢，约需半分钟</translation>
    </message>
    <message>
        <source>Factory Upgrade</source>
        <translation>工厂升级</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>在线更新</translation>
    </message>
    <message>
        <source> Template Config </source>
        <translation> 模板配置 </translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Read configure</source>
        <translation>读取配置</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>应用更改</translation>
    </message>
    <message>
        <source>IO state</source>
        <translation>IO状态</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>模块</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Query modules of the device</source>
        <translation>查询设备的模块</translation>
    </message>
    <message>
        <source>Bus Scan</source>
        <translation>总线扫描</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>IO values</source>
        <translation>IO值</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Module configure</source>
        <translation>模块配置</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Restore to factory init state</source>
        <translation>恢复到出厂初始状态</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>IO configure</source>
        <translation>IO配置</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>全部读取</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Save SP list</source>
        <translation>保存SP列表</translation>
    </message>
    <message>
        <source>Export all sp list to a file.</source>
        <translation>将全部SP列表导出到文件。</translation>
    </message>
    <message>
        <source>DIO</source>
        <translation>DIO</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>键</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>AIO</source>
        <translation>AIO</translation>
    </message>
    <message>
        <source>String</source>
        <translation>字符串</translation>
    </message>
    <message>
        <source>Enum</source>
        <translation>枚举</translation>
    </message>
    <message>
        <source>Technical support information</source>
        <translation>技术支持信息</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Script in device</source>
        <translation>设备中的脚本</translation>
    </message>
    <message>
        <source>Query scripts of the device</source>
        <translation>查询设备的脚本</translation>
    </message>
    <message>
        <source>Apply to device</source>
        <translation>应用到设备</translation>
    </message>
    <message>
        <source>Basic configure</source>
        <translation>基本配置</translation>
    </message>
    <message>
        <source>Global timer number</source>
        <translation>全局定时器数量</translation>
    </message>
    <message>
        <source>Global variable number</source>
        <translation>全局变量数量</translation>
    </message>
    <message>
        <source>Script threads</source>
        <translation>脚本线程</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>脚本</translation>
    </message>
    <message>
        <source>Add a new lua script thread</source>
        <translation>添加新的Lua脚本线程</translation>
    </message>
    <message>
        <source>Modify lua script or stack size</source>
        <translation>修改Lua脚本或栈大小</translation>
    </message>
    <message>
        <source>Delete selected script thread</source>
        <translation>删除选中的脚本线程</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>Stack size</source>
        <translation>栈大小</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>触发器</translation>
    </message>
    <message>
        <source>Trigger scripts</source>
        <translation>触发脚本</translation>
    </message>
    <message>
        <source>Add a new trigger script</source>
        <translation>添加新的触发脚本</translation>
    </message>
    <message>
        <source>Edit selected trigger script</source>
        <translation>编辑选中的触发脚本</translation>
    </message>
    <message>
        <source>Delete selected trigger</source>
        <translation>删除选中的触发器</translation>
    </message>
    <message>
        <source>Script content</source>
        <translation>脚本内容</translation>
    </message>
    <message>
        <source>Trig events</source>
        <translation>触发事件</translation>
    </message>
    <message>
        <source>Add a trig event</source>
        <translation>添加触发事件</translation>
    </message>
    <message>
        <source>Edit a trig event</source>
        <translation>编辑触发事件</translation>
    </message>
    <message>
        <source>Delete selected trig event</source>
        <translation>删除选中的触发事件</translation>
    </message>
    <message>
        <source>SP type</source>
        <translation>SP类型</translation>
    </message>
    <message>
        <source>Module address</source>
        <translation>模块地址</translation>
    </message>
    <message>
        <source>SP Index</source>
        <translation>SP索引</translation>
    </message>
    <message>
        <source>Configure %1 via network</source>
        <translation>通过网络配置%1</translation>
    </message>
    <message>
        <source>Configure %1(GBK) via network</source>
        <translation>通过网络配置%1(GBK)</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Device configure export to template</source>
        <translation>将设备配置导出为模板</translation>
    </message>
    <message>
        <source>Import configure from a template</source>
        <translation>从模板导入配置</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source> no return.</source>
        <translation> 无响应。</translation>
    </message>
    <message>
        <source> return error code %1.</source>
        <translation> 返回错误码 %1。</translation>
    </message>
    <message>
        <source>Query device categorys</source>
        <translation>查询设备类别</translation>
    </message>
    <message>
        <source>Query category%1 sub%2</source>
        <translation>查询类别%1子类%2</translation>
    </message>
    <message>
        <source>Query category%1 sub%2 type%3</source>
        <translation>查询类别%1子类%2类型%3</translation>
    </message>
    <message>
        <source>Query run state number</source>
        <translation>查询运行状态数量</translation>
    </message>
    <message>
        <source>Read run state</source>
        <translation>读取运行状态</translation>
    </message>
    <message>
        <source>Reading device configures...</source>
        <translation>正在读取设备配置...</translation>
    </message>
    <message>
        <source>Device return json data format error</source>
        <translation>设备返回的JSON数据格式错误</translation>
    </message>
    <message>
        <source>Set configure file name to save</source>
        <translation>设置要保存的配置文件名</translation>
    </message>
    <message>
        <source>Device configure file(*.json)</source>
        <translation>设备配置文件(*.json)</translation>
    </message>
    <message>
        <source>Cannot open file to write.</source>
        <translation>无法打开文件进行写入。</translation>
    </message>
    <message>
        <source>Select json template file</source>
        <translation>选择JSON模板文件</translation>
    </message>
    <message>
        <source>Template Files(*.cfg *.json)</source>
        <translation>模板文件(*.cfg *.json)</translation>
    </message>
    <message>
        <source>Sending device configures...</source>
        <translation>正在发送设备配置...</translation>
    </message>
    <message>
        <source>Configuration template applied!</source>
        <translation>配置模板已应用！</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>An SNMP v3 user record has %1 bytes.</source>
        <translation>一条SNMP v3用户记录为%1字节。</translation>
    </message>
    <message>
        <source>Another request is still waiting for its reply.</source>
        <translation>另一个请求仍在等待应答。</translation>
    </message>
    <message>
        <source>Add snmp v3 user no return.</source>
        <translation>添加SNMP v3用户无响应。</translation>
    </message>
    <message>
        <source>Add snmp v3 user return error code %1</source>
        <translation>添加SNMP v3用户返回错误码%1</translation>
    </message>
    <message>
        <source>Add snmp v3 user</source>
        <translation>添加SNMP v3用户</translation>
    </message>
    <message>
        <source>Clear snmp v3 user have no return.</source>
        <translation>清除SNMP v3用户无响应。</translation>
    </message>
    <message>
        <source>Clear snmp v3 user return error code %1</source>
        <translation>清除SNMP v3用户返回错误码%1</translation>
    </message>
    <message>
        <source>Clear snmp v3 user</source>
        <translation>清除SNMP v3用户</translation>
    </message>
    <message>
        <source>Sending email, wait 2 minutes at most...</source>
        <translation>正在发送邮件，最多等待2分钟...</translation>
    </message>
    <message>
        <source>Return data length error.</source>
        <translation>返回数据长度错误。</translation>
    </message>
    <message>
        <source>Send test email return data too long.</source>
        <translation>发送测试邮件返回的数据过长。</translation>
    </message>
    <message>
        <source>Send test email return error code %1</source>
        <translation>发送测试邮件返回错误码%1</translation>
    </message>
    <message>
        <source>Send test email have no return.</source>
        <translation>发送测试邮件无响应。</translation>
    </message>
    <message>
        <source>Send test email</source>
        <translation>发送测试邮件</translation>
    </message>
    <message>
        <source>Renew cert%1</source>
        <translation>更新证书%1</translation>
    </message>
    <message>
        <source>Renew cert%1 no return.</source>
        <translation>更新证书%1无响应。</translation>
    </message>
    <message>
        <source>Renew cert%1 return error code %2.</source>
        <translation>更新证书%1返回错误码%2。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>After renew to current certificates, device will disconnect.All changes not saved will lost.  Continue? </source>
        <translation>更新为当前证书后，设备将断开连接，所有未保存的更改都将丢失。是否继续？ </translation>
    </message>
    <message>
        <source>Renew configure certificates...</source>
        <translation>正在更新配置证书...</translation>
    </message>
    <message>
        <source>Apply new certificates no return.</source>
        <translation>应用新证书无响应。</translation>
    </message>
    <message>
        <source>Apply new certificates return error code %1.</source>
        <translation>应用新证书返回错误码%1。</translation>
    </message>
    <message>
        <source>Apply new certificates</source>
        <translation>应用新证书</translation>
    </message>
    <message>
        <source>The password used by all devices in the current project has not been set yet. Please set it in the system menu of the main interface.</source>
        <translation>当前项目中所有设备使用的密码尚未设置。请在主界面的系统菜单中设置。</translation>
    </message>
    <message>
        <source>The current password is longer than %1 bytes, which a device cannot take.</source>
        <translation>当前密码超过%1字节，设备无法接受。</translation>
    </message>
    <message>
        <source>Change device password to current used password? </source>
        <translation>将设备密码更改为当前使用的密码？ </translation>
    </message>
    <message>
        <source>Change password no return.</source>
        <translation>更改密码无响应。</translation>
    </message>
    <message>
        <source>Change password return error code %1.</source>
        <translation>更改密码返回错误码%1。</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Select upgrade file</source>
        <translation>选择升级文件</translation>
    </message>
    <message>
        <source>IOS Files(*.elf *.bin)</source>
        <translation>IOS文件(*.elf *.bin)</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation>无法打开文件%1。</translation>
    </message>
    <message>
        <source>The upgrade file %1 is larger than %2 MiB.</source>
        <translation>升级文件%1大于%2 MiB。</translation>
    </message>
    <message>
        <source>The upgrade file %1 is empty.</source>
        <translation>升级文件%1为空。</translation>
    </message>
    <message>
        <source>Sending device IOS file...</source>
        <translation>正在发送设备IOS文件...</translation>
    </message>
    <message>
        <source>Send upgrade file block %1 no return.</source>
        <translation>发送升级文件块%1无响应。</translation>
    </message>
    <message>
        <source>Send upgrade file block %1 return error code %2.</source>
        <translation>发送升级文件块%1返回错误码%2。</translation>
    </message>
    <message>
        <source>Send upgrade file block %1</source>
        <translation>发送升级文件块%1</translation>
    </message>
    <message>
        <source>Verify the IOS file...</source>
        <translation>正在校验IOS文件...</translation>
    </message>
    <message>
        <source>Upgrade file send to device, reboot to apply!</source>
        <translation>升级文件已发送到设备，重启后生效！</translation>
    </message>
    <message>
        <source>Upgrade file verify no return.</source>
        <translation>升级文件校验无响应。</translation>
    </message>
    <message>
        <source>Upgrade file verify fail, abort!</source>
        <translation>升级文件校验失败，已中止！</translation>
    </message>
    <message>
        <source>Upgrade file verify return error code %2.</source>
        <translation>升级文件校验返回错误码%2。</translation>
    </message>
    <message>
        <source>Upgrade file verify</source>
        <translation>升级文件校验</translation>
    </message>
    <message>
        <source>The online update site is not set (Config/UpdateSite in quorin.ini).</source>
        <translation>未设置在线更新站点(quorin.ini中的Config/UpdateSite)。</translation>
    </message>
    <message>
        <source>Contacting update site...</source>
        <translation>正在连接更新站点...</translation>
    </message>
    <message>
        <source>Query update command have no return.</source>
        <translation>查询更新命令无响应。</translation>
    </message>
    <message>
        <source>Query update command return error code %1</source>
        <translation>查询更新命令返回错误码%1</translation>
    </message>
    <message>
        <source>Query update command</source>
        <translation>查询更新命令</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>没有可用的更新。</translation>
    </message>
    <message>
        <source>Normally, there is no need to update the product if it is running properly. Online upgrades are a risky operation and may cause your device unusable. Only proceed with the upgrade if you have received a notification from us or have already communicated with our technical support team via email.<byte value="xd"/>
%1 parts will be updated, vendor information is:<byte value="xd"/>
%2</source>
        <translation>产品运行正常时，通常无需更新。在线升级是有风险的操作，可能导致设备无法使用。仅当您收到我们的通知，或已通过邮件与我们的技术支持团队沟通过时，才进行升级。<byte value="xd"/>
将更新%1个部件，供应商信息：<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Downloading part %1...</source>
        <translation>正在下载部件%1...</translation>
    </message>
    <message>
        <source>Downloading part%1 no return!</source>
        <translation>下载部件%1无响应！</translation>
    </message>
    <message>
        <source>Downloading part%1 return error code %2</source>
        <translation>下载部件%1返回错误码%2</translation>
    </message>
    <message>
        <source>Downloading part%1</source>
        <translation>下载部件%1</translation>
    </message>
    <message>
        <source>Downloading part%1 file %2 failed!</source>
        <translation>下载部件%1的文件%2失败！</translation>
    </message>
    <message>
        <source>Applying updates...</source>
        <translation>正在应用更新...</translation>
    </message>
    <message>
        <source>Applying updates no return!</source>
        <translation>应用更新无响应！</translation>
    </message>
    <message>
        <source>Applying updates return error code %1</source>
        <translation>应用更新返回错误码%1</translation>
    </message>
    <message>
        <source>Applying updates</source>
        <translation>应用更新</translation>
    </message>
    <message>
        <source>Updates applied to device, reboot to take effect!</source>
        <translation>更新已应用到设备，重启后生效！</translation>
    </message>
    <message>
        <source>Update config %1 success,%2 failed.</source>
        <translation>更新配置：成功%1项，失败%2项。</translation>
    </message>
    <message>
        <source>Device configure saved.</source>
        <translation>设备配置已保存。</translation>
    </message>
    <message>
        <source>Save configure return error code %1.</source>
        <translation>保存配置返回错误码%1。</translation>
    </message>
    <message>
        <source>Save configure no return.</source>
        <translation>保存配置无响应。</translation>
    </message>
    <message>
        <source>Device configure saved and rebooting!</source>
        <translation>设备配置已保存，正在重启！</translation>
    </message>
    <message>
        <source>Device system rebooting, wait at least 1 minute !</source>
        <translation>设备系统正在重启，请至少等待1分钟！</translation>
    </message>
    <message>
        <source>Stop blink</source>
        <translation>停止闪烁</translation>
    </message>
    <message>
        <source>Control device start/stop blink return error code %1.</source>
        <translation>控制设备开始/停止闪烁返回错误码%1。</translation>
    </message>
    <message>
        <source>Control device start/stop blink no return.</source>
        <translation>控制设备开始/停止闪烁无响应。</translation>
    </message>
    <message>
        <source>Value change trig</source>
        <translation>值变化触发</translation>
    </message>
    <message>
        <source>Alarm change trig</source>
        <translation>告警变化触发</translation>
    </message>
    <message>
        <source>Threshold trig</source>
        <translation>阈值触发</translation>
    </message>
    <message>
        <source>, High threshold:%1</source>
        <translation>，上限阈值：%1</translation>
    </message>
    <message>
        <source>, Low threshold:%1</source>
        <translation>，下限阈值：%1</translation>
    </message>
    <message>
        <source>The dialog is closing.</source>
        <translation>对话框正在关闭。</translation>
    </message>
    <message>
        <source>Max fixed lua threads %1<byte value="xd"/>
Max triggers %2<byte value="xd"/>
Max condition numbers %3<byte value="xd"/>
Enabled lua threads %4<byte value="xd"/>
Enabled triggers %5<byte value="xd"/>
Enabled trig conditions %6<byte value="xd"/>
</source>
        <translation>固定Lua线程最大数 %1<byte value="xd"/>
触发器最大数 %2<byte value="xd"/>
条件最大数 %3<byte value="xd"/>
已启用Lua线程 %4<byte value="xd"/>
已启用触发器 %5<byte value="xd"/>
已启用触发条件 %6<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Reading scripts from the device...</source>
        <translation>正在从设备读取脚本...</translation>
    </message>
    <message>
        <source>Reach max script limit, cannot add more script!</source>
        <translation>已达到脚本数量上限，无法再添加脚本！</translation>
    </message>
    <message>
        <source>Delete script %1?</source>
        <translation>删除脚本%1？</translation>
    </message>
    <message>
        <source>Reach max trigger limit, cannot add more trigger!</source>
        <translation>已达到触发器数量上限，无法再添加触发器！</translation>
    </message>
    <message>
        <source>Delete trigger %1?</source>
        <translation>删除触发器%1？</translation>
    </message>
    <message>
        <source>Only DIO and AIO conditions can be edited.</source>
        <translation>只能编辑DIO和AIO条件。</translation>
    </message>
    <message>
        <source>Delete current selected trig%1 condition?</source>
        <translation>删除当前选中的触发器%1条件？</translation>
    </message>
    <message>
        <source>Writing scripts to the device...</source>
        <translation>正在向设备写入脚本...</translation>
    </message>
    <message>
        <source>Query device json configure</source>
        <translation>查询设备JSON配置</translation>
    </message>
    <message>
        <source>The device reports a configuration of %1 bytes, more than the %2 bytes this tool reads.</source>
        <translation>设备报告的配置为%1字节，超过本工具可读取的%2字节。</translation>
    </message>
    <message>
        <source>Read device json configure block %1</source>
        <translation>读取设备JSON配置块%1</translation>
    </message>
    <message>
        <source> returned %1 data bytes, %2 asked.</source>
        <translation> 返回%1数据字节，请求%2字节。</translation>
    </message>
    <message>
        <source>Send device json configure block %1</source>
        <translation>发送设备JSON配置块%1</translation>
    </message>
    <message>
        <source>Apply device json configure</source>
        <translation>应用设备JSON配置</translation>
    </message>
    <message>
        <source>Read fixed script%1 file block %2</source>
        <translation>读取固定脚本%1文件块%2</translation>
    </message>
    <message>
        <source>Read trigger script%1 file block %2</source>
        <translation>读取触发脚本%1文件块%2</translation>
    </message>
    <message>
        <source> not read: a script holds at most %1 bytes.</source>
        <translation> 未读取：脚本最多%1字节。</translation>
    </message>
    <message>
        <source>Read device script setting</source>
        <translation>读取设备脚本设置</translation>
    </message>
    <message>
        <source>Read fixed script%1 stack size</source>
        <translation>读取固定脚本%1栈大小</translation>
    </message>
    <message>
        <source>Read trigger event(start%1,%2)</source>
        <translation>读取触发事件(起始%1，%2)</translation>
    </message>
    <message>
        <source>Write fixed script%1 file block %2</source>
        <translation>写入固定脚本%1文件块%2</translation>
    </message>
    <message>
        <source>Write trigger script%1 file block %2</source>
        <translation>写入触发脚本%1文件块%2</translation>
    </message>
    <message>
        <source>trigger %1 (%2 conditions)</source>
        <translation>触发器%1(%2个条件)</translation>
    </message>
    <message>
        <source>Conditions of triggers without a script were not written: %1.</source>
        <translation>没有脚本的触发器的条件未写入：%1。</translation>
    </message>
    <message>
        <source>The device takes at most %1 trigger conditions; not written: %2.</source>
        <translation>设备最多接受%1个触发条件；未写入：%2。</translation>
    </message>
    <message>
        <source>Write fixed script%1 stack size</source>
        <translation>写入固定脚本%1栈大小</translation>
    </message>
    <message>
        <source>Write trig condition(%1,%2)</source>
        <translation>写入触发条件(%1，%2)</translation>
    </message>
    <message>
        <source>Write script settings</source>
        <translation>写入脚本设置</translation>
    </message>
    <message>
        <source>Read configure file(%1) block %2 holds %3 bytes, 512 expected.</source>
        <translation>读取配置文件(%1)的块%2为%3字节，应为512字节。</translation>
    </message>
    <message>
        <source>Cannot open certificate file %1.</source>
        <translation>无法打开证书文件%1。</translation>
    </message>
    <message>
        <source>Certificate file %1 is empty.</source>
        <translation>证书文件%1为空。</translation>
    </message>
    <message>
        <source>%1 is not a PEM certificate.</source>
        <translation>%1不是PEM证书。</translation>
    </message>
    <message>
        <source>%1 is not a PEM private key.</source>
        <translation>%1不是PEM私钥。</translation>
    </message>
    <message>
        <source>The server key %1 does not belong to the server certificate %2.</source>
        <translation>服务器密钥%1与服务器证书%2不匹配。</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set no return.</source>
        <translation>读取地址(%1)类型(%2)SP(%3)设置定义无响应。</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set return error code %4.</source>
        <translation>读取地址(%1)类型(%2)SP(%3)设置定义返回错误码%4。</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string no return.</source>
        <translation>读取地址(%1)类型(%2)SP(%3)枚举字符串无响应。</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string return error code %4.</source>
        <translation>读取地址(%1)类型(%2)SP(%3)枚举字符串返回错误码%4。</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg no return.</source>
        <translation>读取地址(%1)类型(%2)SP(%3)全部配置值无响应。</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg return error code %4.</source>
        <translation>读取地址(%1)类型(%2)SP(%3)全部配置值返回错误码%4。</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value no return.</source>
        <translation>读取地址(%1)类型(%2)SP(%3)配置(%4)的值无响应。</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value return error code %5.</source>
        <translation>读取地址(%1)类型(%2)SP(%3)配置(%4)的值返回错误码%5。</translation>
    </message>
    <message>
        <source>Reading module%1 configures...</source>
        <translation>正在读取模块%1的配置...</translation>
    </message>
    <message>
        <source>The settings of %1 were not all read. Read them with &quot;Read all&quot; first.</source>
        <translation>%1的设置未全部读取。请先用“全部读取”读取。</translation>
    </message>
    <message>
        <source>Set module(%1) save flag return error code %2.</source>
        <translation>设置模块(%1)保存标志返回错误码%2。</translation>
    </message>
    <message>
        <source>Set module(%1) save flag no return.</source>
        <translation>设置模块(%1)保存标志无响应。</translation>
    </message>
    <message>
        <source>Write configures of %1 failed.</source>
        <translation>写入%1的配置失败。</translation>
    </message>
    <message>
        <source>SP list file name to save</source>
        <translation>要保存的SP列表文件名</translation>
    </message>
    <message>
        <source>SP list file(*.sps)</source>
        <translation>SP列表文件(*.sps)</translation>
    </message>
    <message>
        <source>Cannot open file %1 to save!</source>
        <translation>无法打开文件%1进行保存！</translation>
    </message>
    <message>
        <source>Query module list return error code %1.</source>
        <translation>查询模块列表返回错误码%1。</translation>
    </message>
    <message>
        <source>Query module list no return.</source>
        <translation>查询模块列表无响应。</translation>
    </message>
    <message>
        <source>Query module%1 return error code %2.</source>
        <translation>查询模块%1返回错误码%2。</translation>
    </message>
    <message>
        <source>Query module%1 info no return.</source>
        <translation>查询模块%1信息无响应。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Module%1 configure</source>
        <translation>模块%1配置</translation>
    </message>
    <message>
        <source>Reinit module%1 command success.</source>
        <translation>重新初始化模块%1命令成功。</translation>
    </message>
    <message>
        <source>Reinit module%1 return error code %2.</source>
        <translation>重新初始化模块%1返回错误码%2。</translation>
    </message>
    <message>
        <source>Reinit module%1 no return.</source>
        <translation>重新初始化模块%1无响应。</translation>
    </message>
    <message>
        <source>Restart the script module %1 success.</source>
        <translation>重新启动脚本模块%1成功。</translation>
    </message>
    <message>
        <source>Restart the script module %1 failed!</source>
        <translation>重新启动脚本模块%1失败！</translation>
    </message>
    <message>
        <source>Reading device configure...</source>
        <translation>正在读取设备配置...</translation>
    </message>
    <message>
        <source>Get module%1 item count return error code %2.</source>
        <translation>获取模块%1配置项数量返回错误码%2。</translation>
    </message>
    <message>
        <source>Get module%1 item count no return.</source>
        <translation>获取模块%1配置项数量无响应。</translation>
    </message>
    <message>
        <source>Applying configure changes...</source>
        <translation>正在应用配置更改...</translation>
    </message>
    <message>
        <source>Change module%1 configure item %2 failed.</source>
        <translation>修改模块%1配置项%2失败。</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value return error code %3.</source>
        <translation>查询模块%1 IO(%2)值返回错误码%3。</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value no return.</source>
        <translation>查询模块%1 IO(%2)值无响应。</translation>
    </message>
    <message>
        <source>Read configure file(%1) no return.</source>
        <translation>读取配置文件(%1)无响应。</translation>
    </message>
    <message>
        <source>Read configure file(%1) return error code %2.</source>
        <translation>读取配置文件(%1)返回错误码%2。</translation>
    </message>
    <message>
        <source>Read file(%1) info no return.</source>
        <translation>读取文件(%1)信息无响应。</translation>
    </message>
    <message>
        <source>Read file(%1) info return error code %2.</source>
        <translation>读取文件(%1)信息返回错误码%2。</translation>
    </message>
    <message>
        <source>, Main configure</source>
        <translation>的主要配置</translation>
    </message>
    <message>
        <source>Change device current category return error code %1.</source>
        <translation>更改设备当前类别返回错误码%1。</translation>
    </message>
    <message>
        <source>Change device current category no return.</source>
        <translation>更改设备当前类别无响应。</translation>
    </message>
    <message>
        <source>Configure has changed. select Yes to save or No to discard.</source>
        <translation>配置已更改。选择“是”保存，选择“否”放弃。</translation>
    </message>
    <message>
        <source>Get string doesn&apos;t finish all.</source>
        <translation>未能获取全部字符串。</translation>
    </message>
    <message>
        <source>Read configure item%1 no return.</source>
        <translation>读取配置项%1无响应。</translation>
    </message>
    <message>
        <source>Read configure item%1 return error code %2.</source>
        <translation>读取配置项%1返回错误码%2。</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string no return.</source>
        <translation>读取配置项%1枚举字符串无响应。</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string return error code %2.</source>
        <translation>读取配置项%1枚举字符串返回错误码%2。</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value no return.</source>
        <translation>读取配置项%1的值无响应。</translation>
    </message>
    <message>
        <source>Read configure item%1 value return error code %2.</source>
        <translation>读取配置项%1的值返回错误码%2。</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info no return.</source>
        <translation>读取配置项%1的文件信息无响应。</translation>
    </message>
    <message>
        <source>Read configure item%1 file info return error code %2.</source>
        <translation>读取配置项%1的文件信息返回错误码%2。</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 return error code %3.</source>
        <translation>读取模块%1配置项%2返回错误码%3。</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 no return.</source>
        <translation>读取模块%1配置项%2无响应。</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string return error code %3.</source>
        <translation>读取模块%1配置项%2枚举字符串返回错误码%3。</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string no return.</source>
        <translation>读取模块%1配置项%2枚举字符串无响应。</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 value return error code %3.</source>
        <translation>读取模块%1配置项%2的值返回错误码%3。</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2&apos;s value no return.</source>
        <translation>读取模块%1配置项%2的值无响应。</translation>
    </message>
    <message>
        <source>Change device current category</source>
        <translation>更改设备当前类别</translation>
    </message>
    <message>
        <source>Change device current category: the device confirmed category %1 instead of %2.</source>
        <translation>更改设备当前类别：设备确认的类别为%1，而不是%2。</translation>
    </message>
    <message>
        <source>Read configure item%1</source>
        <translation>读取配置项%1</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string</source>
        <translation>读取配置项%1枚举字符串</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value</source>
        <translation>读取配置项%1的值</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info</source>
        <translation>读取配置项%1的文件信息</translation>
    </message>
    <message>
        <source>Read %1 of %2 items.</source>
        <translation>已读取%2项中的%1项。</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set</source>
        <translation>读取地址(%1)类型(%2)SP(%3)设置定义</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string</source>
        <translation>读取地址(%1)类型(%2)SP(%3)枚举字符串</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg</source>
        <translation>读取地址(%1)类型(%2)SP(%3)全部配置值</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value</source>
        <translation>读取地址(%1)类型(%2)SP(%3)配置(%4)的值</translation>
    </message>
    <message>
        <source>The modules hold %1 %2 points in all, but SP numbers go only up to 65535. Nothing was read.</source>
        <translation>模块共有%1个%2点，但SP编号最大只到65535。未读取任何内容。</translation>
    </message>
    <message>
        <source>The device stopped answering. The settings of %1 were not read.</source>
        <translation>设备已停止响应。未读取%1的设置。</translation>
    </message>
    <message>
        <source>The settings of %1 were not read.</source>
        <translation>未读取%1的设置。</translation>
    </message>
    <message>
        <source>Set module(%1) save flag</source>
        <translation>设置模块(%1)保存标志</translation>
    </message>
    <message>
        <source>Query module list</source>
        <translation>查询模块列表</translation>
    </message>
    <message>
        <source>Query module%1 info</source>
        <translation>查询模块%1信息</translation>
    </message>
    <message>
        <source>Reinit module%1</source>
        <translation>重新初始化模块%1</translation>
    </message>
    <message>
        <source>Get module%1 item count</source>
        <translation>获取模块%1配置项数量</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value</source>
        <translation>查询模块%1 IO(%2)值</translation>
    </message>
    <message>
        <source>Save configure</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>Save and quick reboot</source>
        <translation>保存并快速重启</translation>
    </message>
    <message>
        <source>System reboot</source>
        <translation>系统重启</translation>
    </message>
    <message>
        <source>Control device start/stop blink</source>
        <translation>控制设备开始/停止闪烁</translation>
    </message>
    <message>
        <source>These scripts hold characters the device&apos;s text encoding cannot carry: %1. Nothing was written.</source>
        <translation>以下脚本包含设备文本编码无法表示的字符：%1。未写入任何内容。</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2</source>
        <translation>读取模块%1配置项%2</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string</source>
        <translation>读取模块%1配置项%2枚举字符串</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2&apos;s value</source>
        <translation>读取模块%1配置项%2的值</translation>
    </message>
    <message>
        <source> not read: the scripts of one query hold at most %1 bytes in all, and no later script was read.</source>
        <translation> 未读取：一次查询的脚本总计最多%1字节，之后的脚本均未读取。</translation>
    </message>
    <message>
        <source>thread %1</source>
        <translation>线程%1</translation>
    </message>
    <message>
        <source>trigger %1</source>
        <translation>触发器%1</translation>
    </message>
    <message>
        <source>The script settings were not written: the device keeps its previous counts.</source>
        <translation>未写入脚本设置：设备保留之前的数量。</translation>
    </message>
    <message>
        <source>Read configure file(%1)</source>
        <translation>读取配置文件(%1)</translation>
    </message>
    <message>
        <source>Read file(%1) info</source>
        <translation>读取文件(%1)信息</translation>
    </message>
</context>
<context>
    <name>DeviceFileIo</name>
    <message>
        <source>Read device file failed.</source>
        <translation>读取设备文件失败。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Cannot open file %1 to save!</source>
        <translation>无法打开文件%1进行保存！</translation>
    </message>
    <message>
        <source>Failed to write all data to file %1. Written: %2 bytes, Expected: %3 bytes</source>
        <translation>未能将全部数据写入文件%1。已写入：%2字节，应为：%3字节</translation>
    </message>
    <message>
        <source>Cannot load file %1!</source>
        <translation>无法加载文件%1！</translation>
    </message>
    <message>
        <source>File %1 is too large for the device: %2 bytes, at most %3 bytes.</source>
        <translation>文件%1对设备来说太大：%2字节，最多%3字节。</translation>
    </message>
    <message>
        <source>Failed to read all data from file %1. Read: %2 bytes, Expected: %3 bytes</source>
        <translation>未能从文件%1读取全部数据。已读取：%2字节，应为：%3字节</translation>
    </message>
    <message>
        <source>An empty file cannot be written to the device; nothing was sent.</source>
        <translation>空文件无法写入设备，未发送任何内容。</translation>
    </message>
    <message>
        <source>%1 of %2 bytes arrived.</source>
        <translation>已收到%2字节中的%1字节。</translation>
    </message>
</context>
<context>
    <name>EditFixScript</name>
    <message>
        <source>Lua thread</source>
        <translation>Lua线程</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>索引：</translation>
    </message>
    <message>
        <source>Stack size</source>
        <translation>栈大小</translation>
    </message>
    <message>
        <source>Trigger script</source>
        <translation>触发脚本</translation>
    </message>
    <message>
        <source>Fix thread script</source>
        <translation>固定线程脚本</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Stack size should be a whole number from 1 to 2147483647.</source>
        <translation>栈大小应为1到2147483647之间的整数。</translation>
    </message>
</context>
<context>
    <name>EditTrigEvent</name>
    <message>
        <source>Trig condition</source>
        <translation>触发条件</translation>
    </message>
    <message>
        <source>SP Type</source>
        <translation>SP类型</translation>
    </message>
    <message>
        <source>DIO</source>
        <translation>DIO</translation>
    </message>
    <message>
        <source>AIO</source>
        <translation>AIO</translation>
    </message>
    <message>
        <source>Module address(0 if main)</source>
        <translation>模块地址(主机为0)</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>SP index(Start 1)</source>
        <translation>SP索引(从1开始)</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>DIO trig condition</source>
        <translation>DIO触发条件</translation>
    </message>
    <message>
        <source>Value change trig</source>
        <translation>值变化触发</translation>
    </message>
    <message>
        <source>Warn level change trig</source>
        <translation>告警级别变化触发</translation>
    </message>
    <message>
        <source>AIO trig condition</source>
        <translation>AIO触发条件</translation>
    </message>
    <message>
        <source>Cross threshold trig</source>
        <translation>越过阈值触发</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>High</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>下限</translation>
    </message>
    <message>
        <source>Trig condition for trigger %1</source>
        <translation>触发器%1的触发条件</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Module address should be a whole number from 0 to 65535.</source>
        <translation>模块地址应为0到65535之间的整数。</translation>
    </message>
    <message>
        <source>SP index should be a whole number from 1 to 65535.</source>
        <translation>SP索引应为1到65535之间的整数。</translation>
    </message>
    <message>
        <source>Threshold values should be finite numbers.</source>
        <translation>阈值应为有限数值。</translation>
    </message>
    <message>
        <source>Threshold high value should great than low value!</source>
        <translation>阈值上限应大于下限！</translation>
    </message>
</context>
<context>
    <name>InitPassword</name>
    <message>
        <source>Set security password</source>
        <translation>设置安全密码</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>重复密码</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Password required!</source>
        <translation>需要输入密码！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Password input is different!</source>
        <translation>两次输入的密码不一致！</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Password error!</source>
        <translation>密码错误！</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Device configuration tool</source>
        <translation>设备配置工具</translation>
    </message>
    <message>
        <source>Broadcast Search</source>
        <translation>广播搜索</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>网络接口</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>First setup</source>
        <translation>首次设置</translation>
    </message>
    <message>
        <source>Sync time</source>
        <translation>同步时间</translation>
    </message>
    <message>
        <source>Add a device group</source>
        <translation>添加设备分组</translation>
    </message>
    <message>
        <source>Edit the group name</source>
        <translation>编辑分组名称</translation>
    </message>
    <message>
        <source>Delete current group</source>
        <translation>删除当前分组</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>configure version</source>
        <translation>配置版本</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>IOS date</source>
        <translation>IOS日期</translation>
    </message>
    <message>
        <source>device time</source>
        <translation>设备时间</translation>
    </message>
    <message>
        <source>Serial port settings</source>
        <translation>串口设置</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>115200</source>
        <translation>115200</translation>
    </message>
    <message>
        <source>57600</source>
        <translation>57600</translation>
    </message>
    <message>
        <source>38400</source>
        <translation>38400</translation>
    </message>
    <message>
        <source>19200</source>
        <translation>19200</translation>
    </message>
    <message>
        <source>9600</source>
        <translation>9600</translation>
    </message>
    <message>
        <source>8 data bits, 1 stop bits, No parity</source>
        <translation>8位数据位，1位停止位，无校验</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Read configure</source>
        <translation>读取配置</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>应用更改</translation>
    </message>
    <message>
        <source>quorin</source>
        <translation>quorin</translation>
    </message>
    <message>
        <source>Configure mode</source>
        <translation>配置模式</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>About quorin</source>
        <translation>关于quorin</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Configure via network</source>
        <translation>通过网络配置</translation>
    </message>
    <message>
        <source>Configure via COM</source>
        <translation>通过串口配置</translation>
    </message>
    <message>
        <source>ASCII text to bin file</source>
        <translation>ASCII文本转二进制文件</translation>
    </message>
    <message>
        <source>XOAUTH2 token utility</source>
        <translation>XOAUTH2令牌工具</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>主机名</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>温度单位</translation>
    </message>
    <message>
        <source>Enable a manual IPv6 address</source>
        <translation>启用手动IPv6地址</translation>
    </message>
    <message>
        <source>Manual IPv6 address</source>
        <translation>手动IPv6地址</translation>
    </message>
    <message>
        <source>IPv6 prefix length</source>
        <translation>IPv6前缀长度</translation>
    </message>
    <message>
        <source>Manual IPv6 gateway</source>
        <translation>手动IPv6网关</translation>
    </message>
    <message>
        <source>Manual IPv6 DNS</source>
        <translation>手动IPv6 DNS</translation>
    </message>
    <message>
        <source>IPv4 enable</source>
        <translation>启用IPv4</translation>
    </message>
    <message>
        <source>IPv4 DHCP enable</source>
        <translation>启用IPv4 DHCP</translation>
    </message>
    <message>
        <source>IPv4 DHCP DNS enable</source>
        <translation>启用IPv4 DHCP DNS</translation>
    </message>
    <message>
        <source>Host IPv4 address</source>
        <translation>主机IPv4地址</translation>
    </message>
    <message>
        <source>IPv4 DNS server</source>
        <translation>IPv4 DNS服务器</translation>
    </message>
    <message>
        <source>Enable NTP synchronize time</source>
        <translation>启用NTP时间同步</translation>
    </message>
    <message>
        <source>NTP server</source>
        <translation>NTP服务器</translation>
    </message>
    <message>
        <source>NTP port</source>
        <translation>NTP端口</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Enable Modbus TCP</source>
        <translation>启用Modbus TCP</translation>
    </message>
    <message>
        <source>Modbus Tcp port(502)</source>
        <translation>Modbus TCP端口(502)</translation>
    </message>
    <message>
        <source>Modbus TCP mode</source>
        <translation>Modbus TCP模式</translation>
    </message>
    <message>
        <source>Modbus TCP server IP for client mode</source>
        <translation>客户端模式下的Modbus TCP服务器IP</translation>
    </message>
    <message>
        <source>Modbus TCP idle timeout(minutes)</source>
        <translation>Modbus TCP空闲超时(分钟)</translation>
    </message>
    <message>
        <source>Enable BACnet</source>
        <translation>启用BACnet</translation>
    </message>
    <message>
        <source>BACnet device ID</source>
        <translation>BACnet设备ID</translation>
    </message>
    <message>
        <source>Report interval(seconds)</source>
        <translation>上报间隔(秒)</translation>
    </message>
    <message>
        <source>Trusted ca-bundle</source>
        <translation>受信任的CA证书包</translation>
    </message>
    <message>
        <source>Enable IFTTT</source>
        <translation>启用IFTTT</translation>
    </message>
    <message>
        <source>IFTTT WebHooks key</source>
        <translation>IFTTT WebHooks密钥</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Hardware sub version</source>
        <translation>硬件子版本</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Software sub version</source>
        <translation>软件子版本</translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation>固件日期</translation>
    </message>
    <message>
        <source>Secure configure port(Re-find after change)</source>
        <translation>安全配置端口(修改后需重新查找)</translation>
    </message>
    <message>
        <source>Script license amount</source>
        <translation>脚本授权数量</translation>
    </message>
    <message>
        <source>Power on DO state set method</source>
        <translation>上电DO状态设置方式</translation>
    </message>
    <message>
        <source>DO1 default value</source>
        <translation>DO1默认值</translation>
    </message>
    <message>
        <source>DO2 default value</source>
        <translation>DO2默认值</translation>
    </message>
    <message>
        <source>DO3 default value</source>
        <translation>DO3默认值</translation>
    </message>
    <message>
        <source>DO4 default value</source>
        <translation>DO4默认值</translation>
    </message>
    <message>
        <source>AI1 linear convert</source>
        <translation>AI1线性转换</translation>
    </message>
    <message>
        <source>AI2 linear convert</source>
        <translation>AI2线性转换</translation>
    </message>
    <message>
        <source>AI3 linear convert</source>
        <translation>AI3线性转换</translation>
    </message>
    <message>
        <source>AI4 linear convert</source>
        <translation>AI4线性转换</translation>
    </message>
    <message>
        <source>AI5 linear convert</source>
        <translation>AI5线性转换</translation>
    </message>
    <message>
        <source>AI6 linear convert</source>
        <translation>AI6线性转换</translation>
    </message>
    <message>
        <source>AI7 linear convert</source>
        <translation>AI7线性转换</translation>
    </message>
    <message>
        <source>AI8 linear convert</source>
        <translation>AI8线性转换</translation>
    </message>
    <message>
        <source>State led for center type</source>
        <translation>中心类型状态指示灯</translation>
    </message>
    <message>
        <source>TCP center 1 server</source>
        <translation>TCP中心1服务器</translation>
    </message>
    <message>
        <source>TCP center 1 port</source>
        <translation>TCP中心1端口</translation>
    </message>
    <message>
        <source>TCP center 1 comm key</source>
        <translation>TCP中心1通信密钥</translation>
    </message>
    <message>
        <source>TCP center 1 connect type</source>
        <translation>TCP中心1连接类型</translation>
    </message>
    <message>
        <source>TCP center 1 force CA check</source>
        <translation>TCP中心1强制CA校验</translation>
    </message>
    <message>
        <source>TCP center 1 TLS verify type</source>
        <translation>TCP中心1 TLS验证类型</translation>
    </message>
    <message>
        <source>TCP center 1 root CA file</source>
        <translation>TCP中心1根CA文件</translation>
    </message>
    <message>
        <source>TCP center 1 client certificate</source>
        <translation>TCP中心1客户端证书</translation>
    </message>
    <message>
        <source>TCP center 1 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 1 client key&quot;.</extracomment>
        <translation>TCP中心1客户端密钥文件</translation>
    </message>
    <message>
        <source>TCP center 1 key file password</source>
        <translation>TCP中心1密钥文件密码</translation>
    </message>
    <message>
        <source>TCP center 1 location comment</source>
        <translation>TCP中心1位置备注</translation>
    </message>
    <message>
        <source>TCP center 2 server</source>
        <translation>TCP中心2服务器</translation>
    </message>
    <message>
        <source>TCP center 2 port</source>
        <translation>TCP中心2端口</translation>
    </message>
    <message>
        <source>TCP center 2 comm key</source>
        <translation>TCP中心2通信密钥</translation>
    </message>
    <message>
        <source>TCP center 2 connect type</source>
        <translation>TCP中心2连接类型</translation>
    </message>
    <message>
        <source>TCP center 2 force CA check</source>
        <translation>TCP中心2强制CA校验</translation>
    </message>
    <message>
        <source>TCP ceter 2 TLS verify type</source>
        <extracomment>Shown for the device name &quot;TCP center 2 TLS verify type&quot;.</extracomment>
        <translation>TCP中心2 TLS验证类型</translation>
    </message>
    <message>
        <source>TCP center 2 root CA file</source>
        <translation>TCP中心2根CA文件</translation>
    </message>
    <message>
        <source>TCP center 2 client certificate</source>
        <translation>TCP中心2客户端证书</translation>
    </message>
    <message>
        <source>TCP center 2 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 2 client key&quot;.</extracomment>
        <translation>TCP中心2客户端密钥文件</translation>
    </message>
    <message>
        <source>TCP center 2 key file password</source>
        <translation>TCP中心2密钥文件密码</translation>
    </message>
    <message>
        <source>TCP center 2 location comment</source>
        <translation>TCP中心2位置备注</translation>
    </message>
    <message>
        <source>Enable SNMP</source>
        <translation>启用SNMP</translation>
    </message>
    <message>
        <source>System description</source>
        <translation>系统描述</translation>
    </message>
    <message>
        <source>System location</source>
        <translation>系统位置</translation>
    </message>
    <message>
        <source>IPv4 readonly SNMP v1/v2 community</source>
        <translation>IPv4只读SNMP v1/v2团体名</translation>
    </message>
    <message>
        <source>IPv4 read/write SNMP v1/v2 community</source>
        <translation>IPv4读写SNMP v1/v2团体名</translation>
    </message>
    <message>
        <source>IPv6 readonly SNMP v1/v2 community</source>
        <translation>IPv6只读SNMP v1/v2团体名</translation>
    </message>
    <message>
        <source>IPv6 read/write SNMP v1/v2 community</source>
        <translation>IPv6读写SNMP v1/v2团体名</translation>
    </message>
    <message>
        <source>SNMP v3 users</source>
        <translation>SNMP v3用户</translation>
    </message>
    <message>
        <source>SNMP configure file(Expert only)</source>
        <translation>SNMP配置文件(仅限专家)</translation>
    </message>
    <message>
        <source>Enable SNMP trap</source>
        <translation>启用SNMP Trap</translation>
    </message>
    <message>
        <source>Enable timely SNMP trap</source>
        <translation>启用定时SNMP Trap</translation>
    </message>
    <message>
        <source>SNMP trap version</source>
        <translation>SNMP Trap版本</translation>
    </message>
    <message>
        <source>SNMP trap host(&lt;IP&gt;:162)</source>
        <translation>SNMP Trap主机(&lt;IP&gt;:162)</translation>
    </message>
    <message>
        <source>SNMP v2c trap community</source>
        <translation>SNMP v2c Trap团体名</translation>
    </message>
    <message>
        <source>SNMP v3 trap security name</source>
        <translation>SNMP v3 Trap安全名</translation>
    </message>
    <message>
        <source>SNMP v3 trap authenticate mode</source>
        <translation>SNMP v3 Trap认证方式</translation>
    </message>
    <message>
        <source>SNMP v3 trap authenticate password</source>
        <translation>SNMP v3 Trap认证密码</translation>
    </message>
    <message>
        <source>SNMP v3 trap privilege mode</source>
        <translation>SNMP v3 Trap加密方式</translation>
    </message>
    <message>
        <source>SNMP v3 trap privilege password</source>
        <translation>SNMP v3 Trap加密密码</translation>
    </message>
    <message>
        <source>SNMP v3 trap receiver engine ID</source>
        <translation>SNMP v3 Trap接收方引擎ID</translation>
    </message>
    <message>
        <source>Event use SNMP inform</source>
        <translation>事件使用SNMP Inform</translation>
    </message>
    <message>
        <source>SNMP inform timeout seconds</source>
        <translation>SNMP Inform超时(秒)</translation>
    </message>
    <message>
        <source>SNMP inform retry times</source>
        <translation>SNMP Inform重试次数</translation>
    </message>
    <message>
        <source>SNMP inform cycles</source>
        <translation>SNMP Inform循环次数</translation>
    </message>
    <message>
        <source>SNMP inform Snooze period(minutes)</source>
        <translation>SNMP Inform暂停周期(分钟)</translation>
    </message>
    <message>
        <source>Com mode</source>
        <translation>串口模式</translation>
    </message>
    <message>
        <source>Char interval MS</source>
        <translation>字符间隔(毫秒)</translation>
    </message>
    <message>
        <source>Comm Script thread stack</source>
        <translation>串口脚本线程栈</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>校验位</translation>
    </message>
    <message>
        <source>COMM script</source>
        <translation>串口脚本</translation>
    </message>
    <message>
        <source>Enable Email notification</source>
        <translation>启用邮件通知</translation>
    </message>
    <message>
        <source>Max Emails sent per day(0 no limit)</source>
        <translation>每天最多发送邮件数(0为不限制)</translation>
    </message>
    <message>
        <source>Send email interval(minutes)</source>
        <translation>邮件发送间隔(分钟)</translation>
    </message>
    <message>
        <source>Enable daily Email report</source>
        <translation>启用每日邮件报告</translation>
    </message>
    <message>
        <source>Send daily email hour</source>
        <translation>每日邮件发送时刻</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>SMTP服务器</translation>
    </message>
    <message>
        <source>SMTP port</source>
        <translation>SMTP端口</translation>
    </message>
    <message>
        <source>Sender user name</source>
        <translation>发件人用户名</translation>
    </message>
    <message>
        <source>Sender password</source>
        <translation>发件人密码</translation>
    </message>
    <message>
        <source>Enable SASL</source>
        <translation>启用SASL</translation>
    </message>
    <message>
        <source>Enable SSL for SMTP</source>
        <translation>SMTP启用SSL</translation>
    </message>
    <message>
        <source>Force SSL peer verify</source>
        <translation>强制SSL对端验证</translation>
    </message>
    <message>
        <source>Proxy URL</source>
        <translation>代理URL</translation>
    </message>
    <message>
        <source>Proxy authenticate user</source>
        <translation>代理认证用户名</translation>
    </message>
    <message>
        <source>Proxy authenticate password</source>
        <translation>代理认证密码</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>收件人</translation>
    </message>
    <message>
        <source>Event email repeat send times</source>
        <translation>事件邮件重复发送次数</translation>
    </message>
    <message>
        <source>Repeat event email interval(minutes)</source>
        <translation>事件邮件重复发送间隔(分钟)</translation>
    </message>
    <message>
        <source>Email test</source>
        <translation>邮件测试</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>MQTT center type</source>
        <translation>MQTT中心类型</translation>
    </message>
    <message>
        <source>MQTT version</source>
        <translation>MQTT版本</translation>
    </message>
    <message>
        <source>Keep alive time(sec)</source>
        <translation>保活时间(秒)</translation>
    </message>
    <message>
        <source>Clean session</source>
        <translation>清除会话</translation>
    </message>
    <message>
        <source>Retain publish(Not supported by most cloud)</source>
        <translation>保留发布(大多数云平台不支持)</translation>
    </message>
    <message>
        <source>Enable will option</source>
        <translation>启用遗嘱选项</translation>
    </message>
    <message>
        <source>Will QOS</source>
        <translation>遗嘱QoS</translation>
    </message>
    <message>
        <source>Will retain</source>
        <translation>遗嘱保留</translation>
    </message>
    <message>
        <source>Will topic</source>
        <translation>遗嘱主题</translation>
    </message>
    <message>
        <source>Connect type</source>
        <translation>连接类型</translation>
    </message>
    <message>
        <source>Force CA check</source>
        <translation>强制CA校验</translation>
    </message>
    <message>
        <source>CA type</source>
        <translation>CA类型</translation>
    </message>
    <message>
        <source>Root CA file</source>
        <translation>根CA文件</translation>
    </message>
    <message>
        <source>Client certificate</source>
        <translation>客户端证书</translation>
    </message>
    <message>
        <source>Client key</source>
        <translation>客户端密钥</translation>
    </message>
    <message>
        <source>Key file password</source>
        <translation>密钥文件密码</translation>
    </message>
    <message>
        <source>Websocket path</source>
        <translation>WebSocket路径</translation>
    </message>
    <message>
        <source>Publish timeout(sec)</source>
        <translation>发布超时(秒)</translation>
    </message>
    <message>
        <source>Center IP or domain</source>
        <translation>中心IP或域名</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>客户端ID</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Topic prefix</source>
        <translation>主题前缀</translation>
    </message>
    <message>
        <source>Topic suffix</source>
        <translation>主题后缀</translation>
    </message>
    <message>
        <source>Report data format</source>
        <translation>上报数据格式</translation>
    </message>
    <message>
        <source>IOT center</source>
        <translation>物联网中心</translation>
    </message>
    <message>
        <source>Authen mode</source>
        <translation>认证方式</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>设备ID</translation>
    </message>
    <message>
        <source>Share access key</source>
        <translation>共享访问密钥</translation>
    </message>
    <message>
        <source>Send properties data</source>
        <translation>发送属性数据</translation>
    </message>
    <message>
        <source>Send twin data</source>
        <translation>发送孪生数据</translation>
    </message>
    <message>
        <source>End point</source>
        <translation>终端节点</translation>
    </message>
    <message>
        <source>Thing name</source>
        <translation>事物名称</translation>
    </message>
    <message>
        <source>Send shadow data</source>
        <translation>发送影子数据</translation>
    </message>
    <message>
        <source>Tuya IOT Center</source>
        <translation>涂鸦物联网中心</translation>
    </message>
    <message>
        <source>Port(Default 8883)</source>
        <translation>端口(默认8883)</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>产品ID</translation>
    </message>
    <message>
        <source>Device secret</source>
        <translation>设备密钥</translation>
    </message>
    <message>
        <source>Home assistant server IP</source>
        <translation>Home Assistant服务器IP</translation>
    </message>
    <message>
        <source>Node ID</source>
        <translation>节点ID</translation>
    </message>
    <message>
        <source>Node name</source>
        <translation>节点名称</translation>
    </message>
    <message>
        <source>SP(Supervisory point) name</source>
        <translation>SP(监控点)名称</translation>
    </message>
    <message>
        <source>SP enabled</source>
        <translation>SP启用</translation>
    </message>
    <message>
        <source>Can be controlled</source>
        <translation>可控制</translation>
    </message>
    <message>
        <source>Enable logging data</source>
        <translation>启用数据记录</translation>
    </message>
    <message>
        <source>Value for warn</source>
        <translation>告警值</translation>
    </message>
    <message>
        <source>Warn level</source>
        <translation>告警级别</translation>
    </message>
    <message>
        <source>Warn method</source>
        <translation>告警方式</translation>
    </message>
    <message>
        <source>Delay warn time(sec)</source>
        <translation>告警延时(秒)</translation>
    </message>
    <message>
        <source>Enable lock a short time</source>
        <translation>启用短时锁定</translation>
    </message>
    <message>
        <source>Value for lock</source>
        <translation>锁定值</translation>
    </message>
    <message>
        <source>Lock time(sec)</source>
        <translation>锁定时间(秒)</translation>
    </message>
    <message>
        <source>D0 description</source>
        <translation>D0描述</translation>
    </message>
    <message>
        <source>D1 description</source>
        <translation>D1描述</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>报警信息</translation>
    </message>
    <message>
        <source>IFTTT Event name</source>
        <translation>IFTTT事件名称</translation>
    </message>
    <message>
        <source>Value precision</source>
        <translation>数值精度</translation>
    </message>
    <message>
        <source>Value unit</source>
        <translation>数值单位</translation>
    </message>
    <message>
        <source>Report delta threshold(0 disable)</source>
        <translation>上报变化阈值(0为禁用)</translation>
    </message>
    <message>
        <source>No timely send data</source>
        <translation>不定时发送数据</translation>
    </message>
    <message>
        <source>Warn type</source>
        <translation>告警类型</translation>
    </message>
    <message>
        <source>Warn delay time(seconds)</source>
        <translation>告警延时(秒)</translation>
    </message>
    <message>
        <source>Hysteresis band</source>
        <translation>回差</translation>
    </message>
    <message>
        <source>Enable warn level 1</source>
        <translation>启用1级告警</translation>
    </message>
    <message>
        <source>Warn level 1 high threshold</source>
        <translation>1级告警上限阈值</translation>
    </message>
    <message>
        <source>Warn level 1 low threshold</source>
        <translation>1级告警下限阈值</translation>
    </message>
    <message>
        <source>Enable warn level 2</source>
        <translation>启用2级告警</translation>
    </message>
    <message>
        <source>Warn level 2 high threshold</source>
        <translation>2级告警上限阈值</translation>
    </message>
    <message>
        <source>Warn level 2 low threshold</source>
        <translation>2级告警下限阈值</translation>
    </message>
    <message>
        <source>Enable warn level 3</source>
        <translation>启用3级告警</translation>
    </message>
    <message>
        <source>Warn level 3 high threshold</source>
        <translation>3级告警上限阈值</translation>
    </message>
    <message>
        <source>Warn level 3 low threshold</source>
        <translation>3级告警下限阈值</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Level 1 high warning message</source>
        <translation>1级上限告警信息</translation>
    </message>
    <message>
        <source>Level 1 low warning message</source>
        <translation>1级下限告警信息</translation>
    </message>
    <message>
        <source>Level 2 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 high alarm message&quot;.</extracomment>
        <translation>2级上限报警信息</translation>
    </message>
    <message>
        <source>Level 2 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 low alarm message&quot;.</extracomment>
        <translation>2级下限报警信息</translation>
    </message>
    <message>
        <source>Level 3 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 high alarm message&quot;.</extracomment>
        <translation>3级上限报警信息</translation>
    </message>
    <message>
        <source>Level 3 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 low alarm message&quot;.</extracomment>
        <translation>3级下限报警信息</translation>
    </message>
    <message>
        <source>ENUM values</source>
        <translation>枚举值</translation>
    </message>
    <message>
        <source>Basic configure</source>
        <translation>基本配置</translation>
    </message>
    <message>
        <source>IOT center 1 configure</source>
        <translation>物联网中心1配置</translation>
    </message>
    <message>
        <source>IOT center 2 configure</source>
        <translation>物联网中心2配置</translation>
    </message>
    <message>
        <source>VEK center configure</source>
        <translation>VEK中心配置</translation>
    </message>
    <message>
        <source>SNMP configure</source>
        <translation>SNMP配置</translation>
    </message>
    <message>
        <source>Email notification configure</source>
        <translation>邮件通知配置</translation>
    </message>
    <message>
        <source>COM1(RS485) configure</source>
        <translation>COM1(RS485)配置</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>删除所选</translation>
    </message>
    <message>
        <source>Delete all in group</source>
        <translation>删除分组内全部</translation>
    </message>
    <message>
        <source>Certificates need be set before network configuration.</source>
        <translation>网络配置前需要先设置证书。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Cannot bind to IPv6/UDP in port %1, may another instance exists.</source>
        <translation>无法将IPv6/UDP绑定到端口%1，可能已有另一个实例在运行。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Bind UDP to %1:%2 fail, another instance may exists or IP changed.<byte value="xd"/>
If ip changed, select yes to change network interface.Otherwise select no to quit.</source>
        <translation>绑定UDP到%1:%2失败，可能已有另一个实例在运行或IP已改变。<byte value="xd"/>
如果IP已改变，请选择“是”更换网络接口；否则请选择“否”退出。</translation>
    </message>
    <message>
        <source>The new configuration takes effect after the re-run.</source>
        <translation>新配置将在重新运行程序后生效。</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>无法保存文件%1，请确认您对该目录有写权限。</translation>
    </message>
    <message>
        <source>Talvoran device configure tool V</source>
        <translation>Talvoran设备配置工具 V</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Device version cannot configure by this tool.</source>
        <translation>此版本的设备无法用本工具配置。</translation>
    </message>
    <message>
        <source>New device.</source>
        <translation>新设备。</translation>
    </message>
    <message>
        <source>The device time difference is too large, the battery may be exhausted.<byte value="xd"/>
Replace the battery, or synchronize time again before configure.</source>
        <translation>设备时间偏差过大，电池可能已耗尽。<byte value="xd"/>
请更换电池，或在配置前重新同步时间。</translation>
    </message>
    <message>
        <source>Using factory default password.</source>
        <translation>正在使用出厂默认密码。</translation>
    </message>
    <message>
        <source>Using previous certificates.</source>
        <translation>正在使用旧证书。</translation>
    </message>
    <message>
        <source>Using previous password.</source>
        <translation>正在使用旧密码。</translation>
    </message>
    <message>
        <source>Configure certificate is not for us.</source>
        <translation>配置证书不是本工具的。</translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>闪烁</translation>
    </message>
    <message>
        <source>Stop blink</source>
        <translation>停止闪烁</translation>
    </message>
    <message>
        <source>Wait until the search or the command has finished.</source>
        <translation>请等待查找或命令完成。</translation>
    </message>
    <message>
        <source>Delete device %1?</source>
        <translation>删除设备%1？</translation>
    </message>
    <message>
        <source>Delete all device in this group?</source>
        <translation>删除该分组内的全部设备？</translation>
    </message>
    <message>
        <source>The local time has been synchronized to the device</source>
        <translation>本地时间已同步到设备</translation>
    </message>
    <message>
        <source>Synchronize time no return, search again or the device need upgrade.</source>
        <translation>同步时间无响应，请重新查找，或设备需要升级。</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Cannot listen on %1:%2; the next search tries again.</source>
        <translation>无法在%1:%2上监听，下次查找时将重试。</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(空)</translation>
    </message>
    <message>
        <source>Add group under &quot;%1&quot;</source>
        <translation>在“%1”下添加分组</translation>
    </message>
    <message>
        <source>Modify group </source>
        <translation>修改分组 </translation>
    </message>
    <message>
        <source>Has sub nodes, cannot delete!</source>
        <translation>存在子分组，无法删除！</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Device list of this group is not empty,cannot delete!</source>
        <translation>该分组的设备列表不为空，无法删除！</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>请确认</translation>
    </message>
    <message>
        <source>Delete group %1?</source>
        <translation>删除分组%1？</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>This function is not part of this build.</source>
        <translation>此版本不包含该功能。</translation>
    </message>
    <message>
        <source>Device return error code %1.</source>
        <translation>设备返回错误码%1。</translation>
    </message>
    <message>
        <source>This type of device does not require an IP configuration, just download the configuration certificate. Click Yes to initialize the device, or No to cancel.</source>
        <translation>此类设备无需IP配置，只需下载配置证书。点击“是”初始化设备，点击“否”取消。</translation>
    </message>
    <message>
        <source>Uploading configure CA...</source>
        <translation>正在上传配置CA...</translation>
    </message>
    <message>
        <source>Upload configure CA to device failed, abort configure!</source>
        <translation>上传配置CA到设备失败，终止配置！</translation>
    </message>
    <message>
        <source>Uploading configure certificate...</source>
        <translation>正在上传配置证书...</translation>
    </message>
    <message>
        <source>Upload configure certificate to device failed, abort configure!</source>
        <translation>上传配置证书到设备失败，终止配置！</translation>
    </message>
    <message>
        <source>Uploading configure key...</source>
        <translation>正在上传配置密钥...</translation>
    </message>
    <message>
        <source>Upload configure key to device failed, abort configure!</source>
        <translation>上传配置密钥到设备失败，终止配置！</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Updating network configure and start TLS configure...</source>
        <translation>正在更新网络配置并启动TLS配置...</translation>
    </message>
    <message>
        <source>First setup to device return fail!</source>
        <translation>设备首次设置返回失败！</translation>
    </message>
    <message>
        <source>Cannot open COM port, may used by other programe!</source>
        <translation>无法打开串口，可能已被其他程序占用！</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Cannot detect valid device!</source>
        <translation>未检测到有效设备！</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Login name or password error!</source>
        <translation>登录名或密码错误！</translation>
    </message>
    <message>
        <source>Cannot enter setup mode.</source>
        <translation>无法进入设置模式。</translation>
    </message>
    <message>
        <source>Type %1, %2</source>
        <translation>类型 %1, %2</translation>
    </message>
    <message>
        <source>Device verison cannot be configured by this tool.</source>
        <translation>此设备版本无法用本工具配置。</translation>
    </message>
    <message>
        <source>Query device version error.</source>
        <translation>查询设备版本出错。</translation>
    </message>
    <message>
        <source>Configure return error(about items).</source>
        <translation>配置返回错误（配置项）。</translation>
    </message>
    <message>
        <source>Device configure saved and rebooting!</source>
        <translation>设备配置已保存，正在重启！</translation>
    </message>
    <message>
        <source>Device configure saved.</source>
        <translation>设备配置已保存。</translation>
    </message>
    <message>
        <source>No response for device reboot command!</source>
        <translation>设备重启命令无响应！</translation>
    </message>
    <message>
        <source>No response for save configure command!</source>
        <translation>保存配置命令无响应！</translation>
    </message>
    <message>
        <source>File %1 is too large for the device: %2 bytes, at most %3 bytes.</source>
        <translation>文件%1对设备来说太大：%2字节，最多%3字节。</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>添加分组</translation>
    </message>
    <message>
        <source>Edit group</source>
        <translation>编辑分组</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>删除分组</translation>
    </message>
    <message>
        <source>, Main configure</source>
        <translation>的主要配置</translation>
    </message>
    <message>
        <source>Change device current category return error code %1.</source>
        <translation>更改设备当前类别返回错误码%1。</translation>
    </message>
    <message>
        <source>Change device current category no return.</source>
        <translation>更改设备当前类别无响应。</translation>
    </message>
    <message>
        <source>Configure has changed. select Yes to save or No to discard.</source>
        <translation>配置已更改。选择“是”保存，选择“否”放弃。</translation>
    </message>
    <message>
        <source>Update config %1 success,%2 failed.</source>
        <translation>更新配置：成功%1项，失败%2项。</translation>
    </message>
    <message>
        <source>Reading device configure...</source>
        <translation>正在读取设备配置...</translation>
    </message>
    <message>
        <source>Get string doesn&apos;t finish all.</source>
        <translation>未能获取全部字符串。</translation>
    </message>
    <message>
        <source>Applying configure changes...</source>
        <translation>正在应用配置更改...</translation>
    </message>
    <message>
        <source>Read configure item%1 no return.</source>
        <translation>读取配置项%1无响应。</translation>
    </message>
    <message>
        <source>Read configure item%1 return error code %2.</source>
        <translation>读取配置项%1返回错误码%2。</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string no return.</source>
        <translation>读取配置项%1枚举字符串无响应。</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string return error code %2.</source>
        <translation>读取配置项%1枚举字符串返回错误码%2。</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value no return.</source>
        <translation>读取配置项%1的值无响应。</translation>
    </message>
    <message>
        <source>Read configure item%1 value return error code %2.</source>
        <translation>读取配置项%1的值返回错误码%2。</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info no return.</source>
        <translation>读取配置项%1的文件信息无响应。</translation>
    </message>
    <message>
        <source>Read configure item%1 file info return error code %2.</source>
        <translation>读取配置项%1的文件信息返回错误码%2。</translation>
    </message>
    <message>
        <source>Change device current category</source>
        <translation>更改设备当前类别</translation>
    </message>
    <message>
        <source>Read configure item%1</source>
        <translation>读取配置项%1</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string</source>
        <translation>读取配置项%1枚举字符串</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value</source>
        <translation>读取配置项%1的值</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info</source>
        <translation>读取配置项%1的文件信息</translation>
    </message>
    <message>
        <source>Read %1 of %2 items.</source>
        <translation>已读取%2项中的%1项。</translation>
    </message>
    <message>
        <source>The device asks for a login: fill in the Login name!</source>
        <translation>设备要求登录：请填写登录名！</translation>
    </message>
</context>
<context>
    <name>ManualAddDevice</name>
    <message>
        <source>Manual add device</source>
        <translation>手动添加设备</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>(use first)</source>
        <translation>(优先使用)</translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>6104</source>
        <translation>6104</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Use current certificates</source>
        <translation>使用当前证书</translation>
    </message>
    <message>
        <source>Use previous certificates</source>
        <translation>使用旧证书</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>尝试</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Need an IP address!</source>
        <translation>需要IP地址！</translation>
    </message>
    <message>
        <source>Invalid IPv6 address %1.</source>
        <translation>无效的IPv6地址%1。</translation>
    </message>
    <message>
        <source>The link-local address %1 needs its interface after &quot;%&quot;, e.g. %1%eth0.</source>
        <translation>链路本地地址%1需要在&quot;%&quot;后指定接口，例如%1%eth0。</translation>
    </message>
    <message>
        <source>Invalid IPv4 address %1.</source>
        <translation>无效的IPv4地址%1。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2.<byte value="xd"/>
</source>
        <translation>无法连接到%1:%2。<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>错误信息：</translation>
    </message>
    <message>
        <source>Cannot login %1:%2 password may error!<byte value="xd"/>
</source>
        <translation>无法登录%1:%2，密码可能错误！<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The device&apos;s login result is too short (%1 bytes, %2 expected).</source>
        <translation>设备的登录结果过短(%1字节，应为%2字节)。</translation>
    </message>
    <message>
        <source>Query device information</source>
        <translation>查询设备信息</translation>
    </message>
</context>
<context>
    <name>ModifyIOConfig</name>
    <message>
        <source>Modify configure</source>
        <translation>修改配置</translation>
    </message>
    <message>
        <source>Modify %1 configure</source>
        <translation>修改%1配置</translation>
    </message>
</context>
<context>
    <name>NewDevSetup</name>
    <message>
        <source>New device first setup</source>
        <translation>新设备首次设置</translation>
    </message>
    <message>
        <source>Setup network and upload configure certificates</source>
        <translation>设置网络并上传配置证书</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>use dns get from dhcp</source>
        <translation>使用DHCP获取的DNS</translation>
    </message>
    <message>
        <source>Manual assign</source>
        <translation>手动分配</translation>
    </message>
    <message>
        <source>Host IP</source>
        <translation>主机IP</translation>
    </message>
    <message>
        <source>Net mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway IP</source>
        <translation>网关IP</translation>
    </message>
    <message>
        <source>DNS server IP</source>
        <translation>DNS服务器IP</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>无效的IP地址</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>无效的子网掩码</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>无效的网关IP地址</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>IP/网关设置错误</translation>
    </message>
    <message>
        <source>Invalid DNS ip string</source>
        <translation>无效的DNS IP地址</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>无法保存文件%1，请确认您对该目录有写权限。</translation>
    </message>
</context>
<context>
    <name>OAuthHandler</name>
    <message>
        <source>Redirect URL is invalid.</source>
        <translation>重定向 URL 无效。</translation>
    </message>
    <message>
        <source>Redirect URL local port error</source>
        <translation>重定向 URL 本地端口错误</translation>
    </message>
    <message>
        <source>Cannot listen to %1</source>
        <translation>无法监听 %1</translation>
    </message>
    <message>
        <source>Network request fail: </source>
        <translation>网络请求失败：</translation>
    </message>
    <message>
        <source>Redirect URL must begin with http://</source>
        <translation>重定向 URL 必须以 http:// 开头</translation>
    </message>
    <message>
        <source>Redirect URL host must be 127.0.0.1 or localhost</source>
        <translation>重定向 URL 的主机必须是 127.0.0.1 或 localhost</translation>
    </message>
    <message>
        <source>Redirect URL must have no path</source>
        <translation>重定向 URL 不能包含路径</translation>
    </message>
    <message>
        <source>The browser came back without the state of this request.</source>
        <translation>浏览器返回时没有此请求的 state。</translation>
    </message>
    <message>
        <source>The browser came back with a wrong state: %1</source>
        <translation>浏览器返回了错误的 state：%1</translation>
    </message>
    <message>
        <source>The provider refused the authorization: %1</source>
        <translation>服务商拒绝了授权：%1</translation>
    </message>
    <message>
        <source>The browser came back without an authorization code.</source>
        <translation>浏览器返回时没有授权码。</translation>
    </message>
    <message>
        <source>No answer from the browser within %1 minutes; the authorization was stopped.</source>
        <translation>%1 分钟内浏览器没有应答，授权已停止。</translation>
    </message>
    <message>
        <source>the token endpoint did not answer within %1 seconds</source>
        <translation>令牌端点在 %1 秒内没有应答</translation>
    </message>
    <message>
        <source>The token endpoint&apos;s reply is not JSON.</source>
        <translation>令牌端点的应答不是 JSON。</translation>
    </message>
    <message>
        <source>The token endpoint&apos;s reply holds no &quot;refresh_token&quot;.</source>
        <translation>令牌端点的应答中没有“refresh_token”。</translation>
    </message>
    <message>
        <source>Client ID cannot be empty!</source>
        <translation>客户端 ID 不能为空！</translation>
    </message>
</context>
<context>
    <name>QtGuiDrag</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>RequestFailure</name>
    <message>
        <source>%1 was not sent. %2</source>
        <translation>%1请求未发送。%2</translation>
    </message>
    <message>
        <source>%1 reply too short (%2 bytes, %3 expected).</source>
        <translation>%1的应答过短(%2字节，应为%3字节)。</translation>
    </message>
</context>
<context>
    <name>SelectNIC</name>
    <message>
        <source>Select network interface</source>
        <translation>选择网络接口</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>网络接口</translation>
    </message>
</context>
<context>
    <name>SelectTZ</name>
    <message>
        <source>Select Time Zone</source>
        <translation>选择时区</translation>
    </message>
    <message>
        <source>Continent</source>
        <translation>大洲</translation>
    </message>
    <message>
        <source>search city</source>
        <translation>搜索城市</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>UTC Bias</source>
        <translation>UTC偏移</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Must select a city.</source>
        <translation>必须选择一个城市。</translation>
    </message>
</context>
<context>
    <name>SessionTransport</name>
    <message>
        <source>Certificate %1 not exists or cannot be open.</source>
        <translation>证书%1不存在或无法打开。</translation>
    </message>
    <message>
        <source>Invalid certificate %1.</source>
        <translation>证书%1无效。</translation>
    </message>
    <message>
        <source>Private key %1 not exists or cannot be open.</source>
        <translation>私钥%1不存在或无法打开。</translation>
    </message>
    <message>
        <source>Invalid private key %1.</source>
        <translation>私钥%1无效。</translation>
    </message>
    <message>
        <source>Invalid CA %1.</source>
        <translation>CA %1无效。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2</source>
        <translation>无法连接到%1:%2</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2 or %3:%4</source>
        <translation>无法连接到%1:%2或%3:%4</translation>
    </message>
    <message>
        <source>Make sure device IP and host IP are in the same subnet.<byte value="xd"/>
</source>
        <translation>请确认设备IP与主机IP在同一子网内。<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>错误信息：</translation>
    </message>
    <message>
        <source>Another request is still waiting for its reply.</source>
        <translation>另一个请求仍在等待应答。</translation>
    </message>
    <message>
        <source>The session is not connected.</source>
        <translation>会话未连接。</translation>
    </message>
    <message>
        <source>The device has not accepted the login yet.</source>
        <translation>设备尚未接受登录。</translation>
    </message>
    <message>
        <source>The request is longer than one frame takes.</source>
        <translation>请求超出了一帧可容纳的长度。</translation>
    </message>
    <message>
        <source>Unknown request class.</source>
        <translation>未知的请求类别。</translation>
    </message>
    <message>
        <source>The connection ended during the request.</source>
        <translation>请求期间连接已断开。</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Wrong password, connect fail!</source>
        <translation>密码错误，连接失败！</translation>
    </message>
    <message>
        <source>Return data length error.</source>
        <translation>返回数据长度错误。</translation>
    </message>
    <message>
        <source>The session is closing.</source>
        <translation>会话正在关闭。</translation>
    </message>
    <message>
        <source>The device refused the connection: %1</source>
        <translation>设备拒绝了连接：%1</translation>
    </message>
</context>
<context>
    <name>SnmpV3User</name>
    <message>
        <source>Add SNMP v3 User</source>
        <translation>添加SNMP v3用户</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Rigths: </source>
        <translation>权限： </translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>读写</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>安全级别</translation>
    </message>
    <message>
        <source>noAuthNoPriv</source>
        <translation>noAuthNoPriv</translation>
    </message>
    <message>
        <source>authNoPriv</source>
        <translation>authNoPriv</translation>
    </message>
    <message>
        <source>authPriv</source>
        <translation>authPriv</translation>
    </message>
    <message>
        <source>Authen configure</source>
        <translation>认证配置</translation>
    </message>
    <message>
        <source>Hash method</source>
        <translation>哈希算法</translation>
    </message>
    <message>
        <source>MD5</source>
        <translation>MD5</translation>
    </message>
    <message>
        <source>SHA</source>
        <translation>SHA</translation>
    </message>
    <message>
        <source>SHA512</source>
        <translation>SHA512</translation>
    </message>
    <message>
        <source>SHA384</source>
        <translation>SHA384</translation>
    </message>
    <message>
        <source>SHA256</source>
        <translation>SHA256</translation>
    </message>
    <message>
        <source>SHA224</source>
        <translation>SHA224</translation>
    </message>
    <message>
        <source>Authen password(8 char minimum)</source>
        <translation>认证密码(至少8个字符)</translation>
    </message>
    <message>
        <source>Privacy configure</source>
        <translation>加密配置</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>加密算法</translation>
    </message>
    <message>
        <source>DES</source>
        <translation>DES</translation>
    </message>
    <message>
        <source>AES</source>
        <translation>AES</translation>
    </message>
    <message>
        <source>Privacy password(8 char minimum)</source>
        <translation>加密密码(至少8个字符)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>User name cannot be empty!</source>
        <translation>用户名不能为空！</translation>
    </message>
    <message>
        <source>User name is too long, at most 31 bytes in UTF-8!</source>
        <translation>用户名过长，UTF-8编码最多31字节！</translation>
    </message>
    <message>
        <source>User name cannot contain &apos;,&apos; or &apos;;&apos;!</source>
        <translation>用户名不能包含&apos;,&apos;或&apos;;&apos;！</translation>
    </message>
    <message>
        <source>Authen password must have at least 8 chars!</source>
        <translation>认证密码至少需要8个字符！</translation>
    </message>
    <message>
        <source>Authen password is too long, at most 63 bytes in UTF-8!</source>
        <translation>认证密码过长，UTF-8编码最多63字节！</translation>
    </message>
    <message>
        <source>Privacy password must have at least 8 chars!</source>
        <translation>加密密码至少需要8个字符！</translation>
    </message>
    <message>
        <source>Privacy password is too long, at most 63 bytes in UTF-8!</source>
        <translation>加密密码过长，UTF-8编码最多63字节！</translation>
    </message>
</context>
<context>
    <name>SystemConfig</name>
    <message>
        <source>System configure</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>Current certificates</source>
        <translation>当前证书</translation>
    </message>
    <message>
        <source>Root CA: </source>
        <translation>根CA： </translation>
    </message>
    <message>
        <source>Device config server cert:</source>
        <translation>设备配置服务器证书：</translation>
    </message>
    <message>
        <source>Device config server key: </source>
        <translation>设备配置服务器密钥： </translation>
    </message>
    <message>
        <source>Manage client cert: </source>
        <translation>管理客户端证书： </translation>
    </message>
    <message>
        <source>Manage client key: </source>
        <translation>管理客户端密钥： </translation>
    </message>
    <message>
        <source>Obsolete</source>
        <translation>设为旧证书</translation>
    </message>
    <message>
        <source>Previous certificates</source>
        <translation>旧证书</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>默认设置</translation>
    </message>
    <message>
        <source>To facilitate the management of multiple devices, set a device password that is used uniformly by all devices here, which should be different from the factory password.</source>
        <translation>为便于管理多台设备，请在此设置所有设备统一使用的设备密码，该密码应不同于出厂密码。</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>当前密码</translation>
    </message>
    <message>
        <source>Previous password</source>
        <translation>旧密码</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>For security reasons, you should not continue to use the factory password of the device</source>
        <translation>出于安全考虑，不应继续使用设备的出厂密码</translation>
    </message>
    <message>
        <source>A device password can have at most %1 bytes in UTF-8.</source>
        <translation>设备密码的UTF-8编码最多%1字节。</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>无法保存文件%1，请确认您对该目录有写权限。</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Certificate file %1 not exists or open fail</source>
        <translation>证书文件%1不存在或打开失败</translation>
    </message>
    <message>
        <source>Certificate file invalid</source>
        <translation>证书文件无效</translation>
    </message>
    <message>
        <source>Please select CA file</source>
        <translation>请选择CA文件</translation>
    </message>
    <message>
        <source>certificates(*pem);;All file(*)</source>
        <translation>证书(*pem);;所有文件(*)</translation>
    </message>
    <message>
        <source>Please select certificate file</source>
        <translation>请选择证书文件</translation>
    </message>
    <message>
        <source>Please select key file</source>
        <translation>请选择密钥文件</translation>
    </message>
    <message>
        <source>Key file(*key);;All file(*)</source>
        <translation>密钥文件(*key);;所有文件(*)</translation>
    </message>
    <message>
        <source>Certificate(*pem);;All file(*)</source>
        <translation>证书(*pem);;所有文件(*)</translation>
    </message>
    <message>
        <source>CA file(*pem);;All file(*)</source>
        <translation>CA文件(*pem);;所有文件(*)</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>证书信息</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
</context>
<context>
    <name>TEditGroup</name>
    <message>
        <source>Device group</source>
        <translation>设备分组</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>分组名称</translation>
    </message>
    <message>
        <source>Device group id：</source>
        <translation>设备分组ID：</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Device group name required!</source>
        <translation>需要输入设备分组名称！</translation>
    </message>
</context>
<context>
    <name>TimeZoneProperty</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>TxtFileProc</name>
    <message>
        <source>File in device</source>
        <translation>设备中的文件</translation>
    </message>
    <message>
        <source>Read to view</source>
        <translation>读取查看</translation>
    </message>
    <message>
        <source>Read and export</source>
        <translation>读取并导出</translation>
    </message>
    <message>
        <source>Update from edit</source>
        <translation>从编辑内容更新</translation>
    </message>
    <message>
        <source>Update from file</source>
        <translation>从文件更新</translation>
    </message>
    <message>
        <source>File name to save</source>
        <translation>保存的文件名</translation>
    </message>
    <message>
        <source>Any file (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>File name to load</source>
        <translation>加载的文件名</translation>
    </message>
</context>
<context>
    <name>VEKEmailTest</name>
    <message>
        <source>Email test</source>
        <translation>邮件测试</translation>
    </message>
    <message>
        <source>Before doing an email test, please make sure that the email-related settings have been saved and the device has been rebooted, because the email-related settings are only loaded once when the device is started. The last saved settings are used to send emails.</source>
        <translation>进行邮件测试前，请确认邮件相关设置已保存且设备已重启，因为邮件相关设置只在设备启动时加载一次。发送邮件时使用最后保存的设置。</translation>
    </message>
    <message>
        <source>Email content</source>
        <translation>邮件内容</translation>
    </message>
    <message>
        <source>This is a test email.
To avoid being treated as spam, you may need to increase the length of the email, but the maximum length is 256 bytes.</source>
        <translation>这是一封测试邮件。
为避免被当作垃圾邮件，可能需要增加邮件长度，但最大长度为256字节。</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>This is a test email from a talvoran device</source>
        <translation>这是一封来自Talvoran设备的测试邮件</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Send result</source>
        <translation>发送结果</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Not a network configure!</source>
        <translation>不是网络配置！</translation>
    </message>
</context>
<context>
    <name>VEKEmailTestPropertyForm</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Click the button on the right to test sending an email.</source>
        <translation>点击右侧按钮测试发送邮件。</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This function can only be executed in network configure mode.</source>
        <translation>此功能只能在网络配置模式下执行。</translation>
    </message>
</context>
<context>
    <name>VEKFilePropertyForm</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>VEKOneConfig</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>className</source>
        <translation>className</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>settype</source>
        <translation>settype</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Not read from the device</source>
        <translation>未从设备读取</translation>
    </message>
</context>
<context>
    <name>VekFixIPEdit</name>
    <message>
        <source>Static IP</source>
        <translation>静态IP</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Invalid IP address.</source>
        <translation>无效的IP地址。</translation>
    </message>
    <message>
        <source>Invalid net mask.</source>
        <translation>无效的子网掩码。</translation>
    </message>
    <message>
        <source>Invalid gate way ip.</source>
        <translation>无效的网关IP。</translation>
    </message>
    <message>
        <source>Invalid setting, IP address and gate way is not in the same network.</source>
        <translation>设置无效，IP地址与网关不在同一网络。</translation>
    </message>
</context>
<context>
    <name>VekManualIPProperty</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>IP:%u.%u.%u.%u, Mask:%u.%u.%u.%u, GateWay:%u.%u.%u.%u</source>
        <translation>IP：%u.%u.%u.%u，掩码：%u.%u.%u.%u，网关：%u.%u.%u.%u</translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserMng</name>
    <message>
        <source>SNMP v3 user manage</source>
        <translation>SNMP v3用户管理</translation>
    </message>
    <message>
        <source>Add a SNMP v3 user</source>
        <translation>添加一个SNMP v3用户</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>ReadWrite</source>
        <translation>读写</translation>
    </message>
    <message>
        <source>ReadOnly</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Cannot add more than 5 users!</source>
        <translation>最多只能添加5个用户！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Not a network configure!</source>
        <translation>不是网络配置！</translation>
    </message>
    <message>
        <source>Device add SNMP v3 user fail. </source>
        <translation>设备添加SNMP v3用户失败。 </translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Delete all SNMP v3 users? this operation cannot be undo.</source>
        <translation>删除全部SNMP v3用户？此操作无法撤销。</translation>
    </message>
    <message>
        <source>Device clear SNMP v3 user fail. </source>
        <translation>设备清除SNMP v3用户失败。 </translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserProperty</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This property can only be modified in network configure mode.</source>
        <translation>此属性只能在网络配置模式下修改。</translation>
    </message>
</context>
<context>
    <name>WaitForm</name>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
</context>
<context>
    <name>XOAUTH2_Token</name>
    <message>
        <source>OAUTH2 token util</source>
        <translation>OAuth2 令牌工具</translation>
    </message>
    <message>
        <source>OAUTH2 email provider</source>
        <translation>OAuth2 邮件服务商</translation>
    </message>
    <message>
        <source>Outlook graph REST(Personal)</source>
        <translation>Outlook Graph REST（个人）</translation>
    </message>
    <message>
        <source>Outlook tenant id</source>
        <translation>Outlook 租户 ID</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>客户端 ID</translation>
    </message>
    <message>
        <source>Client secret</source>
        <translation>客户端密钥</translation>
    </message>
    <message>
        <source>Authorized redirect URL</source>
        <translation>已授权的重定向 URL</translation>
    </message>
    <message>
        <source>Get Refresh token</source>
        <translation>获取刷新令牌</translation>
    </message>
    <message>
        <source>Refresh token</source>
        <translation>刷新令牌</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Cannot write to file: </source>
        <translation>无法写入文件：</translation>
    </message>
    <message>
        <source>File write incomplete!</source>
        <translation>文件写入不完整！</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>new6devsetup</name>
    <message>
        <source>New device first setup</source>
        <translation>新设备首次设置</translation>
    </message>
    <message>
        <source>Setup network and upload configure certificates</source>
        <translation>设置网络并上传配置证书</translation>
    </message>
    <message>
        <source>Enable IPv4</source>
        <translation>启用IPv4</translation>
    </message>
    <message>
        <source>IPv4 settings</source>
        <translation>IPv4设置</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>use dns get from DHCP</source>
        <translation>使用DHCP获取的DNS</translation>
    </message>
    <message>
        <source>Manual assign</source>
        <translation>手动分配</translation>
    </message>
    <message>
        <source>Host IP</source>
        <translation>主机IP</translation>
    </message>
    <message>
        <source>192.168.0.5</source>
        <translation>192.168.0.5</translation>
    </message>
    <message>
        <source>Net mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway IP</source>
        <translation>网关IP</translation>
    </message>
    <message>
        <source>DNS server IP</source>
        <translation>DNS服务器IP</translation>
    </message>
    <message>
        <source>Enable an IPv6 manual address
(In most cases, there is no need to manually configure an IPv6 addresses)</source>
        <translation>启用手动IPv6地址
(大多数情况下无需手动配置IPv6地址)</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>前缀长度</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>无法保存文件%1，请确认您对该目录有写权限。</translation>
    </message>
    <message>
        <source>Invalid IPv6 prefix length</source>
        <translation>无效的IPv6前缀长度</translation>
    </message>
    <message>
        <source>Invalid IPv6 string</source>
        <translation>无效的IPv6地址</translation>
    </message>
    <message>
        <source>Invalid gateway ipv6 string</source>
        <translation>无效的IPv6网关地址</translation>
    </message>
    <message>
        <source>Invalid DNS ipv6 string</source>
        <translation>无效的IPv6 DNS地址</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>无效的IP地址</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>无效的子网掩码</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>无效的网关IP地址</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>IP/网关设置错误</translation>
    </message>
    <message>
        <source>Invalid DNS ip string</source>
        <translation>无效的DNS IP地址</translation>
    </message>
</context>
</TS>
